// The kernel's handle interface over the shared table.
#include "platform/os/kernel/internal.h"
#include "platform/os/kernel/startup/KernelState.h"

namespace kernel {

// The table is fetched anew on each call: shutdown() destroys the state object and startup() makes
// another, so a kept reference would dangle.
static HandleTable& handleTable() { return kernelState().handles; }

HANDLE allocHandle(HandleKind kind, void* object) { return handleTable().allocate(kind, object); }

void* handleObject(HANDLE handle, HandleKind kind) { return handleTable().object(handle, kind); }

bool setHandleObject(HANDLE handle, HandleKind kind, void* object) {
    return handleTable().setObject(handle, kind, object);
}

bool freeHandle(HANDLE handle, HandleKind kind) { return handleTable().release(handle, kind); }

HandleKind handleKind(HANDLE handle) { return handleTable().kindOf(handle); }

// handleKind() answers None for a dead value, so without the first test a dead handle would pass
// as a handle of kind None.
bool isHandle(HANDLE handle, HandleKind kind) { return kind != HandleKind::None && handleKind(handle) == kind; }

void setSystemHandle(HANDLE handle, bool keptBySystem) { handleTable().setSystem(handle, keptBySystem); }

bool isSystemHandle(HANDLE handle) { return handleTable().isSystem(handle); }

uint32_t liveHandleCount(HandleKind kind, bool includeSystem) { return handleTable().liveCount(kind, includeSystem); }

std::vector<HandleCount> liveHandleCounts() {
    std::vector<HandleCount> counts;
    // Starts at 1 to leave out None. Kinds with no live handles still get an entry with count 0,
    // and a kind added before Count is included by itself.
    for (size_t i = 1; i < static_cast<size_t>(HandleKind::Count); ++i) {
        auto kind = static_cast<HandleKind>(i);
        counts.push_back({handleKindName(kind), liveHandleCount(kind, false)});
    }
    return counts;
}

} // namespace kernel
