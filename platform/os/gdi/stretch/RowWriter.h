// Writes rows of ready pixel values into a surface through a clip region and
// a ternary raster operation, for the transfers that make their source one
// row at a time (device-independent bitmaps, stretching).
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/raster/Pattern.h"
#include "platform/os/gdi/region/Region.h"
#include "platform/os/gdi/surface/Surface.h"

#include <vector>

namespace gdi {

template <class Pixel> class RowWriter {
public:
    // Rows cover the columns [left, right); clip is where pixels may change,
    // in surface coordinates.
    RowWriter(Surface& dest, const Region& clip, int32_t left, int32_t right, uint8_t rop, const Pattern* pattern);

    int32_t left() const { return left_; }
    int32_t width() const { return right_ - left_; }
    // Whether row y may change at all.
    bool rowVisible(int32_t y) const;
    // Where the row may be converted straight into the surface: the
    // surface's pixel at (left, y) when the operation copies and the whole
    // row is inside the clip, else null. Call written(y) after.
    Pixel* directRow(int32_t y);
    void written(int32_t y);

    // A buffer of width() values for one row, and writing it to row y;
    // covered (null: every pixel) says which of them are written.
    Pixel* buffer() { return buffer_.template rowAs<Pixel>(0); }
    void write(int32_t y, const uint8_t* covered);

    // The area written so far, for the screen's dirty area.
    const IntRect& drawn() const { return drawn_; }

private:
    template <class F> void forEachSpan(int32_t y, F&& visit) const;
    void writeSpan(int32_t y, int32_t from, int32_t to);
    void noteDrawn(int32_t y, int32_t from, int32_t to);

    Surface& dest_;
    std::vector<IntRect> rects_;
    // The common case of a clip that is one rectangle as wide as the rows:
    // a row is in or out whole, with no search.
    bool wholeRows_ = false;
    int32_t left_, right_;
    uint8_t rop_;
    const Pattern* pattern_;
    Surface buffer_;
    IntRect drawn_{};
};

extern template class RowWriter<uint8_t>;
extern template class RowWriter<uint32_t>;

} // namespace gdi
