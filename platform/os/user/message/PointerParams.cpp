// The pointer table behind user::paramFromPointer.
//
// A token is (generation << 20) | slot, always positive and never 0. Slots
// are handed out round the table; when a slot is reused its generation
// changes, so an old token of that slot unpacks to nullptr rather than to
// someone else's pointer. Slots of functions are kept: the round skips them.
#include "platform/os/user/user.h"

#include <unordered_map>
#include <vector>

namespace user {

namespace {
constexpr uint32_t slotBits = 20;
constexpr uint32_t slotCount = 1u << slotBits;
constexpr uint32_t generationMask = 0x7FF;

struct Slot {
    const void* pointer = nullptr;
    uint32_t generation = 0;
    bool kept = false;
};

struct PointerTable {
    // Slot 0 is never used, so that no token is 0. The table grows as
    // pointers come, up to slotCount, then goes round.
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::unordered_map<const void*, uint32_t> tokens;
    uint32_t next = 1;
};

PointerTable& table() {
    static PointerTable t;
    return t;
}

// The slot for a new pointer, or 0 when every slot is kept.
uint32_t freeSlot(PointerTable& t) {
    if (t.slots.size() < slotCount) {
        t.slots.emplace_back();
        return uint32_t(t.slots.size() - 1);
    }
    for (uint32_t tries = 1; tries < slotCount; ++tries) {
        uint32_t index = t.next;
        t.next = t.next + 1 == slotCount ? 1 : t.next + 1;
        if (!t.slots[index].kept)
            return index;
    }
    return 0;
}

LPARAM tokenFor(const void* pointer, bool keep) {
    if (!pointer)
        return 0;
    PointerTable& t = table();
    if (auto found = t.tokens.find(pointer); found != t.tokens.end()) {
        t.slots[found->second & (slotCount - 1)].kept |= keep;
        return LPARAM(found->second);
    }
    uint32_t index = freeSlot(t);
    if (!index)
        return 0;
    Slot& slot = t.slots[index];
    if (slot.pointer)
        t.tokens.erase(slot.pointer);
    slot.pointer = pointer;
    slot.kept = keep;
    slot.generation = (slot.generation + 1) & generationMask;
    uint32_t token = (slot.generation << slotBits) | index;
    t.tokens[pointer] = token;
    return LPARAM(token);
}
} // namespace

LPARAM paramFromPointer(const void* pointer) { return tokenFor(pointer, false); }

LPARAM paramFromCode(const void* function) { return tokenFor(function, true); }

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
