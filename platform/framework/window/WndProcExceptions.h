// What becomes of an exception that a message handler lets escape: the
// application reports it (CWinApp::ProcessWndProcException), and it never
// passes back into the window manager.
#pragma once

#include "platform/framework/exceptions/CException.h"
#include "platform/framework/exceptions/CMemoryException.h"
#include "platform/os/windows.h"

#include <new>

// The application's report of e, thrown while pMsg was handled (nullptr:
// outside every handler); 0 without an application or when the report threw.
LRESULT afxProcessWndProcException(CException* e, const MSG* pMsg);

// The application's count of wait cursors begun and not ended, and the end
// of those begun beyond nCount: a handler that an exception unwound never
// reached its EndWaitCursor.
int afxWaitCursorCount();
void afxEndWaitCursorsAbove(int nCount);

// Runs handler() for the message; when a framework exception, or memory
// running out outside the framework's new handler, escapes it, the wait
// cursors the handler began are ended, the application reports the
// exception and the answer is onReport(the report's answer). The report
// gets a copy of the message: it may show a message box, whose own
// messages pass through the framework meanwhile.
template <class Handler, class OnReport>
LRESULT afxCallReportingExceptions(const MSG& msg, Handler&& handler, OnReport&& onReport) {
    const int nWaitCursors = afxWaitCursorCount();
    try {
        return handler();
    } catch (CException* e) {
        afxEndWaitCursorsAbove(nWaitCursors);
        const MSG reportedMsg = msg;
        const LRESULT reported = afxProcessWndProcException(e, &reportedMsg);
        e->Delete();
        return onReport(reported);
    } catch (const std::bad_alloc&) {
        afxEndWaitCursorsAbove(nWaitCursors);
        const MSG reportedMsg = msg;
        CMemoryException memoryException(FALSE);
        return onReport(afxProcessWndProcException(&memoryException, &reportedMsg));
    }
}
