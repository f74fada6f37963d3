// The extra bytes of windows and classes: little-endian words and longs at
// byte offsets, as programs lay out their own data there.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <cstdint>
#include <vector>

namespace user {

inline bool extraFits(const std::vector<uint8_t>& bytes, INT offset, int size) {
    return offset >= 0 && size_t(offset) + size_t(size) <= bytes.size();
}

// Only for a range that extraFits accepted.
inline DWORD readExtra(const std::vector<uint8_t>& bytes, INT offset, int size) {
    DWORD v = 0;
    for (int i = 0; i < size; ++i)
        v |= DWORD(bytes[size_t(offset) + size_t(i)]) << (8 * i);
    return v;
}

inline void writeExtra(std::vector<uint8_t>& bytes, INT offset, int size, DWORD v) {
    for (int i = 0; i < size; ++i)
        bytes[size_t(offset) + size_t(i)] = uint8_t(v >> (8 * i));
}

} // namespace user
