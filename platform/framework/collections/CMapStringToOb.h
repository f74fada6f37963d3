// A map from strings to object pointers: a hash table of a fixed number of
// buckets (17 unless InitHashTable chooses another), with case-sensitive keys.
//
// The map holds the pointers, never the objects: removing a key or the whole
// map deletes no object. The associations come from blocks of nBlockSize.
// While GetNextAssoc walks the map, the association it has just given may be
// removed and values may be changed; a key added during the walk may or may
// not be reached; removing any other key during the walk is not allowed.
#pragma once

#include "platform/framework/collections/NodePool.h"
#include "platform/framework/collections/Position.h"
#include "platform/framework/core/CObject.h"
#include "platform/framework/string/CString.h"

class CMapStringToOb : public CObject {
    DECLARE_DYNAMIC(CMapStringToOb)
public:
    explicit CMapStringToOb(int nBlockSize = 10);
    ~CMapStringToOb() override;

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // FALSE, and rValue unchanged, when the key is not in the map.
    BOOL Lookup(LPCSTR key, CObject*& rValue) const;
    // The value of the key, which is added with a NULL value when it is new.
    CObject*& operator[](LPCSTR key);
    void SetAt(LPCSTR key, CObject* newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(LPCSTR key);
    void RemoveAll();

    // NULL for an empty map. GetNextAssoc gives one association after the
    // other, in no particular order, and sets the position to NULL after the last.
    POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, CString& rKey, CObject*& rValue) const;

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // A table of that many buckets (at least 1); the associations already in
    // the map move to it.
    void InitHashTable(UINT nHashSize);

private:
    struct CAssoc {
        CAssoc* pNext;
        DWORD nHashValue;
        CString key;
        CObject* value;
    };

    static DWORD hashOf(LPCSTR key);
    UINT bucketOf(DWORD nHashValue) const { return (UINT)(nHashValue % m_nHashTableSize); }
    // The link that points to the key's association, or to the null that
    // ends its bucket; the table must exist.
    CAssoc** linkOf(LPCSTR key, DWORD nHashValue) const;
    CAssoc* firstFrom(UINT nBucket) const;
    CAssoc** newTable(UINT nSize) const;

    CAssoc** m_pHashTable = nullptr; // made at the first insertion
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;
    afx::NodePool<CAssoc> m_pool;
};
