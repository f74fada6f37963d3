// Counts handed to the platform's API. Its INT parameters are 16 bits, so a
// buffer size or length that the framework holds as a host int goes in
// clamped to 0..kMaxApiCount, never wrapped to a negative count.
#pragma once

#include "platform/os/types.h"

#include <algorithm>

namespace afx {

constexpr int kMaxApiCount = 0x7FFF;

inline INT apiCount(int count) { return (INT)std::clamp(count, 0, kMaxApiCount); }

} // namespace afx
