// Writing a glyph's ink: the text colour wherever the glyph's bit masks have
// a set bit, over a clipped piece of the glyph. With AVX-512 each run of
// eight (true colour) or sixty-four (8-bit) columns of a row is one masked
// store; elsewhere each set bit in turn (AVX2's masked store is slower than
// that on some processors). The stores are no wider than a glyph mostly is,
// so that they touch no more memory than its pixels do.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/raster/RowIsa.h"

#include <cstddef>
#include <cstdint>

namespace gdi {

template <class T> struct InkPiece {
    T* row;              // the surface pixel under the piece's top-left corner
    ptrdiff_t pitch;     // bytes from one surface row to the next
    const uint64_t* ink; // the glyph's masks from the piece's first row on
    int inkWords;        // words per glyph row
    int rows;
    int first, end; // the glyph's columns [first, end) that the piece covers
};

template <class T> using InkLoop = void (*)(const InkPiece<T>& piece, T value);

// The loop for the widest instruction set the processor has, or for a given
// one (for tests).
template <class T> InkLoop<T> inkLoop();
template <class T> InkLoop<T> inkLoop(RowIsa isa);

} // namespace gdi
