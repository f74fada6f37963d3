/*
 * Puts finished rows of pixels on a surface, limited to a clip that the constructor reduces once
 * to sorted rectangles. A caller either fills the memory from directRow and then calls written, or
 * fills buffer and calls write, which blits the visible, covered runs. Both routes grow one
 * bounding box, which drawn reports.
 */
#include "platform/os/gdi/stretch/RowWriter.h"

#include "platform/os/gdi/raster/BlitEngine.h"

#include <algorithm>

namespace gdi {

namespace {

constexpr uint8_t SourceCopy = 0xCC;

} // namespace

template <class Pixel>
RowWriter<Pixel>::RowWriter(Surface& dest, const Region& clip, int32_t left, int32_t right, uint8_t rop,
                            const Pattern* pattern)
    : dest_(dest), left_(left), right_(right), rop_(rop), pattern_(pattern),
      buffer_(dest.format(), std::max(right - left, 1), 1) {
    Region area = clip;
    // The halved limits leave the rows open while the height, 2147483647, still fits in int32_t.
    area.intersect(IntRect{left, INT32_MIN / 2, right, INT32_MAX / 2});
    area.intersect(dest.bounds());
    rects_ = area.rects();
    wholeRows_ = rects_.size() == 1 && rects_[0].left == left && rects_[0].right == right;
}

// The clip's rectangles come in bands of equal top and bottom, sorted, so
// that the bottoms never decrease: the band of row y is found by bisection.
template <class Pixel> template <class F> void RowWriter<Pixel>::forEachSpan(int32_t y, F&& visit) const {
    // Finds the first rectangle ending below y; with bands [0, 2) and [5, 8), row 3 lands on the
    // second, whose top of 5 ends the loop at once.
    auto it =
        std::upper_bound(rects_.begin(), rects_.end(), y, [](int32_t row, const IntRect& r) { return row < r.bottom; });
    for (; it != rects_.end() && it->top <= y; ++it)
        visit(it->left, it->right);
}

template <class Pixel> bool RowWriter<Pixel>::rowVisible(int32_t y) const {
    if (wholeRows_)
        return y >= rects_[0].top && y < rects_[0].bottom;
    bool any = false;
    forEachSpan(y, [&](int32_t, int32_t) { any = true; });
    return any;
}

template <class Pixel> void RowWriter<Pixel>::noteDrawn(int32_t y, int32_t from, int32_t to) {
    // An empty box is replaced, not merged, or its zero corner would stretch the area to the
    // origin.
    if (drawn_.isEmpty()) {
        drawn_ = {from, y, to, y + 1};
        return;
    }
    drawn_ = {std::min(drawn_.left, from), std::min(drawn_.top, y), std::max(drawn_.right, to),
              std::max(drawn_.bottom, y + 1)};
}

template <class Pixel> Pixel* RowWriter<Pixel>::directRow(int32_t y) {
    if (rop_ != SourceCopy)
        return nullptr;
    if (wholeRows_)
        return rowVisible(y) ? dest_.template rowAs<Pixel>(y) + left_ : nullptr;
    // whole keeps only the last span's answer, so the count must be 1 as well.
    int spans = 0;
    bool whole = false;
    forEachSpan(y, [&](int32_t from, int32_t to) {
        ++spans;
        whole = from == left_ && to == right_;
    });
    return spans == 1 && whole ? dest_.template rowAs<Pixel>(y) + left_ : nullptr;
}

template <class Pixel> void RowWriter<Pixel>::written(int32_t y) { noteDrawn(y, left_, right_); }

template <class Pixel> void RowWriter<Pixel>::writeSpan(int32_t y, int32_t from, int32_t to) {
    // Buffer column 0 stands for surface column left_.
    blitArea(dest_, IntRect{from, y, to, y + 1}, &buffer_, from - left_, 0, pattern_, rop_);
    noteDrawn(y, from, to);
}

template <class Pixel> void RowWriter<Pixel>::write(int32_t y, const uint8_t* covered) {
    forEachSpan(y, [&](int32_t from, int32_t to) {
        if (!covered) {
            writeSpan(y, from, to);
            return;
        }
        // Only the runs of covered pixels.
        int32_t x = from;
        // With from and left_ 10, to 15 and flags 0 1 1 0 1, this writes [11, 13) and [14, 15).
        while (x < to) {
            while (x < to && !covered[x - left_])
                ++x;
            int32_t start = x;
            while (x < to && covered[x - left_])
                ++x;
            if (x > start)
                writeSpan(y, start, x);
        }
    });
}

template class RowWriter<uint8_t>;
template class RowWriter<uint32_t>;

} // namespace gdi
