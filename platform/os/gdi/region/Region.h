// A set of pixels made of non-overlapping rectangles, in 32-bit device
// coordinates so that offsets of 16-bit windows never overflow.
//
// The window manager keeps update and visible regions in it; the graphics
// layer clips every drawing call to one; HRGN objects hold one.
#pragma once

#include "platform/os/private.h"

#include <cstdint>
#include <vector>

namespace gdi {

struct IntRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

class Region {
public:
    Region() = default;
    explicit Region(const IntRect& rect);

    bool isEmpty() const { return rects_.empty(); }
    IntRect bounds() const;
    bool contains(int32_t x, int32_t y) const;
    bool intersects(const IntRect& rect) const;
    // The rectangles, sorted top to bottom, then left to right; they never
    // overlap. Adjacent rectangles of one band may or may not be merged.
    const std::vector<IntRect>& rects() const { return rects_; }

    void clear() { rects_.clear(); }
    void unite(const Region& other);
    void unite(const IntRect& rect);
    void intersect(const Region& other);
    void intersect(const IntRect& rect);
    void subtract(const Region& other);
    void subtract(const IntRect& rect);
    // Keeps the pixels that are in exactly one of the two regions.
    void exclusiveOr(const Region& other);
    void offset(int32_t dx, int32_t dy);

    // Same set of pixels, whatever the decomposition into rectangles.
    bool samePixels(const Region& other) const;

private:
    std::vector<IntRect> rects_;
};

} // namespace gdi
