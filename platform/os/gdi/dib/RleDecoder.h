// Decodes BI_RLE8 and BI_RLE4 bits one stored row at a time, bottom row
// first, into one palette index per byte.
//
// The data is a sequence of two-byte records: a count n > 0 and a value
// repeat the value (RLE4: its two nibbles in turn) n times; a count of 0
// starts an escape: 0 ends the row, 1 ends the bitmap, 2 is followed by two
// bytes dx, dy that move the position right and up, and n >= 3 is followed
// by n literal indices (RLE4: n nibbles) padded to an even number of bytes.
// Pixels the data never reaches (skipped by a delta, or past the end of a
// row, of the bitmap or of the data) are not covered: drawing leaves the
// destination there as it was. Runs past the right edge are cut there; the
// decoder never reads past the data or writes past a row, whatever the data
// says, and a row the data does not reach costs next to nothing, so that
// the work follows the data, not the size the header claims.
#pragma once

#include "platform/os/private.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi {

class RleDecoder {
public:
    RleDecoder(const uint8_t* data, size_t size, bool rle4, int32_t width, int32_t rows)
        : data_(data), size_(size), rle4_(rle4), width_(width), rows_(rows), covered_(static_cast<size_t>(width)) {}

    // The next stored row into indices[0, width): only the pixels covered()
    // marks are set. Answers false once every row has been given.
    bool nextRow(uint8_t* indices);
    // Per pixel of the last row, 1 where its data set it.
    const uint8_t* covered() const { return covered_.data(); }
    // How many pixels of the last row were set: 0 for none, width for all.
    int32_t coveredCount() const { return coveredCount_; }
    // The stored row the next call gives.
    int32_t nextRowIndex() const { return row_; }

private:
    void run(uint8_t* indices, uint32_t count, uint8_t value);
    // Literal pixels; false when the data ends inside them.
    bool literal(uint8_t* indices, uint32_t count);
    void cover(int32_t from, int32_t to);

    const uint8_t* data_;
    size_t size_;
    bool rle4_;
    int32_t width_;
    int32_t rows_;
    size_t at_ = 0;
    int32_t row_ = 0;
    int32_t x_ = 0;
    int32_t coveredCount_ = 0;
    // Rows still to skip whole after a delta moved up, and whether the data
    // has ended (end of bitmap, or no more bytes).
    int32_t skipRows_ = 0;
    bool finished_ = false;
    // Only the part of the coverage the last row set is cleared.
    std::vector<uint8_t> covered_;
    int32_t dirtyFrom_ = 0, dirtyTo_ = 0;
};

} // namespace gdi
