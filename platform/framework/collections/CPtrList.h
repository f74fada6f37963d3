// A doubly linked list of untyped pointers.
//
// A POSITION names an element until that element is removed. The list holds
// the pointers, never what they point to. The nodes come from blocks of
// nBlockSize. Asked for an element of an empty list (GetHead, GetTail, or
// GetNext and GetPrev at a NULL position), the list answers NULL, through a
// slot of its own that belongs to no element; RemoveHead and RemoveTail of an
// empty list answer NULL and change nothing.
#pragma once

#include "platform/framework/collections/NodePool.h"
#include "platform/framework/collections/Position.h"
#include "platform/framework/core/CObject.h"

class CPtrList : public CObject {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int nBlockSize = 10);
    ~CPtrList() override;

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    void*& GetHead();
    void* GetHead() const;
    void*& GetTail();
    void* GetTail() const;

    void* RemoveHead();
    void* RemoveTail();
    POSITION AddHead(void* newElement);
    POSITION AddTail(void* newElement);
    void RemoveAll();

    POSITION GetHeadPosition() const { return position(m_pNodeHead); }
    POSITION GetTailPosition() const { return position(m_pNodeTail); }
    // The element at the position; the position moves to the next (or the
    // previous) element, NULL past the end.
    void*& GetNext(POSITION& rPosition);
    void* GetNext(POSITION& rPosition) const;
    void*& GetPrev(POSITION& rPosition);
    void* GetPrev(POSITION& rPosition) const;

    // Removing at NULL does nothing.
    void RemoveAt(POSITION position);
    // The first element after startAfter (from the head when NULL) that
    // holds the value; NULL when none does.
    POSITION Find(void* searchValue, POSITION startAfter = NULL) const;

private:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        void* data;
    };

    static POSITION position(CNode* node) { return reinterpret_cast<POSITION>(node); }
    static CNode* node(POSITION position) { return reinterpret_cast<CNode*>(position); }
    CNode* newNode(CNode* pPrev, CNode* pNext, void* data);
    void freeNode(CNode* node);
    void*& noElement() const;

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
    afx::NodePool<CNode> m_pool;
    mutable void* m_pNoElement = nullptr;
};
