// A set of pixels made of non-overlapping rectangles, in 32-bit device
// coordinates so that offsets of 16-bit windows never overflow.
//
// The window manager keeps update and visible regions in it; the graphics
// layer clips every drawing call to one; HRGN objects hold one.
//
// The rectangles are kept in the y-x banded form: they fall into bands of
// equal top and bottom, bands are sorted and never overlap vertically, the
// rectangles of a band are sorted and never touch, and two vertically
// adjacent bands with the same spans are one band. The form is canonical:
// two regions with the same pixels have the same rectangles, and a region is
// one rectangle exactly when its pixels make one.
#pragma once

#include "platform/os/private.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gdi {

struct IntRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool containsRect(const IntRect& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    bool intersects(const IntRect& r) const {
        return r.left < right && r.right > left && r.top < bottom && r.bottom > top;
    }
    // Empty (and then not to be read further) when the two do not meet.
    IntRect intersection(const IntRect& r) const {
        return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right), std::min(bottom, r.bottom)};
    }
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

class Region {
public:
    Region() = default;
    explicit Region(const IntRect& rect);

    bool isEmpty() const { return rects_.empty(); }
    // One rectangle: the bounds are the region.
    bool isRect() const { return rects_.size() == 1; }
    const IntRect& bounds() const { return bounds_; }
    bool contains(int32_t x, int32_t y) const {
        if (!bounds_.contains(x, y))
            return false;
        return rects_.size() == 1 || containsInBands(x, y);
    }
    bool intersects(const IntRect& rect) const;
    // The rectangles, sorted top to bottom, then left to right; they never
    // overlap.
    const std::vector<IntRect>& rects() const { return rects_; }

    // Calls f(IntRect) for each piece of the region inside area, top to
    // bottom, without building a region.
    template <class F> void forEachIn(const IntRect& area, F&& f) const {
        if (!bounds_.intersects(area))
            return;
        if (rects_.size() == 1) {
            f(bounds_.intersection(area));
            return;
        }
        auto it = std::upper_bound(rects_.begin(), rects_.end(), area.top,
                                   [](int32_t value, const IntRect& r) { return value < r.bottom; });
        for (; it != rects_.end() && it->top < area.bottom; ++it) {
            if (it->right <= area.left || it->left >= area.right)
                continue;
            f(it->intersection(area));
        }
    }

    void clear();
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
    bool samePixels(const Region& other) const { return rects_ == other.rects_; }

    // A region from rectangles already in the banded form (RegionBuilder).
    static Region fromBanded(std::vector<IntRect>&& rects);

private:
    bool containsInBands(int32_t x, int32_t y) const;
    void adopt(std::vector<IntRect>&& rects);

    std::vector<IntRect> rects_;
    IntRect bounds_{};
};

} // namespace gdi
