/*
 * Keeps untyped pointers in a chain linked both ways, with a POSITION being simply a node's
 * address. Additions go through newNode and single removals through RemoveAt and freeNode, which
 * keep the count in step with the chain. When the count falls to zero the pool's blocks are freed
 * too, so node memory must not be read after a removal.
 */
#include "platform/framework/collections/CPtrList.h"

#include <new>

IMPLEMENT_DYNAMIC(CPtrList, CObject)

CPtrList::CPtrList(int nBlockSize) : m_pool(nBlockSize) {}

CPtrList::~CPtrList() { RemoveAll(); }

// The reference lets the non-const accessors return something assignable even without an element.
void*& CPtrList::noElement() const {
    // Emptied at every use: whatever a caller stored through it is gone.
    m_pNoElement = nullptr;
    return m_pNoElement;
}

CPtrList::CNode* CPtrList::newNode(CNode* pPrev, CNode* pNext, void* data) {
    // Allocate may throw; the count and the neighbours' links are still untouched then.
    CNode* created = new (m_pool.Allocate()) CNode{pNext, pPrev, data};
    ++m_nCount;
    return created;
}

// The node must already be unlinked: when it was the last one, RemoveAll walks from m_pNodeHead
// and must find null there.
void CPtrList::freeNode(CNode* removed) {
    removed->~CNode();
    m_pool.Release(removed);
    // The blocks go back with the last element.
    if (--m_nCount == 0)
        RemoveAll();
}

void*& CPtrList::GetHead() { return m_pNodeHead ? m_pNodeHead->data : noElement(); }
void* CPtrList::GetHead() const { return m_pNodeHead ? m_pNodeHead->data : nullptr; }
void*& CPtrList::GetTail() { return m_pNodeTail ? m_pNodeTail->data : noElement(); }
void* CPtrList::GetTail() const { return m_pNodeTail ? m_pNodeTail->data : nullptr; }

POSITION CPtrList::AddHead(void* newElement) {
    CNode* added = newNode(nullptr, m_pNodeHead, newElement);
    if (m_pNodeHead)
        m_pNodeHead->pPrev = added;
    else
        m_pNodeTail = added;
    m_pNodeHead = added;
    return position(added);
}

POSITION CPtrList::AddTail(void* newElement) {
    CNode* added = newNode(m_pNodeTail, nullptr, newElement);
    if (m_pNodeTail)
        m_pNodeTail->pNext = added;
    else
        m_pNodeHead = added;
    m_pNodeTail = added;
    return position(added);
}

void* CPtrList::RemoveHead() {
    if (!m_pNodeHead)
        return nullptr;
    // Read before RemoveAt, which gives the node's storage back.
    void* data = m_pNodeHead->data;
    RemoveAt(position(m_pNodeHead));
    return data;
}

void* CPtrList::RemoveTail() {
    if (!m_pNodeTail)
        return nullptr;
    void* data = m_pNodeTail->data;
    RemoveAt(position(m_pNodeTail));
    return data;
}

// A missing neighbour means the node is an end of the list, so the head or tail pointer is changed
// instead. Removing the sole node sets both to null.
void CPtrList::RemoveAt(POSITION at) {
    CNode* removed = node(at);
    if (!removed)
        return;
    (removed->pPrev ? removed->pPrev->pNext : m_pNodeHead) = removed->pNext;
    (removed->pNext ? removed->pNext->pPrev : m_pNodeTail) = removed->pPrev;
    freeNode(removed);
}

void CPtrList::RemoveAll() {
    for (CNode* current = m_pNodeHead; current;) {
        CNode* next = current->pNext;
        // Nodes are destroyed but not released one by one, since FreeAll drops the blocks and the
        // free list together.
        current->~CNode();
        current = next;
    }
    m_pNodeHead = m_pNodeTail = nullptr;
    m_nCount = 0;
    m_pool.FreeAll();
}

void*& CPtrList::GetNext(POSITION& rPosition) {
    CNode* current = node(rPosition);
    if (!current)
        return noElement();
    // The position moves on before the element is returned, so the caller may remove that element
    // and continue.
    rPosition = position(current->pNext);
    return current->data;
}

void* CPtrList::GetNext(POSITION& rPosition) const { return const_cast<CPtrList*>(this)->GetNext(rPosition); }

void*& CPtrList::GetPrev(POSITION& rPosition) {
    CNode* current = node(rPosition);
    if (!current)
        return noElement();
    rPosition = position(current->pPrev);
    return current->data;
}

void* CPtrList::GetPrev(POSITION& rPosition) const { return const_cast<CPtrList*>(this)->GetPrev(rPosition); }

// The search excludes startAfter itself, so passing back the last result finds the next duplicate.
// In A, B, A, a search for A after the first node returns the third.
POSITION CPtrList::Find(void* searchValue, POSITION startAfter) const {
    CNode* current = startAfter ? node(startAfter)->pNext : m_pNodeHead;
    for (; current; current = current->pNext) {
        if (current->data == searchValue)
            return position(current);
    }
    return NULL;
}
