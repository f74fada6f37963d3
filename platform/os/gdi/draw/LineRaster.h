// The platform's line: Bresenham from the start point, the end point left
// out so that joined lines meet without a doubled pixel. Along the major
// axis every step moves one pixel; the minor offset after i steps is
// i * minor / major rounded to the nearest, a tie staying on the start's side.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/region/Region.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace gdi {

// Calls plot(x, y, i) for the steps i in [first, last) of the line from
// (x0, y0) to (x1, y1), which has max(|dx|, |dy|) steps.
template <class Plot>
void rasterizeLineSteps(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int64_t first, int64_t last, Plot&& plot) {
    const int64_t dx = std::abs(int64_t{x1} - x0), dy = std::abs(int64_t{y1} - y0);
    const int32_t sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    first = std::max<int64_t>(first, 0);
    last = std::min(last, major);
    if (first >= last)
        return;
    // After i steps the offset is (2 i minor + major - 1) / (2 major), and
    // error = 2 i minor - major (2 offset + 1), negative or zero; the offset
    // grows when the exact position passes the half-way mark.
    const __int128 along = __int128{2} * first * minor;
    const int64_t offset = static_cast<int64_t>((along + major - 1) / (2 * major));
    int64_t error = static_cast<int64_t>(along - __int128{major} * (2 * offset + 1));
    int64_t x = x0 + (xMajor ? sx * first : sx * offset), y = y0 + (xMajor ? sy * offset : sy * first);
    for (int64_t i = first; i < last; ++i) {
        plot(static_cast<int32_t>(x), static_cast<int32_t>(y), i);
        error += 2 * minor;
        if (error > 0) {
            error -= 2 * major;
            if (xMajor)
                y += sy;
            else
                x += sx;
        }
        if (xMajor)
            x += sx;
        else
            y += sy;
    }
}

// The steps of the line from (x0, y0) to (x1, y1) whose pixel can lie in
// area: those whose major coordinate does.
inline void lineStepsWithin(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const IntRect& area, int64_t& first,
                            int64_t& last) {
    const int64_t dx = std::abs(int64_t{x1} - x0), dy = std::abs(int64_t{y1} - y0);
    const bool xMajor = dx >= dy;
    const int64_t start = xMajor ? x0 : y0, end = xMajor ? x1 : y1;
    const int64_t low = xMajor ? area.left : area.top, high = xMajor ? area.right : area.bottom; // [low, high)
    if (end >= start) {
        first = low - start;
        last = high - start;
    } else {
        first = start - high + 1;
        last = start - low + 1;
    }
}

template <class Plot> void rasterizeLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Plot&& plot) {
    rasterizeLineSteps(x0, y0, x1, y1, 0, INT64_MAX, [&](int32_t x, int32_t y, int64_t) { plot(x, y); });
}

// The same for the steps that can fall inside area.
template <class Plot>
void rasterizeLineWithin(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const IntRect& area, Plot&& plot) {
    int64_t first = 0, last = 0;
    lineStepsWithin(x0, y0, x1, y1, area, first, last);
    rasterizeLineSteps(x0, y0, x1, y1, first, last, [&](int32_t x, int32_t y, int64_t) { plot(x, y); });
}

} // namespace gdi
