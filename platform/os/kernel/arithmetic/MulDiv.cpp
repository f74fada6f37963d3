// MulDiv with the platform's rounding and its -1 for results that do not fit.
#include "platform/os/api/kernel.h"

INT MulDiv(INT a, INT b, INT c) {
    if (c == 0)
        return -1;
    int32_t product = static_cast<int32_t>(a) * static_cast<int32_t>(b);
    // Round half away from zero on the magnitudes, then put the sign back.
    int64_t numerator = product < 0 ? -static_cast<int64_t>(product) : product;
    int64_t denominator = c < 0 ? -static_cast<int64_t>(c) : c;
    int64_t quotient = (numerator + denominator / 2) / denominator;
    if ((product < 0) != (c < 0))
        quotient = -quotient;
    if (quotient < INT16_MIN || quotient > INT16_MAX)
        return -1;
    return static_cast<INT>(quotient);
}
