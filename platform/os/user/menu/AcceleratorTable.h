// Accelerator tables loaded from resources, and the matching of one key
// message against a table.
#pragma once

#include "platform/os/private.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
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

// The loaded tables of the window manager's state (UserState). Loading a
// table again gives the same handle, as for any resource; the tables go
// with the state.
struct AcceleratorTables {
    std::map<std::pair<HINSTANCE, std::string>, HACCEL> loaded;
    std::map<HACCEL, std::unique_ptr<std::vector<Accelerator>>> tables;

    AcceleratorTables() = default;
    ~AcceleratorTables();
    AcceleratorTables(const AcceleratorTables&) = delete;
    AcceleratorTables& operator=(const AcceleratorTables&) = delete;
};

} // namespace user
