// The raster operations as truth tables. A ternary operation's index (the
// third byte of its DWORD) holds the result bit for each combination of
// pattern, source and destination bits at bit (P << 2) | (S << 1) | D; a
// binary operation (R2_*) minus one holds it at bit (P << 1) | D. Evaluated
// bitwise, one operation handles every bit of a pixel at once.
#pragma once

#include "platform/os/private.h"

#include <cstdint>

namespace gdi {

constexpr uint8_t rop3Index(uint32_t rop) { return static_cast<uint8_t>((rop >> 16) & 0xFF); }

constexpr bool rop3UsesPattern(uint8_t op) { return ((op >> 4) & 0x0F) != (op & 0x0F); }
constexpr bool rop3UsesSource(uint8_t op) { return ((op >> 2) & 0x33) != (op & 0x33); }
constexpr bool rop3UsesDestination(uint8_t op) { return ((op >> 1) & 0x55) != (op & 0x55); }

// The result for all bits of p, s and d: the union of the minterms the
// table selects.
inline uint32_t applyRop3(uint8_t op, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t result = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(op & (1u << i)))
            continue;
        uint32_t term = (i & 4) ? p : ~p;
        term &= (i & 2) ? s : ~s;
        term &= (i & 1) ? d : ~d;
        result |= term;
    }
    return result;
}

// Binary operations are the ternary ones that ignore the source: R2 code n
// has the table n - 1 over (P, D), spread so that S does not matter.
constexpr uint8_t rop3OfRop2(int rop2) {
    unsigned t = static_cast<unsigned>(rop2 - 1) & 0x0F;
    uint8_t op = 0;
    for (unsigned i = 0; i < 8; ++i) {
        unsigned p = (i >> 2) & 1, d = i & 1;
        if (t & (1u << ((p << 1) | d)))
            op = static_cast<uint8_t>(op | (1u << i));
    }
    return op;
}

} // namespace gdi
