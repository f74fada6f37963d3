#include "platform/os/gdi/dib/IndexLookup.h"

#include "platform/host/pixels/PaletteRows.h"

#include <cstring>

#if defined(__x86_64__)
// GCC 12's own intrinsics pass an undefined vector as the unused merge
// operand of the byte permutes and then warn about it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#define SIXTEEN_VBMI_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))
#endif

namespace gdi {

namespace {

template <class Pixel> void lookupPlain(const Pixel* table, const uint8_t* in, int32_t n, Pixel* out) {
    int32_t i = 0;
    // Eight indices read at once, so that the loop is the table's loads.
    for (; i + 8 <= n; i += 8) {
        uint64_t v;
        std::memcpy(&v, in + i, 8);
        out[i] = table[v & 0xFF];
        out[i + 1] = table[(v >> 8) & 0xFF];
        out[i + 2] = table[(v >> 16) & 0xFF];
        out[i + 3] = table[(v >> 24) & 0xFF];
        out[i + 4] = table[(v >> 32) & 0xFF];
        out[i + 5] = table[(v >> 40) & 0xFF];
        out[i + 6] = table[(v >> 48) & 0xFF];
        out[i + 7] = table[v >> 56];
    }
    for (; i < n; ++i)
        out[i] = table[in[i]];
}

#if defined(__x86_64__)

bool hasVbmi() {
    static const bool has =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    return has;
}

// The plane's byte for each of 64 indices: bit 7 chooses the half of the
// table, bits 0-6 the byte within it.
SIXTEEN_VBMI_TARGET inline __m512i planeBytes(const __m512i* plane, __m512i indices, __mmask64 upper) {
    __m512i low = _mm512_permutex2var_epi8(plane[0], indices, plane[1]);
    __m512i high = _mm512_permutex2var_epi8(plane[2], indices, plane[3]);
    return _mm512_mask_blend_epi8(upper, low, high);
}

SIXTEEN_VBMI_TARGET int32_t lookupVbmi8(const uint8_t (&planes)[1][256], const uint8_t* in, int32_t n, uint8_t* out) {
    __m512i plane[4];
    for (int k = 0; k < 4; ++k)
        plane[k] = _mm512_load_si512(planes[0] + 64 * k);
    int32_t i = 0;
    for (; i + 64 <= n; i += 64) {
        __m512i indices = _mm512_loadu_si512(in + i);
        _mm512_storeu_si512(out + i, planeBytes(plane, indices, _mm512_movepi8_mask(indices)));
    }
    return i;
}

SIXTEEN_VBMI_TARGET int32_t lookupVbmi32(const uint8_t (&planes)[3][256], const uint8_t* in, int32_t n, uint32_t* out) {
    __m512i plane[3][4];
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 4; ++k)
            plane[c][k] = _mm512_load_si512(planes[c] + 64 * k);
    // The unpacks below interleave within 128-bit lanes; lane L of the
    // reordered indices holds pixels 4L..4L+3, 16+4L.., 32+4L.. and 48+4L..,
    // so that each 16-pixel store comes out in order.
    alignas(64) uint8_t order[64];
    for (int lane = 0; lane < 4; ++lane)
        for (int q = 0; q < 4; ++q)
            for (int j = 0; j < 4; ++j)
                order[16 * lane + 4 * q + j] = static_cast<uint8_t>(16 * q + 4 * lane + j);
    const __m512i reorder = _mm512_load_si512(order);
    const __m512i zero = _mm512_setzero_si512();
    int32_t i = 0;
    for (; i + 64 <= n; i += 64) {
        __m512i indices = _mm512_permutexvar_epi8(reorder, _mm512_loadu_si512(in + i));
        __mmask64 upper = _mm512_movepi8_mask(indices);
        __m512i blue = planeBytes(plane[0], indices, upper);
        __m512i green = planeBytes(plane[1], indices, upper);
        __m512i red = planeBytes(plane[2], indices, upper);
        __m512i blueGreenLow = _mm512_unpacklo_epi8(blue, green), blueGreenHigh = _mm512_unpackhi_epi8(blue, green);
        __m512i redLow = _mm512_unpacklo_epi8(red, zero), redHigh = _mm512_unpackhi_epi8(red, zero);
        _mm512_storeu_si512(out + i, _mm512_unpacklo_epi16(blueGreenLow, redLow));
        _mm512_storeu_si512(out + i + 16, _mm512_unpackhi_epi16(blueGreenLow, redLow));
        _mm512_storeu_si512(out + i + 32, _mm512_unpacklo_epi16(blueGreenHigh, redHigh));
        _mm512_storeu_si512(out + i + 48, _mm512_unpackhi_epi16(blueGreenHigh, redHigh));
    }
    return i;
}

#endif

} // namespace

template <class Pixel> void IndexLookup<Pixel>::set(const std::array<Pixel, 256>& values) {
    values_ = values;
    for (int c = 0; c < Planes; ++c)
        for (int i = 0; i < 256; ++i)
            planes_[c][i] = static_cast<uint8_t>(values[static_cast<size_t>(i)] >> (8 * c));
}

template <class Pixel> void IndexLookup<Pixel>::run(const uint8_t* in, int32_t n, Pixel* out) const {
    int32_t done = 0;
#if defined(__x86_64__)
    if (n >= 64 && hasVbmi()) {
        if constexpr (sizeof(Pixel) == 4)
            done = lookupVbmi32(planes_, in, n, out);
        else
            done = lookupVbmi8(planes_, in, n, out);
    } else if constexpr (sizeof(Pixel) == 4) {
        // Eight lookups put together in a vector and stored at once:
        // stores, not loads, bound the plain loop.
        done = host::paletteGroupsOfEight(in, out, n, values_.data());
    }
#endif
    lookupPlain(values_.data(), in + done, n - done, out + done);
}

template class IndexLookup<uint8_t>;
template class IndexLookup<uint32_t>;

} // namespace gdi
