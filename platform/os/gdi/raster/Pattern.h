// A brush realised for one destination format: a solid value or an 8 x 8
// cell of pixel values, aligned to an origin in surface coordinates, with
// the cells it leaves untouched.
#pragma once

#include "platform/os/private.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace gdi {

struct Pattern {
    bool solid = true;
    uint32_t value = 0;
    std::array<uint32_t, 64> cells{};
    int originX = 0;
    int originY = 0;
    // The cells an operation leaves as they are, bit y * 8 + x: the gaps
    // between the lines of a hatched brush drawn in the transparent
    // background mode.
    uint64_t gaps = 0;

    uint32_t at(int x, int y) const {
        if (solid)
            return value;
        return cells[static_cast<size_t>(((y - originY) & 7) * 8 + ((x - originX) & 7))];
    }
    bool leavesAlone(int x, int y) const {
        return ((gaps >> (((y - originY) & 7) * 8 + ((x - originX) & 7))) & 1) != 0;
    }
    static Pattern solidValue(uint32_t v) {
        Pattern p;
        p.value = v;
        return p;
    }
};

} // namespace gdi
