// The table behind the pointer tokens of message parameters (api/pointers.h), kept
// in the window manager's state (UserState); PointerParams.cpp hands the
// tokens out.
#pragma once

#include "platform/os/private.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace user {

struct PointerTable {
    struct Slot {
        const void* pointer = nullptr;
        uint32_t pins = 0; // windows that keep the pointer for their life
        uint16_t generation = 0;
        bool kept = false; // a function's: kept for good

        bool inUse() const { return kept || pins > 0; }
    };

    // Slot 0 is never used, so that no token is 0. The table grows as
    // pointers come, up to its size, then goes round.
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::unordered_map<const void*, uint32_t> tokens;
    uint32_t next = 1;
};

} // namespace user
