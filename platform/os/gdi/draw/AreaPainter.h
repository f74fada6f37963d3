// Shared steps of the drawing calls: realise the brush for the DC's format,
// clip to what the DC may draw, run the raster operation and record what
// changed on the screen.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/raster/Pattern.h"

namespace gdi {

// False for a null (hollow) brush or an unknown handle: nothing to paint.
// A patterned brush is aligned to the brush origin it was realised with
// (SetBrushOrg, UnrealizeObject), in device units of the DC.
bool realizeBrush(DeviceContext& dc, HBRUSH brush, Pattern& pattern);

// Runs op over the surface area (surface coordinates) inside the DC's
// drawable region. pattern may be null when op does not read it.
void paintArea(DeviceContext& dc, const Region& area, const Pattern* pattern, uint8_t op);
void paintRect(DeviceContext& dc, const IntRect& area, const Pattern* pattern, uint8_t op);

// Combines source (in the DC's format, at least as large as target) into the
// target area (surface coordinates) by op, clipped to the drawable area.
void paintFromSurface(DeviceContext& dc, const IntRect& target, const Surface& source, uint8_t op);

// A pen's colour through a binary raster operation, as one AND and one XOR
// of the destination pixel: every one of the sixteen operations with a fixed
// pen value is d = (d & keep) ^ flip.
struct PenMix {
    uint32_t keep = 0, flip = 0;
    PenMix() = default;
    PenMix(int rop2, uint32_t value, uint32_t mask);
    uint32_t apply(uint32_t d) const { return (d & keep) ^ flip; }
};

// Sets pixels one at a time through a binary raster operation, as pens
// draw: clipped to the DC's drawable area, with a bounds test alone when
// that area is one rectangle.
class PixelPlotter {
public:
    PixelPlotter(DeviceContext& dc, uint32_t value, int rop2);
    ~PixelPlotter();
    PixelPlotter(const PixelPlotter&) = delete;
    PixelPlotter& operator=(const PixelPlotter&) = delete;

    void plot(int32_t x, int32_t y) {
        if (!bounds_.contains(x, y) || (!simple_ && !drawable_.contains(x, y)))
            return;
        put(x, y);
    }
    // The area the plotter may write to; nothing outside the surface.
    const IntRect& bounds() const { return bounds_; }
    bool isSimple() const { return simple_; }
    // A pixel known to lie inside the drawable area.
    void put(int32_t x, int32_t y) {
        if (wide_) {
            uint32_t& d = surface_->rowAs<uint32_t>(y)[x];
            d = mix_.apply(d);
        } else {
            uint8_t& d = surface_->row(y)[x];
            d = static_cast<uint8_t>(mix_.apply(d));
        }
        drawn_.left = std::min(drawn_.left, x);
        drawn_.top = std::min(drawn_.top, y);
        drawn_.right = std::max(drawn_.right, x + 1);
        drawn_.bottom = std::max(drawn_.bottom, y + 1);
    }

private:
    DeviceContext& dc_;
    Surface* surface_;
    const Region& drawable_;
    IntRect bounds_;
    bool simple_;
    bool wide_;
    PenMix mix_;
    IntRect drawn_{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

} // namespace gdi
