// The framework's main routine and global functions.
#include "platform/framework/afxres.h"
#include "platform/framework/app/AfxAppState.h"
#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/exceptions/CMemoryException.h"
#include "platform/framework/gdi/GdiMaps.h"
#include "platform/framework/window/AfxWindowState.h"

#include <new>

// These are defined in other source files of the framework and declared here by hand, so a changed
// signature there has to be repeated here.
extern CWinApp* afxCurrentApp;
void afxDeleteTempMaps();
void afxResetMenuMap();
void afxUnregisterWndClasses();
LRESULT afxProcessWndProcException(CException* e, const MSG* pMsg);
void afxEndWaitCursorsAbove(int nCount);

// The state is built on the first call, so code that runs before the main routine, such as a
// global object's constructor, can use it.
AfxAppState& afxAppState() {
    static AfxAppState state;
    return state;
}

CWinApp* AfxGetApp() { return afxCurrentApp; }

CWnd* AfxGetMainWnd() { return afxCurrentApp ? afxCurrentApp->m_pMainWnd : nullptr; }

// m_hInstance stays 0 until AfxWinInit resets the application for the run; up to then the kernel's
// instance answers.
HINSTANCE AfxGetInstanceHandle() {
    if (afxCurrentApp && afxCurrentApp->m_hInstance)
        return afxCurrentApp->m_hInstance;
    return kernel::programInstance();
}

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

// A program resource with the same name and type hides the framework's one from callers that look
// it up here.
HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType) {
    const HINSTANCE hInst = AfxGetResourceHandle();
    if (hInst && ::FindResource(hInst, lpszName, lpszType))
        return hInst;
    const HINSTANCE hFramework = kernel::frameworkInstance();
    if (hFramework && ::FindResource(hFramework, lpszName, lpszType))
        return hFramework;
    return 0;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
    if (afxCurrentApp)
        return afxCurrentApp->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBox(0, lpszText, nullptr, nType);
}

// A missing string answers 0 and shows no box. With the default nIDHelp of -1 the prompt's id
// doubles as the help id.
int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString prompt;
    if (!prompt.LoadString(nIDPrompt))
        return 0;
    return AfxMessageBox(prompt, nType, nIDHelp == (UINT)-1 ? nIDPrompt : nIDHelp);
}

void AfxPostQuitMessage(int nExitCode) { ::PostQuitMessage((INT)nExitCode); }

void AfxNewHandler() { AfxThrowMemoryException(); }

namespace afx::testing {
void failNextObjectAllocations(int n) { afxAppState().failObjectAllocations = n > 0 ? n : 0; }
} // namespace afx::testing

// Everything a run of the framework made, back to the state before the run.
static void resetFrameworkState() {
    afxDeleteTempMaps();
    afxResetWindowState();
    afxGdiMaps().Reset();
    afxResetMenuMap();
    afxUnregisterWndClasses();
    // The new-handler fields are left alone here: AfxWinTerm reads them after this call to put the
    // old handler back.
    AfxAppState& state = afxAppState();
    if (state.hDlgBkBrush)
        ::DeleteObject(state.hDlgBkBrush);
    state.hDlgBkBrush = 0;
    state.clrDlgBk = state.clrDlgText = 0;
    state.failObjectAllocations = 0;
}

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, INT nCmdShow) {
    resetFrameworkState();
    AfxAppState& state = afxAppState();
    // A second start with no end between must not save AfxNewHandler as its own predecessor, or
    // AfxWinTerm could not restore the original.
    if (!state.newHandlerInstalled) {
        state.previousNewHandler = std::set_new_handler(AfxNewHandler);
        state.newHandlerInstalled = true;
    }
    if (afxCurrentApp)
        afxCurrentApp->ResetForRun(hInstance, hPrevInstance, lpCmdLine ? lpCmdLine : const_cast<LPSTR>(""), nCmdShow);
    return TRUE;
}

void AfxWinTerm() {
    // The templates, and the menus they hold, belong to the run.
    if (afxCurrentApp)
        afxCurrentApp->DeleteDocManager();
    resetFrameworkState();
    if (afxCurrentApp)
        afxCurrentApp->m_pMainWnd = nullptr;
    AfxAppState& state = afxAppState();
    if (state.newHandlerInstalled) {
        std::set_new_handler(state.previousNewHandler);
        state.previousNewHandler = nullptr;
        state.newHandlerInstalled = false;
    }
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, INT nCmdShow) {
    // The end of the run is cleaned up however it ends, also when the host
    // stops the program by unwinding through it.
    struct TermScope {
        // Runs on every return below, also when there is no application and AfxWinInit was not
        // reached, which is why AfxWinTerm checks for both an application and an installed
        // handler.
        ~TermScope() { AfxWinTerm(); }
    } termScope;

    CWinApp* pApp = AfxGetApp();
    if (!pApp || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow))
        return -1;
    int nReturnCode = -1;
    try {
        // InitApplication runs only when there is no previous instance. Its failure leaves at
        // once, without ExitInstance, so the profile settings are not written.
        if (hPrevInstance == 0 && !pApp->InitApplication())
            return -1;
        if (!pApp->InitInstance())
            nReturnCode = pApp->ExitInstance();
        else
            nReturnCode = pApp->Run();
    } catch (CException* e) {
        // An exception outside every message handler ends the program, after the user is told.
        afxEndWaitCursorsAbove(0);
        afxProcessWndProcException(e, nullptr);
        // The exception was caught by pointer, so it is disposed of here, after its last use.
        e->Delete();
        nReturnCode = -1;
    }
    return nReturnCode;
}
