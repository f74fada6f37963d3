/*
 * Hashes a string key to a bucket and keeps the associations of that bucket in a singly linked
 * chain. Lookup, insertion and removal share linkOf, which yields the pointer to change, so a
 * chain's head needs no special case. Table and nodes are separate storage: the table appears at
 * the first insertion, the nodes come from m_pool, and both go when the count returns to zero. The
 * bucket count survives that, so a later insertion builds a table of the same size.
 */
#include "platform/framework/collections/CMapStringToOb.h"

#include <algorithm>
#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CMapStringToOb, CObject)

CMapStringToOb::CMapStringToOb(int nBlockSize) : m_pool(nBlockSize) {}

CMapStringToOb::~CMapStringToOb() { RemoveAll(); }

// Multiplies by 33 and adds the next byte, wrapping at 32 bits. "ab" gives (5381 * 33 + 97) * 33 +
// 98 = 5863208, which is bucket 10 of 17. A null key hashes as the empty string, and linkOf must
// treat it alike.
DWORD CMapStringToOb::hashOf(LPCSTR key) {
    DWORD hash = 5381;
    for (const char* p = key ? key : ""; *p; ++p)
        hash = hash * 33 + (BYTE)*p;
    return hash;
}

CMapStringToOb::CAssoc** CMapStringToOb::newTable(UINT nSize) const {
    auto** table = static_cast<CAssoc**>(CObject::operator new(sizeof(CAssoc*) * nSize));
    // linkOf and firstFrom stop at null, so the fresh storage must be cleared before use.
    std::fill(table, table + nSize, nullptr);
    return table;
}

CMapStringToOb::CAssoc** CMapStringToOb::linkOf(LPCSTR key, DWORD nHashValue) const {
    const char* text = key ? key : "";
    CAssoc** link = &m_pHashTable[bucketOf(nHashValue)];
    // The stored hash is compared first, which spares the string comparison for most unequal keys.
    while (*link && ((*link)->nHashValue != nHashValue || std::strcmp((*link)->key, text) != 0))
        link = &(*link)->pNext;
    return link;
}

BOOL CMapStringToOb::Lookup(LPCSTR key, CObject*& rValue) const {
    if (!m_pHashTable)
        return FALSE;
    CAssoc* assoc = *linkOf(key, hashOf(key));
    if (!assoc)
        return FALSE;
    rValue = assoc->value;
    return TRUE;
}

// The reference points into the association and holds until that key is removed; InitHashTable
// relinks associations without moving them.
CObject*& CMapStringToOb::operator[](LPCSTR key) {
    DWORD hash = hashOf(key);
    if (!m_pHashTable)
        m_pHashTable = newTable(m_nHashTableSize);
    CAssoc** link = linkOf(key, hash);
    if (*link)
        return (*link)->value;
    // Nothing changes until the association is whole, so that a failed
    // allocation leaves the map as it was.
    void* storage = m_pool.Allocate();
    CAssoc* assoc;
    try {
        assoc = new (storage) CAssoc{nullptr, hash, CString(key), nullptr};
    } catch (...) {
        m_pool.Release(storage);
        throw;
    }
    *link = assoc;
    ++m_nCount;
    return assoc->value;
}

BOOL CMapStringToOb::RemoveKey(LPCSTR key) {
    if (!m_pHashTable)
        return FALSE;
    CAssoc** link = linkOf(key, hashOf(key));
    CAssoc* assoc = *link;
    if (!assoc)
        return FALSE;
    *link = assoc->pNext;
    assoc->~CAssoc();
    m_pool.Release(assoc);
    if (--m_nCount == 0)
        RemoveAll();
    return TRUE;
}

void CMapStringToOb::RemoveAll() {
    if (m_pHashTable) {
        for (UINT bucket = 0; bucket < m_nHashTableSize; ++bucket) {
            for (CAssoc* assoc = m_pHashTable[bucket]; assoc;) {
                CAssoc* next = assoc->pNext;
                // FreeAll returns raw storage only, so the key's destructor has to run here, after
                // pNext has been read.
                assoc->~CAssoc();
                assoc = next;
            }
        }
        CObject::operator delete(m_pHashTable);
        m_pHashTable = nullptr;
    }
    m_nCount = 0;
    m_pool.FreeAll();
}

CMapStringToOb::CAssoc* CMapStringToOb::firstFrom(UINT nBucket) const {
    for (; nBucket < m_nHashTableSize; ++nBucket) {
        if (m_pHashTable[nBucket])
            return m_pHashTable[nBucket];
    }
    return nullptr;
}

void CMapStringToOb::GetNextAssoc(POSITION& rNextPosition, CString& rKey, CObject*& rValue) const {
    // The start marker is no real address and must be tested before the cast.
    CAssoc* assoc = rNextPosition == BEFORE_START_POSITION ? (m_pHashTable ? firstFrom(0) : nullptr)
                                                           : reinterpret_cast<CAssoc*>(rNextPosition);
    if (!assoc) {
        rNextPosition = NULL;
        return;
    }
    rKey = assoc->key;
    rValue = assoc->value;
    // The successor is found now, so the caller may remove this association. From bucket 16 of 17
    // with no pNext, firstFrom(17) yields null and the walk ends.
    CAssoc* next = assoc->pNext ? assoc->pNext : firstFrom(bucketOf(assoc->nHashValue) + 1);
    rNextPosition = reinterpret_cast<POSITION>(next);
}

void CMapStringToOb::InitHashTable(UINT nHashSize) {
    if (nHashSize == 0)
        nHashSize = 1;
    if (!m_pHashTable) {
        m_nHashTableSize = nHashSize;
        return;
    }
    // Allocated before anything is relinked, so a throw leaves the old table intact.
    CAssoc** table = newTable(nHashSize);
    for (UINT bucket = 0; bucket < m_nHashTableSize; ++bucket) {
        for (CAssoc* assoc = m_pHashTable[bucket]; assoc;) {
            CAssoc* next = assoc->pNext;
            // bucketOf would still divide by the old size. Hash 5863208 moves from bucket 10 of 17
            // to bucket 8 of 100.
            CAssoc*& head = table[assoc->nHashValue % nHashSize];
            assoc->pNext = head;
            head = assoc;
            assoc = next;
        }
    }
    CObject::operator delete(m_pHashTable);
    m_pHashTable = table;
    m_nHashTableSize = nHashSize;
}
