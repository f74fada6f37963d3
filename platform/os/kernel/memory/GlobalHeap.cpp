/*
 * Manages zero-filled memory blocks behind GlobalMemory handles. The handle table stores the
 * GlobalBlock pointer, blocks_ holds the handles still to be freed, and byAddress_ maps each data
 * start to its handle so that handleOf() can work back from a pointer. Whenever a block's data is
 * freed or moved, forget() must run while the old address is still in the block, or byAddress_
 * would keep a stale entry.
 */
#include "platform/os/kernel/memory/GlobalHeap.h"
#include "platform/os/kernel/internal.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace kernel {

GlobalHeap::~GlobalHeap() {
    // release() removes the handle from blocks_, so the loop takes the first element afresh each
    // time. A handle that no longer names a block is erased directly, or the loop would not end.
    while (!blocks_.empty())
        if (!release(*blocks_.begin()))
            blocks_.erase(blocks_.begin());
}

HGLOBAL GlobalHeap::allocate(UINT flags, DWORD bytes) {
    if (bytes > maxGlobalBlockSize)
        return 0;
    auto* block = new (std::nothrow) GlobalBlock;
    if (!block)
        return 0;
    block->flags = flags & (GMEM_MOVEABLE | GMEM_DISCARDABLE);
    // A block of 0 bytes gets a handle but no data, and so no entry in byAddress_.
    if (bytes > 0) {
        block->data = static_cast<uint8_t*>(std::calloc(bytes, 1));
        if (!block->data) {
            delete block;
            return 0;
        }
        block->size = block->capacity = bytes;
    }
    HGLOBAL handle = handles_.allocate(HandleKind::GlobalMemory, block);
    // With no handle to be had, nothing else refers to the block yet, so freeing its two
    // allocations undoes everything.
    if (!handle) {
        std::free(block->data);
        delete block;
        return 0;
    }
    if (block->data)
        byAddress_[reinterpret_cast<uintptr_t>(block->data)] = handle;
    blocks_.insert(handle);
    return handle;
}

HGLOBAL GlobalHeap::reallocate(HGLOBAL handle, DWORD bytes, UINT flags) {
    GlobalBlock* b = block(handle);
    if (!b)
        return 0;
    // GMEM_MODIFY changes flags only and ignores the size. GMEM_MOVEABLE is applied first, so a
    // fixed block given both flags becomes discardable as well; leaving out GMEM_DISCARDABLE
    // clears it.
    if (flags & GMEM_MODIFY) {
        if (flags & GMEM_MOVEABLE)
            b->flags |= GMEM_MOVEABLE;
        if ((flags & GMEM_DISCARDABLE) && (b->flags & GMEM_MOVEABLE))
            b->flags |= GMEM_DISCARDABLE;
        else
            b->flags &= ~GMEM_DISCARDABLE;
        return handle;
    }
    if (bytes == 0) {
        // The platform discards a moveable block reallocated to nothing; a
        // fixed or locked one has nowhere to go.
        if (!(b->flags & GMEM_MOVEABLE) || b->lockCount > 0)
            return 0;
        // The handle stays live with null data, and a later reallocate() can give it memory again.
        discard(*b);
        return handle;
    }
    if (bytes > maxGlobalBlockSize)
        return 0;
    return resize(handle, *b, bytes, flags) ? handle : 0;
}

bool GlobalHeap::resize(HGLOBAL handle, GlobalBlock& b, DWORD bytes, UINT flags) {
    // Shrinking keeps the capacity, so the block can grow back in place. A block of 100 bytes cut
    // to 40 and regrown to 80 has bytes 40 to 79 cleared, as they still hold old contents.
    if (b.data && bytes <= b.capacity) {
        if (bytes > b.size)
            std::memset(b.data + b.size, 0, bytes - b.size);
        b.size = bytes;
        return true;
    }
    // Growing past the allocation moves the bytes. Pointers into a fixed
    // block, or into a locked one, would be left dangling, so that happens
    // only when the caller says the block may move.
    const bool mayMove = (flags & GMEM_MOVEABLE) || ((b.flags & GMEM_MOVEABLE) && b.lockCount == 0);
    // A discarded or empty block has no pointers into it to break, so it may get memory even when
    // fixed or locked.
    if (b.data && !mayMove)
        return false;
    // A fresh calloc leaves the old data intact if it fails and supplies zeros beyond the copied
    // bytes.
    auto* moved = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (!moved)
        return false;
    if (b.data) {
        std::memcpy(moved, b.data, b.size);
        forget(b);
        std::free(b.data);
    }
    b.data = moved;
    b.size = b.capacity = bytes;
    byAddress_[reinterpret_cast<uintptr_t>(moved)] = handle;
    return true;
}

void GlobalHeap::discard(GlobalBlock& b) {
    if (b.data) {
        forget(b);
        std::free(b.data);
    }
    b.data = nullptr;
    b.size = b.capacity = 0;
}

void GlobalHeap::forget(const GlobalBlock& b) { byAddress_.erase(reinterpret_cast<uintptr_t>(b.data)); }

bool GlobalHeap::release(HGLOBAL handle) {
    GlobalBlock* b = block(handle);
    if (!b)
        return false;
    discard(*b);
    handles_.release(handle, HandleKind::GlobalMemory);
    blocks_.erase(handle);
    delete b;
    return true;
}

GlobalBlock* GlobalHeap::block(HGLOBAL handle) const {
    return static_cast<GlobalBlock*>(handles_.object(handle, HandleKind::GlobalMemory));
}

HGLOBAL GlobalHeap::handleOf(const void* pointer) const {
    auto address = reinterpret_cast<uintptr_t>(pointer);
    // upper_bound gives the first block starting above the address, so the one before it is the
    // only candidate. With blocks at 1000 (100 bytes) and 2000, address 1050 steps back to 1000
    // and 50 < 100 matches; 1100 gives 100, which is outside, so the answer is 0.
    auto it = byAddress_.upper_bound(address);
    if (it == byAddress_.begin())
        return 0;
    --it;
    GlobalBlock* b = block(it->second);
    if (!b || !b->data)
        return 0;
    // A pointer just past a block of 0 bytes still names it, as its start does.
    uintptr_t length = b->size > 0 ? b->size : 1;
    return address - it->first < length ? it->second : 0;
}

} // namespace kernel
