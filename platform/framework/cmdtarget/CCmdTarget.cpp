#include "platform/framework/cmdtarget/CCmdTarget.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/cmdtarget/CCmdUI.h"
#include "platform/os/windows.h"

#include <unordered_map>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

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

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), (UINT)nCode, nID);
    if (!entry)
        return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = entry->pfn;
        return TRUE;
    }
    if (entry->nSig == AfxSig_cmdui) {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        if (!pCmdUI)
            return FALSE;
        pCmdUI->m_bContinueRouting = FALSE;
        (this->*std::bit_cast<void (CCmdTarget::*)(CCmdUI*)>(entry->pfn))(pCmdUI);
        // A handler that asks for it lets the request go on to the next target.
        return !pCmdUI->m_bContinueRouting;
    }
    if (entry->nSig != AfxSig_vv)
        return FALSE;
    (this->*entry->pfn)();
    return TRUE;
}

void CCmdTarget::BeginWaitCursor() { AfxGetApp() ? AfxGetApp()->DoWaitCursor(1) : void(); }
void CCmdTarget::EndWaitCursor() { AfxGetApp() ? AfxGetApp()->DoWaitCursor(-1) : void(); }
void CCmdTarget::RestoreWaitCursor() { AfxGetApp() ? AfxGetApp()->DoWaitCursor(0) : void(); }
