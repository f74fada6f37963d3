#include "platform/os/gdi/raster/RopRows.h"

#include <array>
#include <cstddef>
#include <utility>

#if SIXTEEN_ROW_ISAS
#include <immintrin.h>
#endif

namespace gdi {

namespace {

// A function of two bits a, b as its four-entry table at bit (a << 1) | b.
template <unsigned Table, class T> inline T two(T a, T b) {
    if constexpr (Table == 0x0)
        return 0;
    else if constexpr (Table == 0x1)
        return static_cast<T>(~(a | b));
    else if constexpr (Table == 0x2)
        return static_cast<T>(~a & b);
    else if constexpr (Table == 0x3)
        return static_cast<T>(~a);
    else if constexpr (Table == 0x4)
        return static_cast<T>(a & ~b);
    else if constexpr (Table == 0x5)
        return static_cast<T>(~b);
    else if constexpr (Table == 0x6)
        return static_cast<T>(a ^ b);
    else if constexpr (Table == 0x7)
        return static_cast<T>(~(a & b));
    else if constexpr (Table == 0x8)
        return static_cast<T>(a & b);
    else if constexpr (Table == 0x9)
        return static_cast<T>(~(a ^ b));
    else if constexpr (Table == 0xA)
        return b;
    else if constexpr (Table == 0xB)
        return static_cast<T>(~a | b);
    else if constexpr (Table == 0xC)
        return a;
    else if constexpr (Table == 0xD)
        return static_cast<T>(a | ~b);
    else if constexpr (Table == 0xE)
        return static_cast<T>(a | b);
    else
        return static_cast<T>(~0u);
}

// Operations per pixel of a two-bit function (constants and plain operands
// are free; x86 has and-not).
constexpr int twoCost(unsigned table) {
    switch (table) {
    case 0x0:
    case 0xA:
    case 0xC:
    case 0xF:
        return 0;
    case 0x1:
    case 0x7:
    case 0x9:
    case 0xB:
    case 0xD:
        return 2;
    default:
        return 1;
    }
}

// A three-bit function f(x, y, z) (table at bit (x << 2) | (y << 1) | z)
// split on x: x ? high(y, z) : low(y, z), put together as cheaply as the
// two halves allow.
constexpr int splitCost(unsigned table) {
    const unsigned high = table >> 4, low = table & 15;
    if (high == low)
        return twoCost(high);
    if (low == 0 || high == 0 || high == 15 || (high ^ low) == 15)
        return twoCost(high == 0 || high == 15 || (high ^ low) == 15 ? low : high) + 1;
    if (low == 15)
        return twoCost(high) + 2;
    return twoCost(high) + twoCost(low) + 3;
}

template <unsigned Table, class T> inline T split(T x, T y, T z) {
    constexpr unsigned high = Table >> 4, low = Table & 15;
    if constexpr (high == low)
        return two<high>(y, z);
    else if constexpr (low == 0)
        return static_cast<T>(x & two<high>(y, z));
    else if constexpr (high == 0)
        return static_cast<T>(~x & two<low>(y, z));
    else if constexpr (high == 15)
        return static_cast<T>(x | two<low>(y, z));
    else if constexpr ((high ^ low) == 15)
        return static_cast<T>(x ^ two<low>(y, z));
    else if constexpr (low == 15)
        return static_cast<T>(~x | two<high>(y, z));
    else {
        const T f0 = two<low>(y, z);
        return static_cast<T>(f0 ^ ((f0 ^ two<high>(y, z)) & x));
    }
}

// The operation's table with its operands reordered: first is the operand
// split on (0 pattern, 1 source, 2 destination), the other two follow in
// their order.
constexpr unsigned reordered(unsigned op, int first) {
    unsigned out = 0;
    for (unsigned i = 0; i < 8; ++i) {
        unsigned x = (i >> 2) & 1, y = (i >> 1) & 1, z = i & 1;
        unsigned p = first == 0 ? x : y, s = first == 1 ? x : first == 0 ? y : z, d = first == 2 ? x : z;
        if (op & (1u << ((p << 2) | (s << 1) | d)))
            out |= 1u << i;
    }
    return out;
}

// The operand whose split gives the fewest operations.
constexpr int cheapestSplit(unsigned op) {
    int best = 0;
    for (int first = 1; first < 3; ++first)
        if (splitCost(reordered(op, first)) < splitCost(reordered(op, best)))
            best = first;
    return best;
}

// The operation on whole pixels. Every operand is zero outside mask, so the
// result is too unless the operation turns three zeros into a one.
template <unsigned Op, class T> inline T combine(T p, T s, T d, T mask) {
    constexpr int first = cheapestSplit(Op);
    constexpr unsigned table = reordered(Op, first);
    T r;
    if constexpr (first == 0)
        r = split<table>(p, s, d);
    else if constexpr (first == 1)
        r = split<table>(s, p, d);
    else
        r = split<table>(d, p, s);
    if constexpr ((Op & 1) != 0)
        r = static_cast<T>(r & mask);
    return r;
}

template <class T, unsigned Op>
void rowBaseline(T* __restrict d, const T* __restrict s, const T* __restrict p, int n, T mask) {
    for (int i = 0; i < n; ++i)
        d[i] = combine<Op>(p[i], s[i], d[i], mask);
}

#if SIXTEEN_ROW_ISAS
// The same loop; only the instruction set differs.
template <class T, unsigned Op>
SIXTEEN_AVX2_TARGET void rowAvx2(T* __restrict d, const T* __restrict s, const T* __restrict p, int n, T mask) {
    for (int i = 0; i < n; ++i)
        d[i] = combine<Op>(p[i], s[i], d[i], mask);
}

template <unsigned Op> SIXTEEN_AVX512_TARGET inline __m512i ternary(__m512i p, __m512i s, __m512i d, __m512i mask) {
    __m512i r = _mm512_ternarylogic_epi32(p, s, d, Op);
    if constexpr ((Op & 1) != 0)
        r = _mm512_and_si512(r, mask);
    return r;
}

// vpternlog's table is indexed as the operation's, (a << 2) | (b << 1) | c
// with a the pattern, b the source and c the destination. Operands the
// operation ignores are not loaded; the row's end is written under a mask.
template <class T, unsigned Op>
SIXTEEN_AVX512_TARGET void rowAvx512(T* __restrict d, const T* __restrict s, const T* __restrict p, int n, T mask) {
    constexpr int Lanes = 64 / static_cast<int>(sizeof(T));
    constexpr bool readsP = ((Op >> 4) & 0x0F) != (Op & 0x0F);
    constexpr bool readsS = ((Op >> 2) & 0x33) != (Op & 0x33);
    constexpr bool readsD = ((Op >> 1) & 0x55) != (Op & 0x55);
    const __m512i m =
        sizeof(T) == 4 ? _mm512_set1_epi32(static_cast<int>(mask)) : _mm512_set1_epi8(static_cast<char>(mask));
    const __m512i zero = _mm512_setzero_si512();
    int i = 0;
    for (; i + Lanes <= n; i += Lanes) {
        const __m512i vp = readsP ? _mm512_loadu_si512(p + i) : zero;
        const __m512i vs = readsS ? _mm512_loadu_si512(s + i) : zero;
        const __m512i vd = readsD ? _mm512_loadu_si512(d + i) : zero;
        _mm512_storeu_si512(d + i, ternary<Op>(vp, vs, vd, m));
    }
    if (i == n)
        return;
    const int left = n - i;
    if constexpr (sizeof(T) == 4) {
        const __mmask16 k = static_cast<__mmask16>((1u << left) - 1);
        const __m512i vp = readsP ? _mm512_maskz_loadu_epi32(k, p + i) : zero;
        const __m512i vs = readsS ? _mm512_maskz_loadu_epi32(k, s + i) : zero;
        const __m512i vd = readsD ? _mm512_maskz_loadu_epi32(k, d + i) : zero;
        _mm512_mask_storeu_epi32(d + i, k, ternary<Op>(vp, vs, vd, m));
    } else {
        const __mmask64 k = (uint64_t{1} << left) - 1;
        const __m512i vp = readsP ? _mm512_maskz_loadu_epi8(k, p + i) : zero;
        const __m512i vs = readsS ? _mm512_maskz_loadu_epi8(k, s + i) : zero;
        const __m512i vd = readsD ? _mm512_maskz_loadu_epi8(k, d + i) : zero;
        _mm512_mask_storeu_epi8(d + i, k, ternary<Op>(vp, vs, vd, m));
    }
}
#endif

template <class T> using Table = std::array<RopRow<T>, 256>;

template <class T, std::size_t... Ops> constexpr Table<T> baselineTable(std::index_sequence<Ops...>) {
    return {&rowBaseline<T, Ops>...};
}
#if SIXTEEN_ROW_ISAS
template <class T, std::size_t... Ops> constexpr Table<T> avx2Table(std::index_sequence<Ops...>) {
    return {&rowAvx2<T, Ops>...};
}
template <class T, std::size_t... Ops> constexpr Table<T> avx512Table(std::index_sequence<Ops...>) {
    return {&rowAvx512<T, Ops>...};
}
#endif

template <class T> const Table<T>& tableFor(RowIsa isa) {
    static constexpr Table<T> baseline = baselineTable<T>(std::make_index_sequence<256>());
#if SIXTEEN_ROW_ISAS
    static constexpr Table<T> avx2 = avx2Table<T>(std::make_index_sequence<256>());
    static constexpr Table<T> avx512 = avx512Table<T>(std::make_index_sequence<256>());
    if (isa == RowIsa::Avx512)
        return avx512;
    if (isa == RowIsa::Avx2)
        return avx2;
#endif
    return baseline;
}

} // namespace

template <class T> RopRow<T> ropRow(uint8_t op) { return tableFor<T>(widestRowIsa())[op]; }

template <class T> RopRow<T> ropRow(uint8_t op, RowIsa isa) {
    return tableFor<T>(rowIsaAvailable(isa) ? isa : RowIsa::Baseline)[op];
}

template RopRow<uint8_t> ropRow<uint8_t>(uint8_t);
template RopRow<uint32_t> ropRow<uint32_t>(uint8_t);
template RopRow<uint8_t> ropRow<uint8_t>(uint8_t, RowIsa);
template RopRow<uint32_t> ropRow<uint32_t>(uint8_t, RowIsa);

} // namespace gdi
