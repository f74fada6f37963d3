#include "platform/os/gdi/raster/BlitEngine.h"

#include "platform/os/gdi/raster/RasterOp.h"
#include "platform/os/gdi/raster/RopRows.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <variant>

namespace gdi {

namespace {

constexpr uint8_t SourceCopy = 0xCC;
constexpr int RunBytes = 1024;

// The pattern laid out for one call: for each of its eight rows, a run of
// pixels that starts at the area's left edge. Runs start a multiple of eight
// pixels apart, so one layout serves them all.
template <class T> class PatternRuns {
public:
    static constexpr int Length = RunBytes / static_cast<int>(sizeof(T));

    PatternRuns(const Pattern& pattern, const IntRect& area, int length) : pattern_(pattern) {
        if (pattern.solid) {
            std::fill_n(rows_[0], length, static_cast<T>(pattern.value));
            return;
        }
        const int phase = (area.left - pattern.originX) & 7;
        const int rows = std::min(area.bottom - area.top, 8);
        for (int r = 0; r < rows; ++r) {
            const int cellRow = (area.top + r - pattern.originY) & 7;
            T* out = rows_[cellRow];
            const int first = std::min(length, 8);
            for (int i = 0; i < first; ++i)
                out[i] = static_cast<T>(pattern.cells[static_cast<size_t>(cellRow * 8 + ((phase + i) & 7))]);
            for (int done = first; done < length; done *= 2)
                std::memcpy(out + done, out, static_cast<size_t>(std::min(done, length - done)) * sizeof(T));
        }
    }
    const T* row(int y) const { return pattern_.solid ? rows_[0] : rows_[(y - pattern_.originY) & 7]; }

private:
    const Pattern& pattern_;
    alignas(64) T rows_[8][Length];
};

// Stands for an operand the operation does not read.
template <class T> struct Zeros {
    alignas(64) static constexpr T row[RunBytes / sizeof(T)] = {};
};

// The mask of the cells a pattern changes: all ones, or zero in its gaps.
Pattern keepMaskOf(const Pattern& pattern) {
    Pattern keep;
    keep.solid = false;
    keep.originX = pattern.originX;
    keep.originY = pattern.originY;
    for (size_t i = 0; i < keep.cells.size(); ++i)
        keep.cells[i] = ((pattern.gaps >> i) & 1) != 0 ? 0 : ~uint32_t{0};
    return keep;
}

template <class T> void keepMasked(T* __restrict d, const T* __restrict original, const T* __restrict keep, int n) {
    for (int i = 0; i < n; ++i)
        d[i] = static_cast<T>((d[i] & keep[i]) | (original[i] & ~keep[i]));
}

// What a pattern with gaps needs beside: the result is kept under a mask
// laid out like the pattern, all ones where it is kept, and the
// destination's pixels put back elsewhere.
template <class T> struct GapKeeper {
    Pattern keep;
    PatternRuns<T> runs;
    alignas(64) T original[RunBytes / sizeof(T)];
    GapKeeper(const Pattern& pattern, const IntRect& area, int length)
        : keep(keepMaskOf(pattern)), runs(keep, area, length) {}
};

template <class T, bool Gapped> auto makeGaps(const Pattern* pattern, const IntRect& area, int length) {
    if constexpr (Gapped)
        return GapKeeper<T>(*pattern, area, length);
    else
        return std::monostate{};
}

// Stands for the pattern when the operation does not read it.
const Pattern NoPattern{};

template <class T, bool Gapped>
void blitTyped(Surface& dest, const IntRect& area, const Surface* source, int sx, int sy, const Pattern* pattern,
               uint8_t op, const PixelConversion* conversion) {
    constexpr int Run = RunBytes / static_cast<int>(sizeof(T));
    const bool usesSource = rop3UsesSource(op) && source;
    const bool usesPattern = rop3UsesPattern(op) && pattern;
    const RopRow<T> apply = ropRow<T>(op);
    const T mask = static_cast<T>(dest.mask());
    const int width = area.right - area.left, height = area.bottom - area.top;
    const int firstRun = std::min(width, Run);

    PatternRuns<T> patternRuns(usesPattern ? *pattern : NoPattern, area, usesPattern ? firstRun : 0);
    alignas(64) T staged[Run];
    std::conditional_t<Gapped, GapKeeper<T>, std::monostate> gaps = makeGaps<T, Gapped>(pattern, area, firstRun);

    // A source on the destination itself is read before it is written: rows
    // go away from where the source lies, and a source on the same rows is
    // copied a run at a time, runs going away from it too.
    const bool onItself = usesSource && source == &dest;
    const bool bottomUp = onItself && sy < area.top;
    const bool sameRows = onItself && sy == area.top;
    const bool rightToLeft = sameRows && sx < area.left;
    const int runs = (width + Run - 1) / Run;
    const int sourceBytes = source ? bytesPerPixel(source->format()) : 0;

    for (int i = 0; i < height; ++i) {
        const int row = bottomUp ? height - 1 - i : i;
        const int y = area.top + row;
        T* d = dest.rowAs<T>(y) + area.left;
        const T* p = usesPattern ? patternRuns.row(y) : Zeros<T>::row;
        const uint8_t* sourceRow = usesSource ? source->row(sy + row) : nullptr;
        for (int k = 0; k < runs; ++k) {
            const int start = (rightToLeft ? runs - 1 - k : k) * Run;
            const int n = std::min(Run, width - start);
            const T* s = Zeros<T>::row;
            if (usesSource && conversion) {
                if (op == SourceCopy) {
                    conversion->run(sourceRow, sx + start, n, d + start);
                    continue;
                }
                conversion->run(sourceRow, sx + start, n, staged);
                s = staged;
            } else if (usesSource) {
                s = reinterpret_cast<const T*>(sourceRow + static_cast<size_t>(sx + start) * sourceBytes);
                if (sameRows) {
                    std::memcpy(staged, s, static_cast<size_t>(n) * sizeof(T));
                    s = staged;
                }
            }
            if constexpr (Gapped) {
                std::memcpy(gaps.original, d + start, static_cast<size_t>(n) * sizeof(T));
                apply(d + start, s, p, n, mask);
                keepMasked(d + start, gaps.original, gaps.runs.row(y), n);
            } else {
                apply(d + start, s, p, n, mask);
            }
        }
    }
}

template <class T>
void blitTyped(Surface& dest, const IntRect& area, const Surface* source, int sx, int sy, const Pattern* pattern,
               uint8_t op, const PixelConversion* conversion) {
    if (pattern && rop3UsesPattern(op) && pattern->gaps != 0)
        blitTyped<T, true>(dest, area, source, sx, sy, pattern, op, conversion);
    else
        blitTyped<T, false>(dest, area, source, sx, sy, pattern, op, conversion);
}

template <class T>
void blitGenericTyped(Surface& dest, const IntRect& area, const Surface* source, int sx, int sy, const Pattern* pattern,
                      uint8_t op) {
    const uint32_t m = dest.mask();
    const bool usesSource = rop3UsesSource(op);
    const bool usesPattern = rop3UsesPattern(op);
    for (int y = area.top; y < area.bottom; ++y) {
        T* d = dest.rowAs<T>(y);
        const T* s = usesSource ? source->rowAs<T>(sy + (y - area.top)) + sx - area.left : nullptr;
        for (int x = area.left; x < area.right; ++x) {
            if (usesPattern && pattern->leavesAlone(x, y))
                continue;
            uint32_t p = usesPattern ? pattern->at(x, y) : 0;
            uint32_t sv = usesSource ? s[x] : 0;
            d[x] = static_cast<T>(applyRop3(op, p, sv, d[x]) & m);
        }
    }
}

} // namespace

void blitArea(Surface& dest, const IntRect& area, const Surface* source, int sourceX, int sourceY,
              const Pattern* pattern, uint8_t op, const PixelConversion* conversion) {
    // The operation that keeps the destination as it is.
    if (area.isEmpty() || op == 0xAA)
        return;
    if (conversion && (!source || source->format() == dest.format()))
        conversion = nullptr;
    if (dest.format() == PixelFormat::Rgb32)
        blitTyped<uint32_t>(dest, area, source, sourceX, sourceY, pattern, op, conversion);
    else
        blitTyped<uint8_t>(dest, area, source, sourceX, sourceY, pattern, op, conversion);
}

void blitAreaGeneric(Surface& dest, const IntRect& area, const Surface* source, int sourceX, int sourceY,
                     const Pattern* pattern, uint8_t op) {
    if (area.isEmpty())
        return;
    // The source as it was before any pixel changed.
    Surface copy;
    if (rop3UsesSource(op) && source == &dest) {
        copy = source->clone();
        source = &copy;
    }
    if (dest.format() == PixelFormat::Rgb32)
        blitGenericTyped<uint32_t>(dest, area, source, sourceX, sourceY, pattern, op);
    else
        blitGenericTyped<uint8_t>(dest, area, source, sourceX, sourceY, pattern, op);
}

} // namespace gdi
