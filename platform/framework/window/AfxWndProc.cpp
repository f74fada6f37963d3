// The framework's window procedure, and the default handling behind the
// message maps.
#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/window/AfxWindowState.h"
#include "platform/framework/window/CWnd.h"
#include "platform/framework/window/WndProcExceptions.h"

namespace {

// Keeps the message being handled for CWnd::Default, also while an exception
// (of the framework or of the host ending the run) unwinds through the handler.
class CurrentMessageScope {
public:
    // Handlers can send messages that come back through AfxWndProc. Saving the outer message here
    // and restoring it afterwards lets a handler still call Default correctly after such a nested
    // send.
    CurrentMessageScope(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
        : m_state(afxWindowState()), m_saved(m_state.current) {
        m_state.current = MSG{hWnd, message, wParam, lParam, 0, {0, 0}};
    }
    ~CurrentMessageScope() { m_state.current = m_saved; }
    const MSG& message() const { return m_state.current; }

private:
    // Must stay declared before m_saved, whose initializer reads through this reference.
    AfxWindowState& m_state;
    MSG m_saved;
};

} // namespace

LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // A window without a permanent object, for example after Detach, gets the system's default
    // handling.
    if (!pWnd)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    CurrentMessageScope scope(hWnd, message, wParam, lParam);
    return afxCallReportingExceptions(
        scope.message(), [&] { return pWnd->WindowProc(message, wParam, lParam); },
        [](LRESULT reported) { return reported; });
}

LRESULT afxProcessWndProcException(CException* e, const MSG* pMsg) {
    if (CWinApp* pApp = AfxGetApp()) {
        try {
            return pApp->ProcessWndProcException(e, pMsg);
        } catch (CException* nested) {
            // A CException thrown while another is being processed ends here, and the message is
            // answered with 0. Other exception types pass through.
            nested->Delete();
        }
    }
    return 0;
}

int afxWaitCursorCount() {
    const CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->GetWaitCursorCount() : 0;
}

void afxEndWaitCursorsAbove(int nCount) {
    if (CWinApp* pApp = AfxGetApp())
        pApp->EndWaitCursorsAbove(nCount);
}

// The message map comes first. The default handling runs only when no entry took the message, so a
// handler that wants it as well must call Default itself.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed control continues in the procedure it had before; without one, the system's
    // default applies.
    if (WNDPROC super = *GetSuperWndProcAddr())
        return ::CallWindowProc(super, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Repeats the message with the parameters it arrived with, so changes a handler made to its own
// arguments have no effect. It makes sense only while a message is being handled.
LRESULT CWnd::Default() {
    const MSG& msg = afxWindowState().current;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}
