// The lookup of a message-map entry: a search up the chain of maps, its
// answers kept in a cache, so that a message's dispatch costs one probe.
#include "platform/framework/cmdtarget/CCmdTarget.h"

#include <unordered_map>

namespace {

struct LookupKey {
    const AFX_MSGMAP* map;
    UINT message;
    UINT id;
    bool operator==(const LookupKey&) const = default;
};

struct LookupKeyHash {
    size_t operator()(const LookupKey& key) const {
        const size_t words = ((size_t)key.message << 16) | key.id;
        return std::hash<const void*>()(key.map) ^ (words * 0x9E3779B97F4A7C15ull);
    }
};

// The maps are constant tables, so an answer once found stays right for the
// life of the process; misses are remembered as nullptr.
std::unordered_map<LookupKey, const AFX_MSGMAP_ENTRY*, LookupKeyHash>& lookupCache() {
    static std::unordered_map<LookupKey, const AFX_MSGMAP_ENTRY*, LookupKeyHash> cache;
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
    auto& cache = lookupCache();
    const LookupKey key{pMap, nMessage, nID};
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    const AFX_MSGMAP_ENTRY* entry = searchMapChain(pMap, nMessage, nID);
    cache.emplace(key, entry);
    return entry;
}
