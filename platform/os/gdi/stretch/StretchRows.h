// The row loop of every transfer that maps a source onto a destination
// rectangle: stretched, shrunk, mirrored or one to one.
//
// The source gives its rows already converted to destination pixel values
// and says in which order it gives them cheapest (an RLE decoder can only go
// forward through its stored rows), so the destination rows are visited in
// that order. A source is any type with:
//   int32_t width() const, height() const;  // its pixels
//   bool bottomUp() const;                  // rows come cheapest bottom first
//   bool select(int32_t y);                 // row y (0 = top) next; false
//                                           // when the row has no pixels
//   void convert(int32_t x, int32_t n, Pixel* out);  // columns [x, x + n)
//   void gather(const int32_t* columns, int32_t n, Pixel* out);
//   void gatherStepped(const ColumnStep& step, int32_t n, Pixel* out);
//   const uint8_t* covered() const;         // of the selected row, per
//                                           // column; null when all are
// Pixels a source does not cover, and destination pixels whose source
// pixels lie outside the source, are left as they are.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/stretch/RowWriter.h"
#include "platform/os/gdi/stretch/StretchGeometry.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace gdi {

template <class Pixel, class Source> class StretchRows {
public:
    // writer's columns are the destination columns drawn; rows [top,
    // bottom) the destination rows.
    StretchRows(Source& source, const StretchGeometry& geometry, StretchMode mode, RowWriter<Pixel>& writer)
        : source_(source), g_(geometry), writer_(writer), xMap_(geometry.xMap()), yMap_(geometry.yMap()),
          combineX_(mode != StretchMode::DeleteScans && xMap_.sourceLength > xMap_.destLength),
          combineY_(mode != StretchMode::DeleteScans && yMap_.sourceLength > yMap_.destLength),
          useAnd_(mode == StretchMode::AndScans) {
        mapColumns();
    }

    void run(int32_t top, int32_t bottom) {
        if (top >= bottom || writer_.width() <= 0)
            return;
        // Picture rows grow with the row index, which grows with y unless
        // the transfer mirrors vertically.
        bool wantDescending = source_.bottomUp();
        bool yAscending = wantDescending == g_.mirrorY;
        for (int32_t i = 0; i < bottom - top; ++i) {
            int32_t y = yAscending ? top + i : bottom - 1 - i;
            if (!writer_.rowVisible(y))
                continue;
            int32_t k = g_.rowIndex(y);
            int32_t first = g_.source.top + yMap_.first(k), end = g_.source.top + yMap_.end(k);
            if (!combineY_)
                end = first + 1;
            first = std::max(first, 0);
            end = std::min(end, source_.height());
            if (first >= end)
                continue;
            produceRow(y, first, end, wantDescending);
        }
    }

private:
    // For every destination column: the first source column of its group
    // and the group's end, cut to the source; an empty group is no pixel.
    void mapColumns() {
        const int32_t n = writer_.width();
        columns_.resize(static_cast<size_t>(n));
        groupEnds_.resize(static_cast<size_t>(n));
        valid_.assign(static_cast<size_t>(n), 1);
        allValid_ = true;
        spanStart_ = INT32_MAX;
        spanEnd_ = INT32_MIN;
        for (int32_t i = 0; i < n; ++i) {
            int32_t k = g_.columnIndex(writer_.left() + i);
            int32_t first = g_.source.left + xMap_.first(k), end = g_.source.left + xMap_.end(k);
            if (!combineX_)
                end = first + 1;
            first = std::max(first, 0);
            end = std::min(end, source_.width());
            if (first >= end) {
                valid_[static_cast<size_t>(i)] = 0;
                allValid_ = false;
                first = end = 0;
            } else {
                spanStart_ = std::min(spanStart_, first);
                spanEnd_ = std::max(spanEnd_, end);
            }
            columns_[static_cast<size_t>(i)] = first;
            groupEnds_[static_cast<size_t>(i)] = end;
        }
        // One to one: a plain run of source columns; otherwise, where every
        // column is one of the source's, an even step through them.
        contiguous_ = allValid_ && !combineX_ && xMap_.isIdentity() && !g_.mirrorX;
        stepped_ = allValid_ && !combineX_ && !contiguous_ && xMap_.stepExact;
        if (stepped_) {
            int64_t step = xMap_.step;
            int32_t k0 = g_.columnIndex(writer_.left());
            columnStep_ = {g_.source.left, k0 * step, g_.mirrorX ? -step : step};
        }
        if (spanStart_ > spanEnd_)
            spanStart_ = spanEnd_ = 0;
        row_.resize(static_cast<size_t>(n));
        rowCovered_.resize(static_cast<size_t>(n));
        accumulator_.resize(static_cast<size_t>(n));
        accumulatorCovered_.resize(static_cast<size_t>(n));
        if (combineX_)
            span_.resize(static_cast<size_t>(spanEnd_ - spanStart_));
    }

    // The selected source row at the destination's columns into out;
    // covered[i] set per destination column. Answers whether every column
    // is covered.
    bool fetch(Pixel* out, uint8_t* covered) {
        const int32_t n = writer_.width();
        const uint8_t* sourceCovered = source_.covered();
        if (contiguous_) {
            source_.convert(columns_[0], n, out);
            if (!sourceCovered)
                return true;
            std::memcpy(covered, sourceCovered + columns_[0], static_cast<size_t>(n));
            return false;
        }
        if (stepped_) {
            source_.gatherStepped(columnStep_, n, out);
            if (!sourceCovered)
                return true;
            for (int32_t i = 0; i < n; ++i)
                covered[i] = sourceCovered[columns_[static_cast<size_t>(i)]];
            return false;
        }
        if (!combineX_) {
            source_.gather(columns_.data(), n, out);
            if (allValid_ && !sourceCovered)
                return true;
            for (int32_t i = 0; i < n; ++i)
                covered[i] = valid_[static_cast<size_t>(i)] &&
                             (!sourceCovered || sourceCovered[columns_[static_cast<size_t>(i)]]);
            return false;
        }
        source_.convert(spanStart_, spanEnd_ - spanStart_, span_.data());
        bool whole = true;
        for (int32_t i = 0; i < n; ++i) {
            bool any = false;
            Pixel v = 0;
            for (int32_t c = columns_[static_cast<size_t>(i)]; c < groupEnds_[static_cast<size_t>(i)]; ++c) {
                if (sourceCovered && !sourceCovered[c])
                    continue;
                Pixel s = span_[static_cast<size_t>(c - spanStart_)];
                v = !any ? s : useAnd_ ? static_cast<Pixel>(v & s) : static_cast<Pixel>(v | s);
                any = true;
            }
            out[i] = v;
            covered[i] = any;
            whole = whole && any;
        }
        return whole;
    }

    void produceRow(int32_t y, int32_t first, int32_t end, bool descending) {
        if (end - first == 1) {
            produceSingleRow(y, first);
            return;
        }
        lastSourceRow_ = INT32_MIN;
        // Several source rows combine into this one.
        const int32_t n = writer_.width();
        bool any = false;
        std::fill(accumulatorCovered_.begin(), accumulatorCovered_.end(), 0);
        for (int32_t j = 0; j < end - first; ++j) {
            int32_t p = descending ? end - 1 - j : first + j;
            if (!source_.select(p))
                continue;
            bool whole = fetch(row_.data(), rowCovered_.data());
            for (int32_t i = 0; i < n; ++i) {
                if (!whole && !rowCovered_[static_cast<size_t>(i)])
                    continue;
                Pixel s = row_[static_cast<size_t>(i)];
                Pixel& a = accumulator_[static_cast<size_t>(i)];
                a = !accumulatorCovered_[static_cast<size_t>(i)] ? s
                    : useAnd_                                    ? static_cast<Pixel>(a & s)
                                                                 : static_cast<Pixel>(a | s);
                accumulatorCovered_[static_cast<size_t>(i)] = 1;
            }
            any = true;
        }
        if (!any)
            return;
        bool whole =
            std::all_of(accumulatorCovered_.begin(), accumulatorCovered_.end(), [](uint8_t c) { return c != 0; });
        copyRow(accumulator_.data(), writer_.buffer());
        writer_.write(y, whole ? nullptr : accumulatorCovered_.data());
    }

    void produceSingleRow(int32_t y, int32_t sourceRow) {
        // Enlarged rows repeat the source row of the row before.
        if (sourceRow == lastSourceRow_) {
            Pixel* direct = lastWhole_ ? writer_.directRow(y) : nullptr;
            if (direct) {
                copyRow(lastRow_, direct);
                writer_.written(y);
            } else {
                emit(y, lastRow_, lastWhole_);
            }
            return;
        }
        lastSourceRow_ = INT32_MIN;
        if (!source_.select(sourceRow))
            return;
        Pixel* direct = allValid_ && !source_.covered() ? writer_.directRow(y) : nullptr;
        if (direct) {
            fetch(direct, rowCovered_.data());
            writer_.written(y);
            lastRow_ = direct;
            lastWhole_ = true;
        } else {
            lastWhole_ = fetch(row_.data(), rowCovered_.data());
            lastRow_ = row_.data();
            emit(y, lastRow_, lastWhole_);
        }
        lastSourceRow_ = sourceRow;
    }

    // rowCovered_ says which pixels are written unless whole.
    void copyRow(const Pixel* from, Pixel* to) const {
        std::memcpy(to, from, static_cast<size_t>(writer_.width()) * sizeof(Pixel));
    }

    void emit(int32_t y, const Pixel* pixels, bool whole) {
        copyRow(pixels, writer_.buffer());
        writer_.write(y, whole ? nullptr : rowCovered_.data());
    }

    Source& source_;
    const StretchGeometry& g_;
    RowWriter<Pixel>& writer_;
    AxisMap xMap_, yMap_;
    bool combineX_, combineY_, useAnd_;
    std::vector<int32_t> columns_, groupEnds_;
    std::vector<uint8_t> valid_;
    bool allValid_ = true;
    bool contiguous_ = false;
    bool stepped_ = false;
    ColumnStep columnStep_;
    int32_t spanStart_ = 0, spanEnd_ = 0;
    std::vector<Pixel> row_, accumulator_, span_;
    std::vector<uint8_t> rowCovered_, accumulatorCovered_;
    int32_t lastSourceRow_ = INT32_MIN;
    const Pixel* lastRow_ = nullptr;
    bool lastWhole_ = true;
};

} // namespace gdi
