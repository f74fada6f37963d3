// Making a framework window by any of the platform's calls that create one
// (CreateWindowEx, the dialog calls, a client window's create message): the
// object is attached to the window before its first message while the scope
// lives, and nothing of it is left waiting when the scope ends, also when an
// exception passes.
#pragma once

#include "platform/framework/window/CWnd.h"

class AfxCreationHookScope {
public:
    explicit AfxCreationHookScope(CWnd* pWnd) { AfxHookWindowCreate(pWnd); }
    ~AfxCreationHookScope() {
        if (m_hooked)
            AfxUnhookWindowCreate();
    }
    AfxCreationHookScope(const AfxCreationHookScope&) = delete;
    AfxCreationHookScope& operator=(const AfxCreationHookScope&) = delete;

    // Ends the scope early; FALSE when the object was never attached (the window was not made).
    BOOL Unhook() {
        m_hooked = false;
        return AfxUnhookWindowCreate();
    }

private:
    bool m_hooked = true;
};
