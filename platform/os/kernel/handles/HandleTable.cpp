/*
 * Gives out handle values and keeps a slot for each, holding its kind, the caller's object pointer
 * and a system mark. Lookups pass through liveSlot(), which rejects 0, values beyond the vector
 * and free slots; methods given a kind then compare it. live_ and system_ count slots per kind,
 * and system_ counts a subset of live_, so allocate(), release() and setSystem() must keep both in
 * step with the slots.
 */
#include "platform/os/kernel/handles/HandleTable.h"

namespace kernel {

// Also guards the counter arrays, which have exactly Count entries.
static bool isUsableKind(HandleKind kind) {
    return kind != HandleKind::None && static_cast<size_t>(kind) < static_cast<size_t>(HandleKind::Count);
}

HANDLE HandleTable::allocate(HandleKind kind, void* object) {
    if (!isUsableKind(kind))
        return 0;
    HANDLE value = 0;
    // Freed values are touched only once all 65278 fresh ones have been given out, and then the
    // longest-freed goes first.
    if (nextFresh_ <= lastValue) {
        value = static_cast<HANDLE>(nextFresh_++);
        // The first value, 0x100, grows the vector to 0x101 slots. Those below it stay
        // HandleKind::None, so liveSlot() refuses them.
        if (slots_.size() <= value)
            slots_.resize(value + 1);
    } else if (!freed_.empty()) {
        value = freed_.front();
        freed_.pop_front();
    } else {
        return 0;
    }
    slots_[value] = Slot{object, kind, false};
    ++live_[indexOf(kind)];
    return value;
}

bool HandleTable::release(HANDLE handle, HandleKind kind) {
    Slot* slot = liveSlot(handle);
    if (!slot || slot->kind != kind)
        return false;
    // The counters are adjusted before the slot is cleared, because its system mark is still
    // needed.
    --live_[indexOf(kind)];
    if (slot->system)
        --system_[indexOf(kind)];
    *slot = Slot{};
    freed_.push_back(handle);
    return true;
}

const HandleTable::Slot* HandleTable::liveSlot(HANDLE handle) const {
    if (handle == 0 || handle >= slots_.size())
        return nullptr;
    const Slot& slot = slots_[handle];
    return slot.kind == HandleKind::None ? nullptr : &slot;
}

HandleTable::Slot* HandleTable::liveSlot(HANDLE handle) {
    return const_cast<Slot*>(static_cast<const HandleTable*>(this)->liveSlot(handle));
}

void* HandleTable::object(HANDLE handle, HandleKind kind) const {
    const Slot* slot = liveSlot(handle);
    return slot && slot->kind == kind ? slot->object : nullptr;
}

bool HandleTable::setObject(HANDLE handle, HandleKind kind, void* object) {
    Slot* slot = liveSlot(handle);
    if (!slot || slot->kind != kind)
        return false;
    slot->object = object;
    return true;
}

HandleKind HandleTable::kindOf(HANDLE handle) const {
    const Slot* slot = liveSlot(handle);
    return slot ? slot->kind : HandleKind::None;
}

void HandleTable::setSystem(HANDLE handle, bool keptBySystem) {
    Slot* slot = liveSlot(handle);
    // Setting the same mark twice must not count the handle twice in system_.
    if (!slot || slot->system == keptBySystem)
        return;
    slot->system = keptBySystem;
    if (keptBySystem)
        ++system_[indexOf(slot->kind)];
    else
        --system_[indexOf(slot->kind)];
}

bool HandleTable::isSystem(HANDLE handle) const {
    const Slot* slot = liveSlot(handle);
    return slot && slot->system;
}

uint32_t HandleTable::liveCount(HandleKind kind, bool includeSystem) const {
    if (!isUsableKind(kind))
        return 0;
    uint32_t count = live_[indexOf(kind)];
    return includeSystem ? count : count - system_[indexOf(kind)];
}

} // namespace kernel
