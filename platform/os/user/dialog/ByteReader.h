// A bounds-checked little-endian reader over a block of resource bytes.
//
// Every read checks the remaining length first; once a read fails the reader
// stays failed, so that a parser can read a whole record and test ok() once.
#pragma once

#include "platform/os/private.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace user {

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool ok() const { return ok_; }
    size_t offset() const { return pos_; }
    size_t remaining() const { return ok_ ? size_ - pos_ : 0; }

    uint8_t byte() {
        if (!need(1))
            return 0;
        return data_[pos_++];
    }
    uint16_t word() {
        if (!need(2))
            return 0;
        uint16_t v = uint16_t(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    uint32_t dword() {
        uint32_t lo = word();
        uint32_t hi = word();
        return lo | (hi << 16);
    }
    // A zero-terminated string; the terminator must lie inside the block.
    std::string string() {
        if (!ok_)
            return {};
        size_t end = pos_;
        while (end < size_ && data_[end] != 0)
            ++end;
        if (end >= size_) {
            ok_ = false;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(data_ + pos_), end - pos_);
        pos_ = end + 1;
        return s;
    }
    void skip(size_t n) {
        if (need(n))
            pos_ += n;
    }
    // The next byte without consuming it (0 at the end).
    uint8_t peek() const { return ok_ && pos_ < size_ ? data_[pos_] : 0; }

private:
    bool need(size_t n) {
        if (!ok_ || n > size_ - pos_) {
            ok_ = false;
            return false;
        }
        return true;
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace user
