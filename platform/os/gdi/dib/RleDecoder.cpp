#include "platform/os/gdi/dib/RleDecoder.h"

#include <algorithm>
#include <cstring>

namespace gdi {

void RleDecoder::run(uint8_t* indices, uint8_t* covered, uint32_t count, uint8_t value) {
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
            if (i < n)
                out[i] = first;
        }
        if (covered)
            std::memset(covered + x_, 1, static_cast<size_t>(n));
        coveredCount_ += n;
    }
    x_ = static_cast<int32_t>(std::min<int64_t>(int64_t{x_} + count, width_));
}

bool RleDecoder::literal(uint8_t* indices, uint8_t* covered, uint32_t count) {
    // Literal data is padded to a 16-bit boundary.
    size_t bytes = rle4_ ? (count + 1) / 2 : count;
    size_t padded = (bytes + 1) & ~size_t{1};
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
        if (covered)
            std::memset(covered + x_, 1, static_cast<size_t>(n));
        coveredCount_ += n;
    }
    x_ = static_cast<int32_t>(std::min<int64_t>(int64_t{x_} + pixels, width_));
    if (present < bytes) {
        at_ = size_;
        return false;
    }
    at_ = std::min(at_ + padded, size_);
    return true;
}

bool RleDecoder::nextRow(uint8_t* indices, uint8_t* covered, bool& whole) {
    if (row_ >= rows_)
        return false;
    if (covered)
        std::memset(covered, 0, static_cast<size_t>(width_));
    coveredCount_ = 0;
    ++row_;
    whole = false;
    if (finished_)
        return true;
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
            run(indices, covered, count, value);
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
                skipRows_ = dy - 1;
                break;
            }
            continue;
        }
        if (!literal(indices, covered, value)) {
            finished_ = true;
            break;
        }
    }
    whole = coveredCount_ == width_;
    return true;
}

} // namespace gdi
