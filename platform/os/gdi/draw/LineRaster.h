// The platform's line: Bresenham from the start point, the end point left
// out so that joined lines meet without a doubled pixel. Along the major
// axis every step moves one pixel; the minor offset after i steps is
// i * minor / major rounded to the nearest, a tie staying on the start's side.
#pragma once

#include "platform/os/private.h"

#include <cstdint>
#include <cstdlib>

namespace gdi {

template <class Plot> void rasterizeLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Plot&& plot) {
    int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    int32_t sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    bool xMajor = dx >= dy;
    int32_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    // error = 2 * i * minor - major * (2 * offset + 1); the offset grows when
    // the exact position passes the half-way mark.
    int64_t error = -static_cast<int64_t>(major);
    int32_t x = x0, y = y0;
    for (int32_t i = 0; i < major; ++i) {
        plot(x, y);
        error += 2 * static_cast<int64_t>(minor);
        if (error > 0) {
            error -= 2 * static_cast<int64_t>(major);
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

} // namespace gdi
