// The platform's global memory functions over the kernel's heap.
#include "platform/os/kernel/internal.h"
#include "platform/os/kernel/startup/KernelState.h"

namespace {

// Carries the platform's global memory calls to the heap in the kernel state. Allocation calls can
// be made to fail through a shared failure setting. The others look the block up by its handle on
// each call and answer 0, null or FALSE when there is none.
kernel::GlobalHeap& globalHeap() { return kernel::kernelState().heap; }

bool failsOnPurpose() { return kernel::kernelState().allocationFailures.consume(); }

} // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    if (failsOnPurpose())
        return 0;
    // A fixed block needs bytes to point at; only a moveable one may start
    // out discarded.
    if (bytes == 0 && !(flags & GMEM_MOVEABLE))
        return 0;
    return globalHeap().allocate(flags, bytes);
}

// The handle is checked first and a GMEM_MODIFY call skips the check for a planned failure, so
// neither a bad handle nor a change of flags uses one up.
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags) {
    if (!globalHeap().block(block))
        return 0;
    if (!(flags & GMEM_MODIFY) && failsOnPurpose())
        return 0;
    return globalHeap().reallocate(block, bytes, flags);
}

HGLOBAL GlobalFree(HGLOBAL block) { return globalHeap().release(block) ? 0 : block; }

LPVOID GlobalLock(HGLOBAL block) {
    kernel::GlobalBlock* b = globalHeap().block(block);
    if (!b || !b->data)
        return nullptr;
    ++b->lockCount;
    return b->data;
}

// TRUE means still locked: from a count of 2, the first call answers TRUE and the second FALSE.
BOOL GlobalUnlock(HGLOBAL block) {
    kernel::GlobalBlock* b = globalHeap().block(block);
    if (!b || b->lockCount == 0)
        return FALSE;
    --b->lockCount;
    return b->lockCount > 0 ? TRUE : FALSE;
}

DWORD GlobalSize(HGLOBAL block) {
    kernel::GlobalBlock* b = globalHeap().block(block);
    return b ? b->size : 0;
}

UINT GlobalFlags(HGLOBAL block) {
    kernel::GlobalBlock* b = globalHeap().block(block);
    if (!b)
        return 0;
    // Capped rather than masked, so that a high count can't spill into the flag bits or wrap round
    // to look unlocked.
    UINT flags = static_cast<UINT>(b->lockCount > GMEM_LOCKCOUNT ? GMEM_LOCKCOUNT : b->lockCount);
    if (b->flags & GMEM_DISCARDABLE)
        flags |= GMEM_DISCARDABLE;
    if (!b->data)
        flags |= GMEM_DISCARDED;
    return flags;
}

// The handle fills both words of the result: 0x0012 gives 0x00120012.
DWORD GlobalHandle(LPCVOID pointer) {
    HGLOBAL handle = globalHeap().handleOf(pointer);
    return handle ? static_cast<DWORD>(MAKELONG(handle, handle)) : 0;
}

DWORD GlobalCompact(DWORD) { return kernel::maxGlobalBlockSize; }
