// One 16-bit value space shared by every kind of handle.
//
// Each value indexes a slot that records the kind and the owner's object, so
// a lookup is one bounds check and one comparison. Freed values queue up
// behind the values never used yet, so that a stale handle stays invalid for
// as long as the space allows instead of naming the next object at once.
#pragma once

#include "platform/os/private.h"

#include "platform/os/kernel/handles/HandleKind.h"
#include "platform/os/types.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace kernel {

class HandleTable {
public:
    // Values the platform passes where a handle goes, with a meaning of their
    // own, are never given out, so that they never name a live object:
    // - below 0x100: 0 (HWND_TOP, HWND_DESKTOP, no object), HWND_BOTTOM 1, a
    //   class background of COLOR_WINDOW + 1, the region kinds that
    //   SelectObject answers for a region, the error numbers below 32 that
    //   stand where an instance handle would;
    // - 0xFFFF, the handle -1: HWND_BROADCAST and HWND_TOPMOST;
    // - 0xFFFE, the handle -2: HWND_NOTOPMOST.
    static constexpr uint32_t firstValue = 0x100;
    static constexpr uint32_t lastValue = 0xFFFD;
    static constexpr uint32_t valueCount = lastValue - firstValue + 1;

    HANDLE allocate(HandleKind kind, void* object);
    bool release(HANDLE handle, HandleKind kind);

    void* object(HANDLE handle, HandleKind kind) const;
    bool setObject(HANDLE handle, HandleKind kind, void* object);
    HandleKind kindOf(HANDLE handle) const;

    void setSystem(HANDLE handle, bool keptBySystem);
    bool isSystem(HANDLE handle) const;

    uint32_t liveCount(HandleKind kind, bool includeSystem) const;

private:
    struct Slot {
        void* object = nullptr;
        HandleKind kind = HandleKind::None;
        bool system = false;
    };

    const Slot* liveSlot(HANDLE handle) const;
    Slot* liveSlot(HANDLE handle);
    static size_t indexOf(HandleKind kind) { return static_cast<size_t>(kind); }

    std::vector<Slot> slots_; // indexed by handle value; grows as fresh values are given out
    std::deque<HANDLE> freed_;
    uint32_t nextFresh_ = firstValue;
    std::array<uint32_t, static_cast<size_t>(HandleKind::Count)> live_{};
    std::array<uint32_t, static_cast<size_t>(HandleKind::Count)> system_{};
};

} // namespace kernel
