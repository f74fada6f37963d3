// The pointer table behind user::paramFromPointer.
//
// A token is (generation << 20) | slot, always positive and never 0. Slots
// are handed out round the table; when a slot is reused its generation
// changes, so an old token of that slot unpacks to nullptr rather than to
// someone else's pointer.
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
};

struct PointerTable {
    std::vector<Slot> slots;
    std::unordered_map<const void*, uint32_t> tokens;
    uint32_t next = 1;
};

PointerTable& table() {
    static PointerTable t;
    return t;
}
} // namespace

LPARAM paramFromPointer(const void* pointer) {
    if (!pointer)
        return 0;
    PointerTable& t = table();
    auto found = t.tokens.find(pointer);
    if (found != t.tokens.end())
        return LPARAM(found->second);
    if (t.slots.empty())
        t.slots.resize(slotCount);
    uint32_t index = t.next;
    t.next = t.next + 1 == slotCount ? 1 : t.next + 1;
    Slot& slot = t.slots[index];
    if (slot.pointer)
        t.tokens.erase(slot.pointer);
    slot.pointer = pointer;
    slot.generation = (slot.generation + 1) & generationMask;
    uint32_t token = (slot.generation << slotBits) | index;
    t.tokens[pointer] = token;
    return LPARAM(token);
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
