// Which source pixels each destination pixel of a stretched transfer takes.
//
// Along each axis the destination has dLen pixels and the source sLen.
// Counting from the start of each (the end, where the transfer mirrors that
// axis), destination pixel k takes source pixel floor(k * sLen / dLen);
// when the source is the longer, the source pixels from there up to the
// next destination pixel's are its group, which BLACKONWHITE combines by AND
// and WHITEONBLACK by OR, and which COLORONCOLOR drops but for the first.
// A transfer mirrors an axis where the signs of its source and destination
// extents differ; both rectangles are then the pixels between their two
// edges.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/region/Region.h"

#include <algorithm>
#include <cstdint>

namespace gdi {

// SetStretchBltMode's modes.
enum class StretchMode : uint8_t { AndScans = 1, OrScans = 2, DeleteScans = 3 };

// Source columns that step evenly: column i of a run is
// base + ((start + i * step) >> 32), the step negative where the run mirrors.
struct ColumnStep {
    int32_t base = 0;
    int64_t start = 0;
    int64_t step = 0;
    int32_t column(int32_t i) const { return base + static_cast<int32_t>((start + i * step) >> 32); }
};

struct AxisMap {
    AxisMap(int32_t destination, int32_t source)
        : destLength(destination), sourceLength(source),
          step(static_cast<int64_t>(((static_cast<uint64_t>(source) << 32) + static_cast<uint64_t>(destination) - 1) /
                                    static_cast<uint64_t>(destination))),
          stepExact(destination <= MaxStepLength && source <= MaxStepLength) {}

    // floor(k * sourceLength / destLength) is (k * step) >> 32 for every k
    // up to destLength, without a division: the step is the ratio rounded
    // up in 32.32 fixed point, whose error times k stays below
    // 1 / destLength, the least distance of k * sourceLength / destLength
    // from the next integer, while both lengths are at most 65536.
    static constexpr int32_t MaxStepLength = 65536;

    int32_t destLength;
    int32_t sourceLength;
    int64_t step;
    bool stepExact;

    // The first source pixel of destination pixel k, and the end of its
    // group (at least one past the first).
    int32_t first(int32_t k) const {
        if (stepExact)
            return static_cast<int32_t>((k * step) >> 32);
        return static_cast<int32_t>(static_cast<int64_t>(k) * sourceLength / destLength);
    }
    int32_t end(int32_t k) const { return std::max(first(k) + 1, first(k + 1)); }
    bool isIdentity() const { return destLength == sourceLength; }
};

struct StretchGeometry {
    IntRect dest;   // surface pixels
    IntRect source; // source pixels
    bool mirrorX = false;
    bool mirrorY = false;

    AxisMap xMap() const { return {dest.right - dest.left, source.right - source.left}; }
    AxisMap yMap() const { return {dest.bottom - dest.top, source.bottom - source.top}; }
    // The destination pixel's index along the axis, counted from where the
    // source's first pixel goes.
    int32_t columnIndex(int32_t x) const { return mirrorX ? dest.right - 1 - x : x - dest.left; }
    int32_t rowIndex(int32_t y) const { return mirrorY ? dest.bottom - 1 - y : y - dest.top; }

    // From the corners as the call gives them: the destination's in surface
    // pixels, the source's in source pixels. False when either is empty.
    static bool fromCorners(int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t sx0, int32_t sy0, int32_t sx1,
                            int32_t sy1, StretchGeometry& out) {
        if (dx0 == dx1 || dy0 == dy1 || sx0 == sx1 || sy0 == sy1)
            return false;
        out.mirrorX = (dx1 < dx0) != (sx1 < sx0);
        out.mirrorY = (dy1 < dy0) != (sy1 < sy0);
        out.dest = {std::min(dx0, dx1), std::min(dy0, dy1), std::max(dx0, dx1), std::max(dy0, dy1)};
        out.source = {std::min(sx0, sx1), std::min(sy0, sy1), std::max(sx0, sx1), std::max(sy0, sy1)};
        return true;
    }
};

} // namespace gdi
