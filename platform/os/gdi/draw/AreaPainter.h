// Shared steps of the area-drawing calls: realise the brush for the DC's
// format, clip to what the DC may draw, run the raster operation and record
// what changed on the screen.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/raster/Pattern.h"

namespace gdi {

// False for a null (hollow) brush or an unknown handle: nothing to paint.
bool realizeBrush(DeviceContext& dc, HBRUSH brush, Pattern& pattern);

// Runs op over the surface area (surface coordinates) inside the DC's
// drawable region. pattern may be null when op does not read it.
void paintArea(DeviceContext& dc, const Region& area, const Pattern* pattern, uint8_t op);
void paintRect(DeviceContext& dc, const IntRect& area, const Pattern* pattern, uint8_t op);

// Combines source (in the DC's format, at least as large as target) into the
// target area (surface coordinates) by op, clipped to the drawable area.
void paintFromSurface(DeviceContext& dc, const IntRect& target, const Surface& source, uint8_t op);

// Sets pixels one at a time through a binary raster operation, as pens
// draw: clipped to the region captured at construction.
class PixelPlotter {
public:
    PixelPlotter(DeviceContext& dc, uint32_t value, int rop2);
    ~PixelPlotter();
    void plot(int32_t x, int32_t y);

private:
    DeviceContext& dc_;
    Surface* surface_;
    Region drawable_;
    IntRect bounds_;
    uint32_t value_;
    uint8_t op_;
    IntRect drawn_{};
};

} // namespace gdi
