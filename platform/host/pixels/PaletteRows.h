// Rows of 8-bit palette pixels as the window texture's 32-bit pixels,
// through a table of the 256 ready values.
#pragma once

#include <cstdint>

namespace host {

void palettePixelsToTexture(const uint8_t* in, uint32_t* out, int n, const uint32_t* table);

// As many whole groups of eight of those pixels as the processor converts
// with one store each (none without AVX2): the count done, a multiple of 8.
int paletteGroupsOfEight(const uint8_t* in, uint32_t* out, int n, const uint32_t* table);

} // namespace host
