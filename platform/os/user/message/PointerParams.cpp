// The pointer table behind user::paramFromPointer.
//
// A token is (generation << 20) | slot, always positive and never 0. Slots
// are handed out round the table; when a slot is reused its generation
// changes, so an old token of that slot unpacks to nullptr rather than to
// someone else's pointer. Slots of functions are kept, and slots pinned to a
// window are kept until the window goes: the round skips both.
#include "platform/os/user/message/PointerTable.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

namespace {
constexpr uint32_t slotBits = 20;
constexpr uint32_t slotCount = 1u << slotBits;
constexpr uint32_t generationMask = 0x7FF;

using Slot = PointerTable::Slot;

PointerTable& table() { return userState().pointers; }

// The slot for a new pointer, or 0 when every slot is kept.
uint32_t freeSlot(PointerTable& t) {
    if (t.slots.size() < slotCount) {
        t.slots.emplace_back();
        return uint32_t(t.slots.size() - 1);
    }
    for (uint32_t tries = 1; tries < slotCount; ++tries) {
        uint32_t index = t.next;
        t.next = t.next + 1 == slotCount ? 1 : t.next + 1;
        if (!t.slots[index].inUse())
            return index;
    }
    return 0;
}

enum class Hold { None, Keep, Pin };

LPARAM tokenFor(const void* pointer, Hold hold) {
    if (!pointer)
        return 0;
    PointerTable& t = table();
    uint32_t token;
    if (auto found = t.tokens.find(pointer); found != t.tokens.end()) {
        token = found->second;
    } else {
        uint32_t index = freeSlot(t);
        if (!index)
            return 0;
        Slot& slot = t.slots[index];
        if (slot.pointer)
            t.tokens.erase(slot.pointer);
        slot.pointer = pointer;
        slot.kept = false;
        slot.generation = uint16_t((slot.generation + 1) & generationMask);
        token = (uint32_t(slot.generation) << slotBits) | index;
        t.tokens[pointer] = token;
    }
    Slot& slot = t.slots[token & (slotCount - 1)];
    if (hold == Hold::Keep)
        slot.kept = true;
    else if (hold == Hold::Pin)
        ++slot.pins;
    return LPARAM(token);
}

// A window that pinned the token has gone; the last one takes the pointer
// out of the table, unless it is a function's.
void unpin(uint32_t token) {
    PointerTable& t = table();
    uint32_t index = token & (slotCount - 1);
    if (index == 0 || index >= t.slots.size())
        return;
    Slot& slot = t.slots[index];
    if (slot.generation != token >> slotBits || slot.pins == 0 || --slot.pins > 0 || slot.kept)
        return;
    t.tokens.erase(slot.pointer);
    slot.pointer = nullptr;
}

// The tokens a window pinned, given back when it goes.
struct PinnedTokens {
    std::vector<uint32_t> tokens;
    PinnedTokens() = default;
    ~PinnedTokens() {
        for (uint32_t token : tokens)
            unpin(token);
    }
    PinnedTokens(const PinnedTokens&) = delete;
    PinnedTokens& operator=(const PinnedTokens&) = delete;
};
} // namespace

LPARAM paramFromPointer(const void* pointer) { return tokenFor(pointer, Hold::None); }

LPARAM paramFromCode(const void* function) { return tokenFor(function, Hold::Keep); }

LPARAM paramPinnedToWindow(HWND hwnd, const void* pointer) {
    PinnedTokens* pinned = pointer ? windowState<PinnedTokens>(hwnd) : nullptr;
    if (!pinned)
        return 0;
    LPARAM token = tokenFor(pointer, Hold::Pin);
    if (token)
        pinned->tokens.push_back(uint32_t(token));
    return token;
}

void* pointerFromParam(LPARAM param) {
    uint32_t token = uint32_t(param);
    uint32_t index = token & (slotCount - 1);
    uint32_t generation = token >> slotBits;
    PointerTable& t = table();
    if (token == 0 || index == 0 || generation > generationMask || index >= t.slots.size())
        return nullptr;
    const Slot& slot = t.slots[index];
    if (slot.generation != generation)
        return nullptr;
    return const_cast<void*>(slot.pointer);
}

} // namespace user
