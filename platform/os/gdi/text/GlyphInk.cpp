/*
 * Stores one pixel value at each set bit of a clipped run of mask rows, by a plain loop or an
 * AVX-512 one that writes the same pixels. A caller takes a function pointer from inkLoop and
 * hands it an InkPiece. Both loops step through surface rows and mask rows together, with a short
 * path when a glyph row is one word; wider rows are cut word by word with inkWord. Neither loop
 * clips against the surface, so the piece must already lie inside it.
 */
#include "platform/os/gdi/text/GlyphInk.h"

#include <bit>

#if SIXTEEN_ROW_ISAS
#include <immintrin.h>
#endif

namespace gdi {

namespace {

// Mask word w of a glyph row, cut to the columns [first, end) and shifted
// so that bit 0 is the word's first column inside them, at offset columns
// from first.
struct InkWord {
    int offset;
    int length;
    uint64_t bits;
};

// For first 70 and end 130, word 1 gives offset 0, length 58 and its bits shifted down by 6; word
// 2 gives offset 58 and length 2. The word must overlap the range, or the length is not positive.
inline InkWord inkWord(const uint64_t* words, int w, int first, int end) {
    const int from = w * 64 < first ? first : w * 64;
    const int to = end < w * 64 + 64 ? end : w * 64 + 64;
    uint64_t bits = words[w] >> (from - w * 64);
    // A shift by 64 is undefined, so a full word skips the mask, which it does not need.
    if (to - from < 64)
        bits &= (uint64_t{1} << (to - from)) - 1;
    return {from - first, to - from, bits};
}

template <class T> T* pieceRow(const InkPiece<T>& piece, int row) {
    return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(piece.row) + piece.pitch * row);
}

template <class T> const uint64_t* inkRow(const InkPiece<T>& piece, int row) {
    return piece.ink + static_cast<size_t>(row) * piece.inkWords;
}

// The set bits in turn: the work follows the ink.
template <class T> inline void storeInkBaseline(T* d, uint64_t bits, int n, T value) {
    if (n < 64)
        bits &= (uint64_t{1} << n) - 1;
    // Each round stores at the lowest set bit, then clears it: 0b1010 writes d[1], then d[3].
    for (; bits; bits &= bits - 1)
        d[std::countr_zero(bits)] = value;
}

template <class T> void inkBaseline(const InkPiece<T>& piece, T value) {
    // Rows are stepped through a byte pointer because pitch counts bytes, whatever the size of T.
    auto* row = reinterpret_cast<uint8_t*>(piece.row);
    const uint64_t* ink = piece.ink;
    const ptrdiff_t pitch = piece.pitch;
    const int rows = piece.rows, words = piece.inkWords, first = piece.first, end = piece.end;
    if (words == 1) {
        for (int r = 0; r < rows; ++r, row += pitch)
            storeInkBaseline(reinterpret_cast<T*>(row), ink[r] >> first, end - first, value);
        return;
    }
    for (int r = 0; r < rows; ++r, row += pitch)
        for (int w = first / 64; w * 64 < end; ++w) {
            const InkWord word = inkWord(ink + static_cast<size_t>(r) * words, w, first, end);
            storeInkBaseline(reinterpret_cast<T*>(row) + word.offset, word.bits, word.length, value);
        }
}

#if SIXTEEN_ROW_ISAS
// Uses AVX-512 instructions, so it may run only where rowIsaAvailable agrees; inkLoop asks before
// handing out its address.
template <class T> SIXTEEN_AVX512_TARGET void inkAvx512(const InkPiece<T>& piece, T value) {
    // Eight true-colour pixels or sixty-four 8-bit ones per store.
    const __m256i v8 = _mm256_set1_epi32(static_cast<int>(value));
    const __m512i v = _mm512_set1_epi8(static_cast<char>(value));
    auto* row = reinterpret_cast<uint8_t*>(piece.row);
    const uint64_t* ink = piece.ink;
    const ptrdiff_t pitch = piece.pitch;
    const int rows = piece.rows, words = piece.inkWords, first = piece.first, end = piece.end;
    if (words == 1) {
        // A glyph of up to 64 columns, which text is made of.
        const uint64_t keep = end - first < 64 ? (uint64_t{1} << (end - first)) - 1 : ~uint64_t{0};
        for (int r = 0; r < rows; ++r, row += pitch) {
            uint64_t bits = (ink[r] >> first) & keep;
            T* d = reinterpret_cast<T*>(row);
            if constexpr (sizeof(T) == 4) {
                // The low eight bits pick this store's pixels. Bits 0x10001 take three stores, the
                // middle one with an empty mask that changes nothing.
                for (; bits; d += 8, bits >>= 8)
                    _mm256_mask_storeu_epi32(d, static_cast<__mmask8>(bits), v8);
            } else {
                // Columns with a clear mask bit are neither written nor able to fault, so the
                // store may reach past the row's end.
                _mm512_mask_storeu_epi8(d, bits, v);
            }
        }
        return;
    }
    for (int r = 0; r < rows; ++r, row += pitch)
        for (int w = first / 64; w * 64 < end; ++w) {
            const InkWord word = inkWord(ink + static_cast<size_t>(r) * words, w, first, end);
            T* d = reinterpret_cast<T*>(row) + word.offset;
            if constexpr (sizeof(T) == 4) {
                for (uint64_t bits = word.bits; bits; d += 8, bits >>= 8)
                    _mm256_mask_storeu_epi32(d, static_cast<__mmask8>(bits), v8);
            } else {
                _mm512_mask_storeu_epi8(d, word.bits, v);
            }
        }
}
#endif

} // namespace

template <class T> InkLoop<T> inkLoop(RowIsa isa) {
#if SIXTEEN_ROW_ISAS
    if (isa == RowIsa::Avx512 && rowIsaAvailable(isa))
        return &inkAvx512<T>;
#endif
    (void)isa;
    return &inkBaseline<T>;
}

template <class T> InkLoop<T> inkLoop() {
    static const InkLoop<T> widest = inkLoop<T>(widestRowIsa());
    return widest;
}

// The templates are defined in this source file, so a further pixel type needs its own
// instantiations here to link.
template InkLoop<uint8_t> inkLoop<uint8_t>();
template InkLoop<uint32_t> inkLoop<uint32_t>();
template InkLoop<uint8_t> inkLoop<uint8_t>(RowIsa);
template InkLoop<uint32_t> inkLoop<uint32_t>(RowIsa);

} // namespace gdi
