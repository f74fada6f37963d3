// How many bytes a pointer that a program hands over may be read through.
//
// Packed bitmaps, colour tables and palettes reach the graphics calls as bare
// pointers, but almost always into a global memory block (a file read into
// memory, a resource, the clipboard's data): the block's end bounds every
// read, whatever a header inside it claims. Memory that is no block's (a
// program's own structure) has no known end, and its header is the only
// measure.
#pragma once

#include "platform/os/private.h"

#include <cstddef>
#include <cstdint>

namespace gdi {

constexpr size_t UnknownExtent = SIZE_MAX;

// The bytes from pointer to the end of its block, UnknownExtent outside any
// block. A pointer just past the end of the block that sibling points into
// (bits right behind a header with nothing after it) has 0 bytes.
size_t blockBytesFrom(const void* pointer, const void* sibling = nullptr);

} // namespace gdi
