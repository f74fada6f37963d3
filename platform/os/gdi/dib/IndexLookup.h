// One table lookup per pixel of a row of 8-bit indices: the inner loop of
// every palette bitmap's conversion.
//
// Where the processor has AVX-512 VBMI, 64 indices at a time pick their
// bytes from the table split into byte planes (two 128-byte permutes and a
// blend per plane); with AVX2, 32-bit values eight lookups to a store;
// elsewhere, and for the tail of a row, a plain loop. All give the same
// values, bit for bit.
#pragma once

#include "platform/os/private.h"

#include <array>
#include <cstdint>

namespace gdi {

template <class Pixel> class IndexLookup {
public:
    static constexpr int Planes = sizeof(Pixel) == 4 ? 3 : 1;

    // Values above 0x00FFFFFF lose their top byte in the vector path, so
    // 32-bit values must be 0x00RRGGBB pixels.
    void set(const std::array<Pixel, 256>& values);
    const std::array<Pixel, 256>& values() const { return values_; }
    void run(const uint8_t* in, int32_t n, Pixel* out) const;

private:
    std::array<Pixel, 256> values_{};
    alignas(64) uint8_t planes_[Planes][256] = {};
};

extern template class IndexLookup<uint8_t>;
extern template class IndexLookup<uint32_t>;

} // namespace gdi
