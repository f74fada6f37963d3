// The instruction sets the row loops of the raster code are built for, and
// which of them the processor has. A loop is written once as a template and
// instantiated under each target attribute; callers take the widest.
#pragma once

#include "platform/os/private.h"

namespace gdi {

enum class RowIsa { Baseline, Avx2, Avx512 };

bool rowIsaAvailable(RowIsa isa);
RowIsa widestRowIsa();

} // namespace gdi

#if defined(__x86_64__)
#define SIXTEEN_ROW_ISAS 1
#define SIXTEEN_AVX2_TARGET __attribute__((target("avx2")))
#define SIXTEEN_AVX512_TARGET __attribute__((target("avx512f,avx512bw,avx512vl")))
#else
#define SIXTEEN_ROW_ISAS 0
#endif
