// The row loops of the ternary raster operations: one loop per operation,
// with the operation's boolean expression worked out at compile time, so
// that nothing but the expression runs per pixel and the compiler can
// vectorise it. Each loop exists for the baseline processor and for AVX2;
// with AVX-512 one instruction (vpternlog, whose table is the operation's)
// does every operation. The widest the processor has is taken.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/raster/RowIsa.h"

#include <cstdint>

namespace gdi {

// d[i] = op(p[i], s[i], d[i]) & mask for 0 <= i < n. T is uint8_t for
// monochrome and palette pixels, uint32_t for true colour; every pixel value
// lies within mask. d must not overlap s or p; s and p must be readable for n
// pixels even where op ignores them (a row of zeros will do).
template <class T> using RopRow = void (*)(T* d, const T* s, const T* p, int n, T mask);

// The loop of op for the widest instruction set the processor has, or for a
// given one that it has (for tests, which hold each to the others).
template <class T> RopRow<T> ropRow(uint8_t op);
template <class T> RopRow<T> ropRow(uint8_t op, RowIsa isa);

} // namespace gdi
