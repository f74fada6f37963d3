#include "platform/framework/cmdtarget/CCmdTarget.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/cmdtarget/CCmdUI.h"
#include "platform/framework/cmdtarget/HandlerCall.h"
#include "platform/os/windows.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), (UINT)nCode, nID);
    if (!entry)
        return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = entry->pfn;
        return TRUE;
    }
    const AfxHandlerArgs args{0, 0, nID, pExtra};
    if (entry->nSig == AfxSig_cmdui) {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        if (!pCmdUI)
            return FALSE;
        pCmdUI->m_bContinueRouting = FALSE;
        afxCallHandler<CCmdTarget>(*entry, this, args);
        // A handler that asks for it lets the request go on to the next target.
        return !pCmdUI->m_bContinueRouting;
    }
    const AfxHandlerResult called = afxCallHandler<CCmdTarget>(*entry, this, args);
    // A handler of ON_COMMAND_EX may decline the command.
    return called.handled && (entry->nSig != AfxSig_bw || called.result != 0);
}

void CCmdTarget::BeginWaitCursor() { AfxGetApp() ? AfxGetApp()->DoWaitCursor(1) : void(); }
void CCmdTarget::EndWaitCursor() { AfxGetApp() ? AfxGetApp()->DoWaitCursor(-1) : void(); }
void CCmdTarget::RestoreWaitCursor() { AfxGetApp() ? AfxGetApp()->DoWaitCursor(0) : void(); }
