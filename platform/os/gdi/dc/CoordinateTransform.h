// How a DC's logical coordinates become pixels of the surface it draws on,
// one value through which every drawing call converts.
//
// On each axis the DC's mapping takes a logical coordinate to the device,
//
//     device = (logical - windowOrg) * viewportExt / windowExt + viewportOrg
//
// rounded to the nearest integer with halves away from zero, as MulDiv
// rounds, and the device's place on the surface is added: the window's origin
// on the screen for a window's DC, 0 for a bitmap. An axis whose extents are
// equal, as in MM_TEXT, is a translation by one offset worked out in advance,
// so that the usual case costs an addition.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dc/Mapping.h"
#include "platform/os/gdi/region/Region.h"

#include <cstdint>
#include <cstdlib>

namespace gdi {

// value * numerator / denominator rounded to the nearest, halves away from
// zero; denominator is not 0.
int32_t scaleRounded(int64_t value, int32_t numerator, int32_t denominator);

class CoordinateTransform {
public:
    // One axis: from the window to the viewport, then onto the surface.
    class Axis {
    public:
        Axis() = default;
        // An extent of 0 cannot be set through the API; should one arrive,
        // the axis stays a translation rather than divide by it.
        Axis(int32_t windowOrg, int32_t windowExt, int32_t viewportOrg, int32_t viewportExt, int32_t surfaceOrigin);

        int32_t toSurface(int32_t logical) const {
            return scaled_ ? toDevice(logical) + surfaceOrigin_ : logical + offset_;
        }
        int32_t toDevice(int32_t logical) const {
            return scaled_ ? scaleRounded(int64_t{logical} - windowOrg_, viewportExt_, windowExt_) + viewportOrg_
                           : logical - windowOrg_ + viewportOrg_;
        }
        int32_t toLogical(int32_t device) const {
            return scaled_ ? scaleRounded(int64_t{device} - viewportOrg_, windowExt_, viewportExt_) + windowOrg_
                           : device - viewportOrg_ + windowOrg_;
        }
        int32_t fromSurface(int32_t surface) const { return toLogical(surface - surfaceOrigin_); }
        // A length of pixels in logical units, and back, whatever the
        // direction of the axis.
        int32_t lengthToLogical(int32_t pixels) const {
            return scaled_ ? std::abs(scaleRounded(pixels, windowExt_, viewportExt_)) : pixels;
        }
        int32_t lengthToDevice(int32_t logical) const {
            return scaled_ ? std::abs(scaleRounded(logical, viewportExt_, windowExt_)) : logical;
        }
        // Where the device's 0 lies on the surface.
        int32_t surfaceOrigin() const { return surfaceOrigin_; }
        bool isScaled() const { return scaled_; }

    private:
        int32_t windowOrg_ = 0, windowExt_ = 1, viewportOrg_ = 0, viewportExt_ = 1, surfaceOrigin_ = 0;
        int32_t offset_ = 0; // toSurface of an unscaled axis: logical + offset_
        bool scaled_ = false;
    };

    // The identity: logical, device and surface coordinates are the same.
    CoordinateTransform() = default;
    // The one place a DC's transform is worked out: its mapping, and where
    // the device's (0, 0) lies on the surface.
    CoordinateTransform(const Mapping& mapping, int32_t surfaceOriginX, int32_t surfaceOriginY);

    const Axis& horizontal() const { return x_; }
    const Axis& vertical() const { return y_; }

    int32_t x(int32_t logicalX) const { return x_.toSurface(logicalX); }
    int32_t y(int32_t logicalY) const { return y_.toSurface(logicalY); }
    // A logical rectangle on the surface, each corner mapped: a rectangle
    // whose edges the mapping turns around stays turned around, so that the
    // calls that draw nothing for a reversed rectangle see it.
    IntRect rect(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
        return {x(left), y(top), x(right), y(bottom)};
    }
    IntRect rect(const RECT& r) const { return rect(r.left, r.top, r.right, r.bottom); }
    // The same with left <= right and top <= bottom.
    IntRect orderedRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    // A region in logical coordinates on the surface.
    Region region(const Region& logical) const;

    // Logical to device and back, without the surface: LPtoDP, DPtoLP and
    // the clip region, which is kept in device coordinates.
    IntRect deviceRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
        return {x_.toDevice(left), y_.toDevice(top), x_.toDevice(right), y_.toDevice(bottom)};
    }
    // A device region (the clip region) on the surface.
    Region deviceRegionOnSurface(const Region& device) const;

    bool isScaled() const { return x_.isScaled() || y_.isScaled(); }

private:
    Axis x_, y_;
};

} // namespace gdi
