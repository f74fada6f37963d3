// How many bytes may be read at an address that a program hands over
// without a length (the indirect forms of CreateDialog and LoadMenu).
#pragma once

#include "platform/os/private.h"

#include <cstddef>
#include <cstdint>

namespace user {

// The bytes from p to the end of the global memory block (or loaded
// resource) that holds p; false when p lies in no block, so the caller
// refuses the template rather than read an unknown length.
bool bytesToEndOfBlock(const void* p, size_t& size);

} // namespace user
