// The lookup of a message-map entry: a search up the chain of maps, its
// answers kept in a cache, so that a message's dispatch costs one probe.
#include "platform/framework/cmdtarget/CCmdTarget.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace {

struct LookupKey {
    const AFX_MSGMAP* map;
    UINT message;
    UINT id;
    bool operator==(const LookupKey&) const = default;
};

// The maps are constant tables, so an answer once found stays right for the
// life of the process; misses are remembered as nullptr. Open addressing in
// a table of a power-of-two size that is never more than half full.
class LookupCache {
public:
    // TRUE with the remembered answer in *pEntry, FALSE when the key was never looked up.
    bool find(const LookupKey& key, const AFX_MSGMAP_ENTRY** pEntry) const {
        if (m_slots.empty())
            return false;
        for (size_t i = slotOf(key);; i = (i + 1) & (m_slots.size() - 1)) {
            const Slot& slot = m_slots[i];
            if (!slot.key.map)
                return false;
            if (slot.key == key) {
                *pEntry = slot.entry;
                return true;
            }
        }
    }

    void insert(const LookupKey& key, const AFX_MSGMAP_ENTRY* entry) {
        if ((m_used + 1) * 2 > m_slots.size())
            grow();
        place(key, entry);
        ++m_used;
    }

private:
    struct Slot {
        LookupKey key{nullptr, 0, 0}; // map nullptr: free
        const AFX_MSGMAP_ENTRY* entry = nullptr;
    };

    size_t slotOf(const LookupKey& key) const {
        const uint64_t words = ((uint64_t)key.message << 16) | key.id;
        const uint64_t mixed = ((uint64_t)(uintptr_t)key.map ^ (words << 32) ^ words) * 0x9E3779B97F4A7C15ull;
        return (size_t)(mixed >> (64 - m_shift));
    }

    void place(const LookupKey& key, const AFX_MSGMAP_ENTRY* entry) {
        size_t i = slotOf(key);
        while (m_slots[i].key.map)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = Slot{key, entry};
    }

    void grow() {
        std::vector<Slot> old = std::move(m_slots);
        m_shift = old.empty() ? 6 : m_shift + 1;
        m_slots.assign((size_t)1 << m_shift, Slot{});
        for (const Slot& slot : old) {
            if (slot.key.map)
                place(slot.key, slot.entry);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_used = 0;
    int m_shift = 0; // m_slots.size() == 1 << m_shift
};

LookupCache& lookupCache() {
    static LookupCache cache;
    return cache;
}

const AFX_MSGMAP_ENTRY* searchMapChain(const AFX_MSGMAP* pMap, UINT nMessage, UINT nID) {
    for (; pMap; pMap = pMap->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY* entry = pMap->lpEntries; entry->nSig != AfxSig_end; ++entry) {
            if (entry->nMessage == nMessage && entry->nID == nID)
                return entry;
        }
    }
    return nullptr;
}

} // namespace

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nID) {
    if (!pMap)
        return nullptr;
    LookupCache& cache = lookupCache();
    const LookupKey key{pMap, nMessage, nID};
    const AFX_MSGMAP_ENTRY* entry = nullptr;
    if (cache.find(key, &entry))
        return entry;
    entry = searchMapChain(pMap, nMessage, nID);
    cache.insert(key, entry);
    return entry;
}
