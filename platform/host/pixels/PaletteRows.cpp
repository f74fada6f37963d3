/*
 * Looks up each byte of a row in a table of 32-bit values. palettePixelsToTexture first lets
 * paletteGroupsOfEight convert what it can with AVX2, then carries on from the count it returned,
 * so its own loops serve both the end of a row and processors without AVX2.
 */
#include "platform/host/pixels/PaletteRows.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace host {

namespace {

#if defined(__x86_64__)
// Eight lookups gathered in a vector and stored at once: the plain loop is
// bound by its stores, one per pixel.
__attribute__((target("avx2"))) int eightAtOnce(const uint8_t* in, uint32_t* out, int n, const uint32_t* table) {
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        uint64_t v = 0;
        // memcpy reads from an unaligned address. x86 is little-endian, so in[x] lands in the
        // lowest byte and a shift by 8 * i brings down pixel x + i.
        std::memcpy(&v, in + x, 8);
        __m128i low = _mm_cvtsi32_si128(static_cast<int>(table[v & 0xFF]));
        low = _mm_insert_epi32(low, static_cast<int>(table[(v >> 8) & 0xFF]), 1);
        low = _mm_insert_epi32(low, static_cast<int>(table[(v >> 16) & 0xFF]), 2);
        low = _mm_insert_epi32(low, static_cast<int>(table[(v >> 24) & 0xFF]), 3);
        __m128i high = _mm_cvtsi32_si128(static_cast<int>(table[(v >> 32) & 0xFF]));
        high = _mm_insert_epi32(high, static_cast<int>(table[(v >> 40) & 0xFF]), 1);
        high = _mm_insert_epi32(high, static_cast<int>(table[(v >> 48) & 0xFF]), 2);
        high = _mm_insert_epi32(high, static_cast<int>(table[v >> 56]), 3);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1));
    }
    return x;
}

// Must be asked before eightAtOnce runs, whose instructions fault on a processor without AVX2. The
// static keeps the answer after the first call.
bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

int paletteGroupsOfEight(const uint8_t* in, uint32_t* out, int n, const uint32_t* table) {
#if defined(__x86_64__)
    if (hasAvx2())
        return eightAtOnce(in, out, n, table);
#endif
    (void)in, (void)out, (void)n, (void)table;
    return 0;
}

void palettePixelsToTexture(const uint8_t* in, uint32_t* out, int n, const uint32_t* table) {
    int x = paletteGroupsOfEight(in, out, n, table);
    // With n = 21 the AVX2 path returns 16 and only the last loop runs, for 16 to 20. Without
    // AVX2, x starts at 0 and this loop does 0 to 15 first.
    for (; x + 8 <= n; x += 8) {
        uint64_t eight = 0;
        std::memcpy(&eight, in + x, 8);
        for (int i = 0; i < 8; ++i)
            out[x + i] = table[(eight >> (8 * i)) & 0xFF];
    }
    for (; x < n; ++x)
        out[x] = table[in[x]];
}

} // namespace host
