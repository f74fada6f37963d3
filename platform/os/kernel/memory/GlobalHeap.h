// The blocks behind the global memory handles.
//
// A block keeps its bytes in one host allocation that never moves while it
// is locked (unless the caller allows it), its lock count and its flags. An
// ordered map from start addresses finds the block that a pointer points
// into, for GlobalHandle.
#pragma once

#include "platform/os/private.h"

#include "platform/os/kernel/handles/HandleTable.h"
#include "platform/os/types.h"

#include <cstdint>
#include <map>
#include <set>

namespace kernel {

struct ResourceEntry;

struct GlobalBlock {
    uint8_t* data = nullptr; // nullptr while discarded
    DWORD size = 0;
    DWORD capacity = 0;
    UINT flags = 0; // GMEM_MOVEABLE and GMEM_DISCARDABLE as allocated or modified
    uint32_t lockCount = 0;
    // Set on a block that LoadResource made: the entry it copies and how
    // many loads hold it.
    const ResourceEntry* resource = nullptr;
    uint32_t resourceUses = 0;
};

class GlobalHeap {
public:
    // The blocks' handles come from handles, which must outlive the heap.
    explicit GlobalHeap(HandleTable& handles) : handles_(handles) {}
    ~GlobalHeap(); // frees every block
    GlobalHeap(const GlobalHeap&) = delete;
    GlobalHeap& operator=(const GlobalHeap&) = delete;

    // Bytes are always zero-filled. 0 when the host has no memory, the size
    // is beyond the cap, or the handle space is full. A size of 0 makes a
    // discarded block.
    HGLOBAL allocate(UINT flags, DWORD bytes);
    HGLOBAL reallocate(HGLOBAL handle, DWORD bytes, UINT flags);
    bool release(HGLOBAL handle);

    GlobalBlock* block(HGLOBAL handle) const;
    HGLOBAL handleOf(const void* pointer) const;

private:
    bool resize(HGLOBAL handle, GlobalBlock& block, DWORD bytes, UINT flags);
    void discard(GlobalBlock& block);
    void forget(const GlobalBlock& block);

    HandleTable& handles_;
    std::map<uintptr_t, HGLOBAL> byAddress_;
    std::set<HGLOBAL> blocks_; // every block, discarded ones too, for the destructor
};

} // namespace kernel
