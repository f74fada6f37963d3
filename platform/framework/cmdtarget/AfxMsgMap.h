// Message maps: per class, the base class's map and a table of entries
// {message, id, signature, handler} that ends with an all-zero entry.
//
// Window messages carry their number and id 0; commands carry message 0 and
// the command id; update-command requests carry message 0xFFFF; control
// notifications carry the notification code and the control id. Handlers are
// stored as member function pointers of CCmdTarget and cast back to their
// real signature (the AfxSig_ value, one row of cmdtarget/MessageSignatures.h,
// where the ON_WM_ entries are too) when they are called; the ON_ macros
// check each handler's signature when the map is compiled.
#pragma once

#include "platform/framework/cmdtarget/MessageSignatures.h"

#include <bit>

class CCmdTarget;
class CCmdUI;

using AFX_PMSG = void (CCmdTarget::*)();

struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // window message, or the notification code of a command
    UINT nID;      // command or control id; 0 for window messages
    UINT nSig;     // AfxSig_ value (cmdtarget/MessageSignatures.h)
    AFX_PMSG pfn;  // the handler; null in the last entry
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The notification codes under which commands and update requests are mapped.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)0xFFFF)

// The handler's address checked against its signature, then stored in the
// common type.
#define AFX_MSG_PFN(type, fn) std::bit_cast<AFX_PMSG>(static_cast<type>(fn))

// An entry whose handler has the signature of row sig.
#define AFX_ENTRY(message, id, sig, memberFxn)                                                                         \
    {(UINT)(message), (UINT)(id), AfxSig_##sig, AFX_MSG_PFN(AfxSigHandler_##sig, &ThisClass::memberFxn)},

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

// The entries live in a function so that the ON_ macros can name the class
// whose map they belong to (ThisClass) without repeating it.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                              \
    { 0, 0, AfxSig_end, nullptr }                                                                                      \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {TheBaseClass::GetThisMessageMap(), &_messageEntries[0]};                     \
    return &messageMap;                                                                                                \
    }

// Commands, update requests, control notifications and user messages.
#define ON_COMMAND(id, memberFxn) AFX_ENTRY(CN_COMMAND, id, vv, memberFxn)
// The handler gets the command's id and answers whether it handled it.
#define ON_COMMAND_EX(id, memberFxn) AFX_ENTRY(CN_COMMAND, id, bw, memberFxn)
#define ON_UPDATE_COMMAND_UI(id, memberFxn) AFX_ENTRY(CN_UPDATE_COMMAND_UI, id, cmdui, memberFxn)
#define ON_CONTROL(wNotifyCode, id, memberFxn) AFX_ENTRY(wNotifyCode, id, vv, memberFxn)
#define ON_MESSAGE(message, memberFxn) AFX_ENTRY(message, 0, lwl, memberFxn)

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
