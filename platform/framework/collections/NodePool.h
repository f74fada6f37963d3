// Storage for the nodes of a collection, taken from the framework's
// allocation in blocks of a given number of nodes.
//
// A released node goes to a free list and serves the next allocation; the
// blocks are freed together by FreeAll, which a collection calls when it
// becomes empty. A failed allocation throws the framework's memory exception,
// as every framework allocation does.
#pragma once

#include "platform/framework/core/CObject.h"

#include <cstddef>

namespace afx {

template <class Node> class NodePool {
public:
    // A block size below 1 holds one node a block.
    explicit NodePool(int nBlockSize) : m_nBlockSize(nBlockSize > 0 ? (size_t)nBlockSize : 1) {}
    ~NodePool() { FreeAll(); }
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    // Uninitialised storage for one node.
    void* Allocate() {
        if (!m_pFree)
            addBlock();
        Slot* slot = m_pFree;
        m_pFree = slot->pNext;
        return slot->storage;
    }

    // Takes back storage whose node has been destroyed.
    void Release(void* p) {
        Slot* slot = static_cast<Slot*>(p);
        slot->pNext = m_pFree;
        m_pFree = slot;
    }

    // Frees every block; every node must have been destroyed.
    void FreeAll() {
        while (m_pBlocks) {
            Block* next = m_pBlocks->pNext;
            CObject::operator delete(m_pBlocks);
            m_pBlocks = next;
        }
        m_pFree = nullptr;
    }

private:
    union Slot {
        Slot* pNext;
        alignas(Node) unsigned char storage[sizeof(Node)];
    };
    // The slots follow the header, which keeps their alignment.
    struct alignas(Slot) Block {
        Block* pNext;
    };

    void addBlock() {
        auto* block = static_cast<Block*>(CObject::operator new(sizeof(Block) + m_nBlockSize * sizeof(Slot)));
        block->pNext = m_pBlocks;
        m_pBlocks = block;
        Slot* slots = reinterpret_cast<Slot*>(block + 1);
        // Linked in reverse, so that the block's first slot is handed out first.
        for (size_t i = m_nBlockSize; i-- > 0;) {
            slots[i].pNext = m_pFree;
            m_pFree = &slots[i];
        }
    }

    size_t m_nBlockSize;
    Block* m_pBlocks = nullptr;
    Slot* m_pFree = nullptr;
};

} // namespace afx
