// Reading one string out of a string-table block: sixteen strings, each an
// 8-bit length and that many characters. A block that ends early, or a
// string that runs past its end, holds no such string.
#pragma once

#include "platform/os/private.h"

#include <cstdint>
#include <string_view>

namespace kernel {

bool findTableString(const uint8_t* block, uint32_t size, unsigned position, std::string_view& text);

} // namespace kernel
