// The base of every class that receives commands: the message map and the
// routing of commands and update requests through it.
#pragma once

#include "platform/framework/cmdtarget/AfxMsgMap.h"
#include "platform/framework/core/CObject.h"

class CCmdTarget;

// What OnCmdMsg found, when the caller only asks whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;

    // Routes command nID with notification nCode (CN_COMMAND, a control's
    // code, or CN_UPDATE_COMMAND_UI with the CCmdUI in pExtra) to this
    // object's map. TRUE when a handler took it; with pHandlerInfo the handler
    // is only looked up, not called.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo = nullptr);

    // The cursor turns into the hourglass while a long operation runs.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The first entry of the map chain that handles (nMessage, nID), or nullptr.
// Answers come from a cache after the first lookup of each pair.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nID);
