/*
 * Runs an application from its registration as the current one to its exit code. ResetForRun
 * derives the names and paths that the resource, message box and profile functions then use. Run
 * alternates between idle work and PumpMessage, which offers each message to PreTranslateMessage
 * before it is dispatched, and ends through ExitInstance. m_msgCur ties these steps together: the
 * quit message left in it supplies the exit code. The recent-file list lives in a fixed array,
 * filled from the profile by LoadStdProfileSettings, which has to run first because it sets the
 * limit the other list functions obey.
 */
#include "platform/framework/app/CWinApp.h"

#include "platform/framework/afxres.h"
#include "platform/framework/app/AfxAppState.h"
#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/core/ApiCount.h"
#include "platform/framework/exceptions/CMemoryException.h"
#include "platform/framework/exceptions/CResourceException.h"
#include "platform/framework/exceptions/CUserException.h"
#include "platform/framework/gdi/CDC.h"
#include "platform/framework/menu/CMenu.h"
#include "platform/framework/string/AfxLoadString.h"
#include "platform/framework/window/AfxWindowState.h"
#include "platform/framework/window/CWnd.h"

#include <algorithm>
#include <cstdio>
#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
ON_COMMAND_EX(ID_FILE_MRU_FILE1, OnOpenRecentFile)
ON_COMMAND_EX(ID_FILE_MRU_FILE2, OnOpenRecentFile)
ON_COMMAND_EX(ID_FILE_MRU_FILE3, OnOpenRecentFile)
ON_COMMAND_EX(ID_FILE_MRU_FILE4, OnOpenRecentFile)
END_MESSAGE_MAP()

// The application whose constructor ran last and that still exists. Tests
// make applications of their own beside the program's; when one goes, the
// one made before it is current again.
CWinApp* afxCurrentApp = nullptr;

// A local static, so that an application defined as a global in another source file can register
// before this file's globals are set up. The vector is complete before the first application's
// constructor ends, so at exit it outlives a global application, whose destructor still uses it.
static std::vector<CWinApp*>& liveApps() {
    static std::vector<CWinApp*> apps;
    return apps;
}

// These names are the layout of the profile file; with a changed one, the values stored by earlier
// runs are no longer found.
static constexpr LPCSTR recentFileSection = "Recent File List";
static constexpr LPCSTR recentFileEntry = "File%d";
static constexpr LPCSTR settingsSection = "Settings";
static constexpr LPCSTR previewPagesEntry = "PreviewPages";

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pszAppName(nullptr), m_hInstance(0), m_hPrevInstance(0), m_lpCmdLine(nullptr), m_nCmdShow(SW_SHOWNORMAL),
      m_pszExeName(nullptr), m_pszHelpFilePath(nullptr), m_pszProfileName(nullptr), m_pMainWnd(nullptr), m_msgCur{},
      m_nMaxMRU(0), m_nNumPreviewPages(0), m_pDocManager(nullptr), m_strAppNameGiven(lpszAppName),
      m_bAppNameGiven(lpszAppName != nullptr), m_bRunning(FALSE), m_nWaitCursorCount(0), m_hcurWaitCursorRestore(0) {
    // Set in the body, not the initializer list: members are built in declaration order, and
    // m_strAppNameGiven comes after m_pszAppName.
    if (m_bAppNameGiven)
        m_pszAppName = m_strAppNameGiven;
    liveApps().push_back(this);
    afxCurrentApp = this;
}

// Applications may go in any order. With A, B and C alive, the end of B leaves C current, and the
// end of C then makes A current.
CWinApp::~CWinApp() {
    DeleteDocManager();
    auto& apps = liveApps();
    apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
    afxCurrentApp = apps.empty() ? nullptr : apps.back();
}

// Only a dot after the last separator starts an extension: in "C:\APP.DIR\TOOL" the dot is at 6
// and the slash at 10, so the name stays whole. With neither present both are -1 and the name is
// also kept.
static CString withoutExtension(const CString& name) {
    const int dot = name.ReverseFind('.');
    const int slash = std::max(name.ReverseFind('/'), name.ReverseFind('\\'));
    return dot > slash ? name.Left(dot) : name;
}

// The whole path of the module: the buffer grows while the name fills it,
// up to the largest size the call can be given.
static CString moduleFileName(HINSTANCE hInstance) {
    std::vector<char> path(260);
    for (;;) {
        const int nLen = std::max<int>(::GetModuleFileName(hInstance, path.data(), (INT)path.size()), 0);
        // A name that reaches size - 1 may have been cut, so 259 characters in the first buffer of
        // 260 lead to another try with 520. At the largest size the result is taken as it is.
        if (nLen < (int)path.size() - 1 || path.size() >= afx::kMaxApiCount)
            return CString(path.data(), nLen);
        path.resize(std::min<size_t>(path.size() * 2, afx::kMaxApiCount));
    }
}

// Called by AfxWinInit before InitInstance. The object can outlive a run, so each field a run may
// have changed is set again here, not only in the constructor.
void CWinApp::ResetForRun(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    m_hInstance = hInstance;
    m_hPrevInstance = hPrevInstance;
    m_strCmdLine = lpCmdLine;
    // Points into the application's own copy, so the program gets writable text that does not
    // depend on the caller's buffer. The pointer holds until m_strCmdLine is changed.
    m_lpCmdLine = m_strCmdLine.GetBuffer(m_strCmdLine.GetLength());
    m_nCmdShow = nCmdShow;
    m_pMainWnd = nullptr;
    m_msgCur = MSG{};
    for (CString& name : m_strRecentFiles)
        name.Empty();
    m_nMaxMRU = 0;
    m_nNumPreviewPages = 0;
    m_bRunning = FALSE;
    m_nWaitCursorCount = 0;
    m_hcurWaitCursorRestore = 0;
    m_strRecentFilePlaceholder.Empty();
    DeleteDocManager();

    const CString modulePath = moduleFileName(hInstance);
    const int slash = std::max(modulePath.ReverseFind('/'), modulePath.ReverseFind('\\'));
    // "C:\APPS\TOOL.EXE" gives the name "TOOL", the help path "C:\APPS\TOOL.HLP" and the profile
    // "TOOL.INI". Without a separator slash is -1, and Mid(0) takes the whole name.
    m_strExeName = withoutExtension(modulePath.Mid(slash + 1));
    m_strHelpFilePath = withoutExtension(modulePath) + ".HLP";
    m_strProfileName = m_strExeName + ".INI";
    // The public pointers refer to the text inside the strings, so they are taken only after the
    // strings have their final values; a later change to a string needs its pointer set again.
    m_pszExeName = m_strExeName;
    m_pszHelpFilePath = m_strHelpFilePath;
    m_pszProfileName = m_strProfileName;

    // The title string belongs to the program; the framework's resources have none.
    if (m_bAppNameGiven) {
        m_strAppName = m_strAppNameGiven;
    } else if (!afxLoadString(hInstance, AFX_IDS_APP_TITLE, m_strAppName)) {
        m_strAppName = m_strExeName;
    }
    m_pszAppName = m_strAppName;
}

BOOL CWinApp::InitApplication() { return TRUE; }

BOOL CWinApp::InitInstance() { return TRUE; }

// Mouse moves to the same place and paint messages do not end the idle time.
static bool isIdleMessage(const MSG& msg, POINT& lastMousePos) {
    // The answer is true for a message after which the idle work should start over. lastMousePos
    // changes only when the pointer has really moved, so repeated moves at one spot do not cause
    // endless interface updates.
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
        if (msg.pt.x == lastMousePos.x && msg.pt.y == lastMousePos.y)
            return false;
        lastMousePos = msg.pt;
        return true;
    }
    return msg.message != WM_PAINT && msg.message != WM_SYSTIMER;
}

int CWinApp::Run() {
    // With no main window there is nothing to run for.
    if (!m_pMainWnd)
        AfxPostQuitMessage(0);
    // Clears the flag also when an exception unwinds through the loop.
    struct RunningScope {
        BOOL& running;
        explicit RunningScope(BOOL& flag) : running(flag) { running = TRUE; }
        ~RunningScope() { running = FALSE; }
    } runningScope(m_bRunning);

    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    POINT lastMousePos{-1, -1};
    for (;;) {
        // OnIdle(0) answers TRUE and OnIdle(1) FALSE, so with an empty queue the base class gets
        // two calls, after which PumpMessage waits for a message. A paint message arriving between
        // the two does not reset the count, and the work goes on with OnIdle(1).
        while (bIdle && !::PeekMessage(&m_msgCur, 0, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do {
            if (!PumpMessage()) {
                // Cleared before ExitInstance, not just by the scope's end, so that
                // IsRunningMessageLoop already answers FALSE in there.
                m_bRunning = FALSE;
                return ExitInstance();
            }
            // Tested before the next PeekMessage, which overwrites m_msgCur even though it leaves
            // the message in the queue.
            if (isIdleMessage(m_msgCur, lastMousePos)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, 0, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinApp::PumpMessage() {
    // GetMessage answers 0 for the quit message and leaves it in m_msgCur, where ExitInstance
    // finds the exit code.
    if (!::GetMessage(&m_msgCur, 0, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    if (afxTranslateHelpKey(pMsg))
        return TRUE;
    bool mainWindowAsked = false;
    const HWND hWndMain = m_pMainWnd ? m_pMainWnd->m_hWnd : 0;
    // The target window is asked first, then its parents up to the main window; the first that
    // answers TRUE keeps the message from being dispatched. Handles without a permanent object are
    // passed over.
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd)) {
            if (pWnd->PreTranslateMessage(pMsg))
                return TRUE;
        }
        if (hWnd == hWndMain) {
            mainWindowAsked = true;
            break;
        }
    }
    // The main window also gets its say when the walk did not meet it, as for a message with no
    // window. The map lookup makes sure that the handle still belongs to this object.
    if (!mainWindowAsked && m_pMainWnd && hWndMain && CWnd::FromHandlePermanent(hWndMain) == m_pMainWnd)
        return m_pMainWnd->PreTranslateMessage(pMsg);
    return FALSE;
}

void afxDeleteTempMaps() {
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CMenu::DeleteTempMap();
}

BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        if (m_pMainWnd && m_pMainWnd->m_hWnd && ::IsWindowVisible(m_pMainWnd->m_hWnd) &&
            !::IsIconic(m_pMainWnd->m_hWnd)) {
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        }
    } else if (lCount == 1) {
        // From here on, pointers to temporary objects that earlier handlers obtained are no longer
        // valid, so a program must not keep them between messages.
        afxDeleteTempMaps();
    }
    return lCount < 1;
}

// After Run, m_msgCur holds the quit message, and its wParam is the code given to
// AfxPostQuitMessage. When InitInstance answered FALSE and no message was fetched, it is the 0 set
// by ResetForRun. An override has to call this version for the settings to be saved.
int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    return (INT)m_msgCur.wParam;
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg) {
    // Done before a box is shown: the box runs a message loop of its own, in which the still
    // invalid window would be painted, and could fail, again. pMsg is null for an exception from
    // outside a message handler.
    if (pMsg && pMsg->message == WM_PAINT)
        ::ValidateRect(pMsg->hwnd, nullptr); // or the window would ask to be painted forever
    if (e->IsKindOf(RUNTIME_CLASS(CMemoryException)))
        AfxMessageBox(AFX_IDP_FAILED_MEMORY_ALLOC, MB_ICONEXCLAMATION);
    else if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) // a user exception was reported already
        AfxMessageBox(AFX_IDP_INTERNAL_FAILURE, MB_ICONSTOP);
    // A window whose creation failed is not made.
    return pMsg && pMsg->message == WM_CREATE ? -1 : 0;
}

int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT) {
    // A box without an icon gets the one that suits its buttons.
    if ((nType & MB_ICONMASK) == 0) {
        switch (nType & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            nType |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            nType |= MB_ICONQUESTION;
            break;
        // These two button sets get no icon unless the caller names one.
        case MB_ABORTRETRYIGNORE:
        case MB_RETRYCANCEL:
            break;
        default:
            break;
        }
    }
    CWnd* pOwner = CWnd::GetSafeOwner(nullptr);
    const HWND hWndOwner = pOwner ? pOwner->m_hWnd : 0;
    const int nResult = ::MessageBox(hWndOwner, lpszPrompt, m_pszAppName, nType);
    if (m_nWaitCursorCount > 0)
        DoWaitCursor(0);
    return nResult;
}

// Each pass relies on DoWaitCursor(-1) lowering the count, so an override of DoWaitCursor has to
// call the base version or this loop does not end.
void CWinApp::EndWaitCursorsAbove(int nCount) {
    while (m_nWaitCursorCount > nCount && m_nWaitCursorCount > 0)
        DoWaitCursor(-1);
}

void CWinApp::DoWaitCursor(int nCode) {
    if (nCode > 0) {
        // Only the outermost call saves the cursor; a nested one would save the wait cursor
        // itself. The codes 1, 1, -1, -1 take the count through 1, 2, 1, 0, and the saved cursor
        // returns at 0. A surplus -1 is ignored.
        if (m_nWaitCursorCount++ == 0)
            m_hcurWaitCursorRestore = ::SetCursor(::LoadCursor(0, IDC_WAIT));
        else
            ::SetCursor(::LoadCursor(0, IDC_WAIT));
    } else if (nCode == 0) {
        if (m_nWaitCursorCount > 0)
            ::SetCursor(::LoadCursor(0, IDC_WAIT));
    } else if (m_nWaitCursorCount > 0 && --m_nWaitCursorCount == 0) {
        ::SetCursor(m_hcurWaitCursorRestore);
    }
}

// Looks in the program, then in the framework, and answers 0 when neither has the cursor.
HCURSOR CWinApp::LoadCursor(LPCSTR lpszResourceName) const {
    const HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR);
    return hInst ? ::LoadCursor(hInst, lpszResourceName) : 0;
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const { return LoadCursor(MAKEINTRESOURCE(nIDResource)); }

HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const { return ::LoadCursor(0, lpszCursorName); }

HICON CWinApp::LoadIcon(LPCSTR lpszResourceName) const {
    const HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON);
    return hInst ? ::LoadIcon(hInst, lpszResourceName) : 0;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCE(nIDResource)); }

HICON CWinApp::LoadStandardIcon(LPCSTR lpszIconName) const { return ::LoadIcon(0, lpszIconName); }

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    return ::GetPrivateProfileInt(lpszSection, lpszEntry, (INT)nDefault, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
    // The longest 32-bit value, "-2147483648", needs 12 characters with its terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", nValue);
    return ::WritePrivateProfileString(lpszSection, lpszEntry, text, m_pszProfileName);
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    // A value that fills the usual buffer is read again with the largest one
    // a 16-bit size allows: a cut value would be written back cut when the
    // settings are saved.
    CString value;
    for (int bufferSize : {4096, 0x7FFF}) {
        const int nLen = ::GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault ? lpszDefault : "",
                                                   value.GetBuffer(bufferSize), (INT)bufferSize, m_pszProfileName);
        value.ReleaseBuffer(nLen > 0 ? nLen : 0);
        // A result of 4095 from the buffer of 4096 may be a cut value, so the larger buffer is
        // tried; anything shorter is complete.
        if (nLen < bufferSize - 1)
            break;
    }
    return value;
}

// A null lpszValue removes the entry, which SaveStdProfileSettings uses to drop old names.
BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

// Keys count from 1: index 0 gives "File1" and index 3 gives "File4".
static void recentFileKey(char (&key)[16], UINT nIndex) {
    std::snprintf(key, sizeof(key), recentFileEntry, (int)nIndex + 1);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    // The limit is held to the array's size, so 10 becomes 4. A limit of 0 turns the list off:
    // nothing is read, added or saved.
    m_nMaxMRU = std::min<UINT>(nMaxMRU, maxRecentFiles);
    for (UINT i = 0; i < maxRecentFiles; ++i) {
        m_strRecentFiles[i].Empty();
        if (i < m_nMaxMRU) {
            char key[16];
            recentFileKey(key, i);
            m_strRecentFiles[i] = GetProfileString(recentFileSection, key);
        }
    }
    m_nNumPreviewPages = GetProfileInt(settingsSection, previewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings() {
    // The names up to the first empty one; the entries after it go, so that
    // a name that left the list does not come back with the next run.
    bool listEnded = false;
    for (UINT i = 0; i < m_nMaxMRU; ++i) {
        // Once set, this stays set. With the slots "a", "", "c", File1 is written, and File2 and
        // File3 are removed if the profile has them.
        listEnded = listEnded || m_strRecentFiles[i].IsEmpty();
        char key[16];
        recentFileKey(key, i);
        if (!listEnded)
            WriteProfileString(recentFileSection, key, m_strRecentFiles[i]);
        else if (!GetProfileString(recentFileSection, key).IsEmpty())
            WriteProfileString(recentFileSection, key, nullptr);
    }
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(settingsSection, previewPagesEntry, (int)m_nNumPreviewPages);
}

void CWinApp::RemoveFromRecentFileList(UINT nIndex) {
    if (nIndex >= maxRecentFiles)
        return;
    // The shift leaves no gap, which matters because saving stops at the first empty slot.
    // Removing index 1 from a, b, c, d gives a, c, d and an empty last slot.
    for (UINT i = nIndex; i + 1 < maxRecentFiles; ++i)
        m_strRecentFiles[i] = m_strRecentFiles[i + 1];
    m_strRecentFiles[maxRecentFiles - 1].Empty();
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName) {
    if (!lpszPathName || !*lpszPathName || m_nMaxMRU == 0)
        return;
    // The name moves to the front; a name already in the list is not repeated.
    UINT nFound = m_nMaxMRU - 1;
    // With a, b, c, d, adding c finds slot 2 and gives c, a, b, d. A new name e keeps the last
    // slot as nFound, so d drops out: e, a, b, c. Case is ignored in the comparison, and the
    // newest spelling is the one kept.
    for (UINT i = 0; i < m_nMaxMRU; ++i) {
        if (m_strRecentFiles[i].CompareNoCase(lpszPathName) == 0) {
            nFound = i;
            break;
        }
    }
    for (UINT i = nFound; i > 0; --i)
        m_strRecentFiles[i] = m_strRecentFiles[i - 1];
    m_strRecentFiles[0] = lpszPathName;
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText) {
    AfxAppState& state = afxAppState();
    if (state.hDlgBkBrush)
        ::DeleteObject(state.hDlgBkBrush);
    state.hDlgBkBrush = ::CreateSolidBrush(clrCtlBk);
    state.clrDlgBk = clrCtlBk;
    state.clrDlgText = clrCtlText;
    // Checked after the fields are stored: on failure the brush is 0, which stands for the
    // system's colours, and the old brush is already gone.
    if (!state.hDlgBkBrush)
        AfxThrowResourceException();
    // Message boxes and dialogs without a framework object are coloured through the creation hook.
    afxEnsureCbtHook();
}

void CWinApp::OnHelp() { AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP, MB_OK | MB_ICONEXCLAMATION); }
