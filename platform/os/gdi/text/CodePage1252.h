// The characters of code page 1252 as Unicode code points, for looking up
// glyphs in fonts whose character maps are Unicode.
#pragma once

#include "platform/os/private.h"

#include <cstdint>

namespace gdi {

uint32_t unicodeOf1252(uint8_t byte);

} // namespace gdi
