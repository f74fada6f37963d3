/*
 * Turns the record stream into rows by keeping a read position and a pixel position between calls.
 * Each nextRow call wipes the coverage the previous row left, then consumes records until one ends
 * the row; run and literal write the indices and report what they wrote through cover. Once the
 * data has ended, later calls still count rows but give them uncovered.
 */
#include "platform/os/gdi/dib/RleDecoder.h"

#include <algorithm>
#include <cstring>

namespace gdi {

// Callers pass spans with from < to, in growing order within a row, so adding the lengths counts
// no pixel twice. Equal dirty ends mean that this is the row's first span.
void RleDecoder::cover(int32_t from, int32_t to) {
    std::memset(covered_.data() + from, 1, static_cast<size_t>(to - from));
    if (dirtyFrom_ == dirtyTo_)
        dirtyFrom_ = from;
    dirtyTo_ = to;
    coveredCount_ += to - from;
}

void RleDecoder::run(uint8_t* indices, uint32_t count, uint8_t value) {
    // Summed in 64 bits: x_ can be as large as width_, where a 32-bit sum could overflow.
    int32_t end = static_cast<int32_t>(std::min<int64_t>(int64_t{x_} + count, width_));
    if (end > x_) {
        int32_t n = end - x_;
        if (!rle4_) {
            std::memset(indices + x_, value, static_cast<size_t>(n));
        } else {
            // The high nibble first, then the low one, in turn; which comes
            // first depends on how far the run is, not on x.
            uint8_t first = value >> 4, second = value & 0x0F;
            uint8_t* out = indices + x_;
            int32_t i = 0;
            for (; i + 1 < n; i += 2) {
                out[i] = first;
                out[i + 1] = second;
            }
            // An odd run ends on the high nibble: value 0x12 with n = 5 gives 1 2 1 2 1.
            if (i < n)
                out[i] = first;
        }
        cover(x_, end);
    }
    x_ = static_cast<int32_t>(std::min<int64_t>(int64_t{x_} + count, width_));
}

bool RleDecoder::literal(uint8_t* indices, uint32_t count) {
    // Literal data is padded to a 16-bit boundary.
    size_t bytes = rle4_ ? (count + 1) / 2 : count;
    // RLE4 with count 5 has 3 bytes of nibbles, padded to 4.
    size_t padded = (bytes + 1) & ~size_t{1};
    // at_ never passes size_, so this unsigned subtraction cannot wrap.
    size_t present = std::min(bytes, size_ - at_);
    const uint8_t* p = data_ + at_;
    uint32_t pixels =
        rle4_ ? static_cast<uint32_t>(std::min<size_t>(count, present * 2)) : static_cast<uint32_t>(present);
    int32_t end = static_cast<int32_t>(std::min<int64_t>(int64_t{x_} + pixels, width_));
    if (end > x_) {
        int32_t n = end - x_;
        if (!rle4_) {
            std::memcpy(indices + x_, p, static_cast<size_t>(n));
        } else {
            uint8_t* out = indices + x_;
            for (int32_t i = 0; i < n; ++i)
                out[i] = (i & 1) ? (p[i / 2] & 0x0F) : (p[i / 2] >> 4);
        }
        cover(x_, end);
    }
    x_ = static_cast<int32_t>(std::min<int64_t>(int64_t{x_} + pixels, width_));
    if (present < bytes) {
        at_ = size_;
        return false;
    }
    // The pad byte may be absent at the very end of the data, hence the limit.
    at_ = std::min(at_ + padded, size_);
    return true;
}

bool RleDecoder::nextRow(uint8_t* indices) {
    if (row_ >= rows_)
        return false;
    // Positions only grow within a row, so what the last row covered is one
    // span from its first covered pixel to its last.
    if (dirtyTo_ > dirtyFrom_)
        std::memset(covered_.data() + dirtyFrom_, 0, static_cast<size_t>(dirtyTo_ - dirtyFrom_));
    dirtyFrom_ = dirtyTo_ = 0;
    coveredCount_ = 0;
    ++row_;
    if (finished_)
        return true;
    // x_ is left alone here, so decoding resumes in the column the delta set.
    if (skipRows_ > 0) {
        --skipRows_;
        return true;
    }
    for (;;) {
        if (size_ - at_ < 2) {
            finished_ = true;
            break;
        }
        uint8_t count = data_[at_], value = data_[at_ + 1];
        at_ += 2;
        if (count > 0) {
            run(indices, count, value);
            continue;
        }
        if (value == 0) { // end of line
            x_ = 0;
            break;
        }
        if (value == 1) { // end of bitmap
            finished_ = true;
            break;
        }
        if (value == 2) { // delta
            if (size_ - at_ < 2) {
                finished_ = true;
                break;
            }
            uint8_t dx = data_[at_], dy = data_[at_ + 1];
            at_ += 2;
            x_ = static_cast<int32_t>(std::min<int64_t>(int64_t{x_} + dx, width_));
            if (dy > 0) {
                // With dy = 3 this row ends here, the next two calls give uncovered rows and the
                // third reads data again.
                skipRows_ = dy - 1;
                break;
            }
            continue;
        }
        if (!literal(indices, value)) {
            finished_ = true;
            break;
        }
    }
    return true;
}

} // namespace gdi
