// Accelerator tables loaded from resources, and the matching of one key
// message against a table.
#pragma once

#include <vector>

#include "platform/os/types.h"

namespace user {

struct Accelerator {
    BYTE flags = 0; // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT
    WORD key = 0;   // a virtual key with FVIRTKEY, else a character
    WORD command = 0;
};

// Reads the 5-byte entries up to the one marked last; false for a table
// that ends without that mark or is empty.
bool parseAccelerators(const uint8_t* data, size_t size, std::vector<Accelerator>& entries);

// The shift keys held with a key, as TranslateAccelerator compares them.
struct KeyShifts {
    bool shift = false, control = false, alt = false;
};

// The entry that a key message (WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR,
// WM_SYSCHAR) selects, or nullptr.
const Accelerator* matchAccelerator(const std::vector<Accelerator>& entries, UINT message, WPARAM key,
                                    KeyShifts shifts);

// Frees the loaded tables (module shutdown).
void destroyAcceleratorTables();

} // namespace user
