/*
 * Asks the processor at run time which instruction sets the row loops may use. The widest is
 * worked out on the first call and kept; a build without the x86-64 targets reports the baseline
 * alone.
 */
#include "platform/os/gdi/raster/RowIsa.h"

namespace gdi {

bool rowIsaAvailable(RowIsa isa) {
    switch (isa) {
    case RowIsa::Baseline:
        return true;
#if SIXTEEN_ROW_ISAS
    case RowIsa::Avx2:
        return __builtin_cpu_supports("avx2");
    case RowIsa::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl");
#endif
    default:
        return false;
    }
}

RowIsa widestRowIsa() {
    static const RowIsa widest = rowIsaAvailable(RowIsa::Avx512) ? RowIsa::Avx512
                                 : rowIsaAvailable(RowIsa::Avx2) ? RowIsa::Avx2
                                                                 : RowIsa::Baseline;
    return widest;
}

} // namespace gdi
