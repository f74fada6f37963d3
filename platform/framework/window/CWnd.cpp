/*
 * Binds a window handle to a C++ object and carries most window calls through to the system.
 * Creation or subclassing enters the pair in the permanent handle map and installs AfxWndProc,
 * which finds the object there and runs its message map; unhandled messages continue in the
 * procedure kept at GetSuperWndProcAddr. WM_NCDESTROY undoes this and calls PostNcDestroy last,
 * where an object may delete itself. Lookups that return a CWnd go through FromHandle, which may
 * make a temporary object. The default handlers, UpdateData and owner drawing also share the
 * per-run state in afxWindowState.
 */
#include "platform/framework/window/CWnd.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/core/ApiCount.h"
#include "platform/framework/dialog/CDataExchange.h"
#include "platform/framework/exceptions/CUserException.h"
#include "platform/framework/frame/CFrameWnd.h"
#include "platform/framework/gdi/CDC.h"
#include "platform/framework/gdi/CGdiObject.h"
#include "platform/framework/menu/CMenu.h"
#include "platform/framework/window/AfxWindowState.h"
#include "platform/framework/window/AfxWindowText.h"
#include "platform/framework/window/CreationHook.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_DELETEITEM()
ON_WM_COMPAREITEM()
END_MESSAGE_MAP()

CWnd::CWnd() : m_hWnd(0), m_pfnSuper(nullptr) {}

CWnd::~CWnd() {
    // A main window that lives on a stack must not outlive its object in the
    // application's m_pMainWnd, whether or not its window was ever made.
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this)
        pApp->m_pMainWnd = nullptr;
    // Only the permanent object of a handle destroys the window; a temporary one from FromHandle
    // must leave it alone. Virtual calls made from here on reach CWnd's own versions, so a derived
    // PostNcDestroy doesn't run and can't delete the object a second time.
    if (m_hWnd && afxWindowState().windows.LookupPermanent(m_hWnd) == this && ::IsWindow(m_hWnd))
        DestroyWindow();
    if (m_hWnd)
        Detach();
}

// ---------------------------------------------------------------------------
// Handle maps

CWnd* CWnd::FromHandle(HWND hWnd) { return afxWindowState().windows.FromHandle(hWnd); }

// Never makes an object: a handle without a permanent one gives null. Message dispatch relies on
// this to tell framework windows from others.
CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return afxWindowState().windows.LookupPermanent(hWnd); }

// Pointers that FromHandle made on demand are dead after this call, so they must not be kept
// between messages.
void CWnd::DeleteTempMap() { afxWindowState().windows.DeleteTemp(); }

BOOL CWnd::Attach(HWND hWndNew) {
    // Keeps handle and object one to one: neither a handle that has an object nor an object that
    // has a handle is accepted.
    if (!hWndNew || m_hWnd || FromHandlePermanent(hWndNew))
        return FALSE;
    afxWindowState().windows.SetPermanent(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    // Only the object's own map entry is removed, so an object that merely carries the handle
    // can't unhook the real one.
    if (hWnd && FromHandlePermanent(hWnd) == this)
        afxWindowState().windows.RemovePermanent(hWnd);
    m_hWnd = 0;
    return hWnd;
}

// ---------------------------------------------------------------------------
// Subclassing

WNDPROC* CWnd::GetSuperWndProcAddr() { return &m_pfnSuper; }

void afxTakeOverWindowProc(CWnd* pWnd, HWND hWnd) {
    WNDPROC oldWndProc = ::SetWindowProc(hWnd, AfxWndProc);
    // If AfxWndProc was installed already there is nothing to keep. Storing it as the former
    // procedure would make DefWindowProc call back into AfxWndProc without end.
    if (!oldWndProc || oldWndProc == AfxWndProc)
        return;
    // A place that a class shares for all its windows keeps the procedure
    // of the first: every window of the class had the same one.
    WNDPROC* lplpfn = pWnd->GetSuperWndProcAddr();
    // The object's own slot is always overwritten, while a shared one is filled only once.
    if (!*lplpfn || lplpfn == &pWnd->m_pfnSuper)
        *lplpfn = oldWndProc;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // Attached before the procedure is replaced, so that AfxWndProc finds the object from its
    // first message on.
    if (!::IsWindow(hWnd) || !Attach(hWnd))
        return FALSE;
    afxTakeOverWindowProc(this, hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent || !pParent->m_hWnd)
        return FALSE;
    HWND hWndControl = ::GetDlgItem(pParent->m_hWnd, (INT)nID);
    return hWndControl ? SubclassWindow(hWndControl) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd)
        return 0;
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    if (*lplpfn)
        ::SetWindowProc(m_hWnd, *lplpfn);
    // A slot shared by a class keeps its value, because the other windows of the class still need
    // it.
    if (lplpfn == &m_pfnSuper)
        m_pfnSuper = nullptr;
    return Detach();
}

// ---------------------------------------------------------------------------
// Creation and destruction

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(0, IDC_ARROW));
    return TRUE;
}

// PreCreateWindow may change any of these values before the window is made. On failure
// PostNcDestroy still runs, so an object that deletes itself there is already gone when FALSE is
// returned.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = (LONG)dwStyle;
    cs.x = (INT)x;
    cs.y = (INT)y;
    cs.cx = (INT)nWidth;
    cs.cy = (INT)nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // Must exist before CreateWindowEx: the window's first messages arrive during that call, and
    // the hook is what connects them to this object.
    AfxCreationHookScope hook(this);
    const HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x, cs.y, cs.cx,
                                       cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // When the window was never made, the object had no last message either.
    if (!hook.Unhook())
        PostNcDestroy();
    // Uses the local handle and no member, since the object may have deleted itself by now.
    return hWnd != 0;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext) {
    // The system wants a size, not edges: (10, 20, 110, 70) becomes position 10, 20 with width 100
    // and height 50. A child window has no menu, so its control id travels in the menu argument.
    // pContext arrives in WM_CREATE as the creation parameter.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : 0, (HMENU)nID, pContext);
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd)
        return FALSE;
    // WM_NCDESTROY is handled inside this call, so an object that deletes itself in PostNcDestroy
    // is gone on return.
    return ::DestroyWindow(m_hWnd);
}

// FALSE lets the message go on to normal translation and dispatch.
BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::PostNcDestroy() {}

void CWnd::OnNcDestroy() {
    // The application's main window is gone: nothing may reach it through
    // m_pMainWnd any more, and the framework's message loop ends.
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
        // The quit message is posted only while the framework's loop is running; otherwise it
        // would be left for some other loop to find.
        if (pApp->IsRunningMessageLoop())
            AfxPostQuitMessage(0);
    }
    const HWND hWnd = m_hWnd;
    // Noted before the default handling, which may itself change the window's procedure.
    const WNDPROC pfnWndProc = ::GetWindowProc(hWnd);
    // Runs while m_hWnd and the former procedure are still set, because DefWindowProc needs both.
    Default();
    // Late messages of the dying window go to its own procedure, not to this object.
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    // If the default handling has already put another procedure in place, that one is left alone.
    if (*lplpfn && ::IsWindow(hWnd) && ::GetWindowProc(hWnd) == pfnWndProc)
        ::SetWindowProc(hWnd, *lplpfn);
    if (lplpfn == &m_pfnSuper)
        m_pfnSuper = nullptr;
    Detach();
    // Has to be last: an override may delete the object, so no member can be used afterwards.
    PostNcDestroy();
}

// ---------------------------------------------------------------------------
// Plain wrappers

DWORD CWnd::GetStyle() const { return (DWORD)::GetWindowLong(m_hWnd, GWL_STYLE); }
DWORD CWnd::GetExStyle() const { return (DWORD)::GetWindowLong(m_hWnd, GWL_EXSTYLE); }

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    const DWORD dwStyle = GetStyle();
    // Removal comes before addition, so a bit named in both ends up set: 0x5 with 0x4 removed and
    // 0x2 added gives 0x3.
    const DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, (LONG)dwNewStyle);
    // Size, position, order and activation are held still, so only the effect asked for in nFlags
    // takes place, such as SWP_FRAMECHANGED to redraw the border.
    if (nFlags)
        ::SetWindowPos(m_hWnd, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

// Each child gets the message before its own children. The next sibling is asked of the child
// afterwards, so the message must leave the child in existence.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
    for (HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD); hWndChild; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        ::SendMessage(hWndChild, message, wParam, lParam);
        if (bDeep && ::GetWindow(hWndChild, GW_CHILD)) {
            // A borrowed wrapper for the recursion: the handle is set directly and not attached,
            // so the map is untouched, and it is cleared again before the destructor runs.
            CWnd wndChild;
            wndChild.m_hWnd = hWndChild;
            wndChild.SendMessageToDescendants(message, wParam, lParam, bDeep);
            wndChild.m_hWnd = 0;
        }
    }
}

void CWnd::SetWindowText(LPCSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }

// nMaxCount includes the terminating zero, so longer text is cut. The CString overload below reads
// the whole text.
int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowText(m_hWnd, lpszStringBuf, afx::apiCount(nMaxCount));
}

void CWnd::GetWindowText(CString& rString) const { rString = AfxGetWindowText(m_hWnd); }

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

// A null font sends 0, which makes a control use the system font. The control doesn't take over
// the font, so it must stay alive while the control uses it.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    ::SendMessage(m_hWnd, WM_SETFONT, pFont ? (WPARAM)pFont->m_hObject : 0, bRedraw);
}

CFont* CWnd::GetFont() const { return CFont::FromHandle((HFONT)::SendMessage(m_hWnd, WM_GETFONT, 0, 0)); }

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : 0); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }

BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, (INT)x, (INT)y, (INT)nWidth, (INT)nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // Without pWndInsertAfter the handle is 0, which means the top of the order unless nFlags
    // contains SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : 0, (INT)x, (INT)y, (INT)cx, (INT)cy,
                          nFlags);
}

void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

// Converts the two corners one after the other, reading left and top, then right and bottom, as a
// POINT each. This depends on the field order of RECT.
void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

// A null pwndTo stands for the screen, so the points come out in screen coordinates.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    ::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : 0, lpPoint, nCount);
}

// The rectangle is passed as an array of two points.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : 0, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT) {
    const DWORD dwStyle = GetStyle();
    // For a child window the menu value is its control id, so it must not be counted as a menu
    // bar.
    const BOOL bMenu = !(dwStyle & WS_CHILD) && ::GetMenu(m_hWnd) != 0;
    ::AdjustWindowRectEx(lpClientRect, dwStyle, bMenu, GetExStyle());
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    CRect rcWindow;
    // These are screen coordinates, but only the width and height are used, so they serve for a
    // child as well.
    GetWindowRect(&rcWindow);
    const bool isChild = (GetStyle() & WS_CHILD) != 0;
    CRect rcCenter;
    CRect rcLimit(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    HWND hWndParent = 0;
    if (isChild) {
        // A child is centred in its parent's client area, in the parent's coordinates.
        hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcCenter);
        rcLimit = rcCenter;
    } else {
        HWND hWndCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
        // A hidden, minimized or missing owner offers no useful place, so the window is centred on
        // the screen instead.
        if (hWndCenter && ::IsWindow(hWndCenter) && ::IsWindowVisible(hWndCenter) && !::IsIconic(hWndCenter))
            ::GetWindowRect(hWndCenter, &rcCenter);
        else
            rcCenter = rcLimit;
    }
    // Without an owner on a 640 by 480 screen, a window of 200 by 100 gets left 320 - 100 = 220
    // and top 240 - 50 = 190.
    int xLeft = (rcCenter.left + rcCenter.right) / 2 - rcWindow.Width() / 2;
    int yTop = (rcCenter.top + rcCenter.bottom) / 2 - rcWindow.Height() / 2;
    // The window stays inside the screen (a child: inside its parent) where it fits.
    if (xLeft + rcWindow.Width() > rcLimit.right)
        xLeft = rcLimit.right - rcWindow.Width();
    // Checked after the right edge so that the left one wins when the window is too wide. At width
    // 700 on a 640 screen, the start of -30 is moved to -60 and then to 0, which keeps the left
    // side visible.
    if (xLeft < rcLimit.left)
        xLeft = rcLimit.left;
    if (yTop + rcWindow.Height() > rcLimit.bottom)
        yTop = rcLimit.bottom - rcWindow.Height();
    if (yTop < rcLimit.top)
        yTop = rcLimit.top;
    // The sizes of -1 are ignored because of SWP_NOSIZE.
    SetWindowPos(nullptr, xLeft, yTop, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint) { return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint)); }
void CWnd::EndPaint(LPPAINTSTRUCT lpPaint) { ::EndPaint(m_hWnd, lpPaint); }
// Each DC taken here or from GetWindowDC has to go back through ReleaseDC.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0; }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
// The null rectangle covers the whole client area. Painting happens later, when WM_PAINT is
// delivered.
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, (INT)nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hrgnUpdate, UINT flags) {
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags);
}

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
// This and the similar calls below return null when there is no such window. For a window without
// a permanent object, the result lasts only until DeleteTempMap.
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }

UINT CWnd::SetTimer(UINT nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(int nIDEvent) { return ::KillTimer(m_hWnd, (UINT)nIDEvent); }

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, (INT)nID)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
void CWnd::SetDlgItemText(int nID, LPCSTR lpszString) { ::SetDlgItemText(m_hWnd, (INT)nID, lpszString); }

int CWnd::GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const {
    return ::GetDlgItemText(m_hWnd, (INT)nID, lpStr, afx::apiCount(nMaxCount));
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    // Emptied first, so a missing control yields an empty string and length 0 and not the caller's
    // old text.
    rString.Empty();
    if (HWND hWndItem = ::GetDlgItem(m_hWnd, (INT)nID))
        rString = AfxGetWindowText(hWndItem);
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) { ::SetDlgItemInt(m_hWnd, (INT)nID, nValue, bSigned); }

// A result of 0 is ambiguous on its own: *lpTrans tells whether the text was a number at all.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    return ::GetDlgItemInt(m_hWnd, (INT)nID, lpTrans, bSigned);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, (INT)nIDButton, nCheck); }

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    ::CheckRadioButton(m_hWnd, (INT)nIDFirstButton, (INT)nIDLastButton, (INT)nIDCheckButton);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, (INT)nIDButton); }

// Both ends are included, so the buttons of a group need consecutive ids. 0 means that none is
// checked.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const {
    for (int nID = nIDFirstButton; nID <= nIDLastButton; ++nID) {
        if (::IsDlgButtonChecked(m_hWnd, (INT)nID))
            return nID;
    }
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendDlgItemMessage(m_hWnd, (INT)nID, message, wParam, lParam);
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : 0, bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : 0, bPrevious));
}

void CWnd::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

BOOL CWnd::ExecuteDlgInit(LPCSTR lpszResourceName) {
    const HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_DLGINIT);
    const HRSRC hResource = hInst ? ::FindResource(hInst, lpszResourceName, RT_DLGINIT) : 0;
    // Having no initial data is normal for a dialog and counts as success; only data that can't be
    // loaded fails.
    if (!hResource)
        return TRUE;
    const HGLOBAL hData = ::LoadResource(hInst, hResource);
    const void* lpData = hData ? ::LockResource(hData) : nullptr;
    if (!lpData)
        return FALSE;
    // Applied while the resource is locked, since lpData points into it. The result is kept so
    // that the resource can be released before returning.
    const BOOL bResult = user::applyDialogInitData(m_hWnd, lpData, ::SizeofResource(hInst, hResource));
    ::UnlockResource(hData);
    ::FreeResource(hData);
    return bResult;
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    return FromHandle(::SetParent(m_hWnd, pWndNewParent ? pWndNewParent->m_hWnd : 0));
}

CWnd* CWnd::GetOwner() const {
    const HWND hWndOwner = ::GetWindow(m_hWnd, GW_OWNER);
    // A child window has no owner, so its parent stands in.
    return FromHandle(hWndOwner ? hWndOwner : ::GetParent(m_hWnd));
}

// Climbs until it meets a window that isn't a child, or one without a parent. A window that is
// already top-level is returned unchanged, and 0 stays 0. Owners are not followed.
static HWND topLevelOf(HWND hWnd) {
    while (hWnd && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD)) {
        const HWND hWndParent = ::GetParent(hWnd);
        if (!hWndParent)
            break;
        hWnd = hWndParent;
    }
    return hWnd;
}

CWnd* CWnd::GetTopLevelParent() const { return FromHandle(topLevelOf(m_hWnd)); }
CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
CWnd* CWnd::GetNextWindow(UINT nFlag) const { return FromHandle(::GetNextWindow(m_hWnd, nFlag)); }
CWnd* CWnd::GetLastActivePopup() const { return FromHandle(::GetLastActivePopup(m_hWnd)); }
BOOL CWnd::IsChild(const CWnd* pWnd) const { return pWnd ? ::IsChild(m_hWnd, pWnd->m_hWnd) : FALSE; }

// The id is narrowed to 16 bits as the system keeps it, so 65535 is compared as -1.
static bool hasId(HWND hWnd, int nID) { return ::GetDlgCtrlID(hWnd) == (INT)nID; }

// Searches all direct children before going deeper, so a direct child wins over a window with the
// same id nested in an earlier sibling.
static CWnd* descendantOf(HWND hWndParent, int nID, BOOL bOnlyPerm) {
    for (HWND hWnd = ::GetWindow(hWndParent, GW_CHILD); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (!hasId(hWnd, nID))
            continue;
        // With bOnlyPerm, a matching window without a permanent object is passed over and the
        // search goes on.
        if (CWnd* pWnd = bOnlyPerm ? CWnd::FromHandlePermanent(hWnd) : CWnd::FromHandle(hWnd))
            return pWnd;
    }
    for (HWND hWnd = ::GetWindow(hWndParent, GW_CHILD); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (CWnd* pWnd = descendantOf(hWnd, nID, bOnlyPerm))
            return pWnd;
    }
    return nullptr;
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const { return descendantOf(m_hWnd, nID, bOnlyPerm); }

BOOL CWnd::IsFrameWnd() const { return FALSE; }

// The search starts at the parent, so a frame never returns itself.
CFrameWnd* CWnd::GetParentFrame() const {
    // Up through the parents of child windows only: a pop-up's owner is not its frame.
    for (HWND hWnd = m_hWnd; hWnd && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD);) {
        hWnd = ::GetParent(hWnd);
        // Only permanent objects can be frames: a temporary one is a plain CWnd whatever the
        // window is.
        CWnd* pWnd = hWnd ? FromHandlePermanent(hWnd) : nullptr;
        // The cast relies on IsFrameWnd returning TRUE only in classes derived from CFrameWnd.
        if (pWnd && pWnd->IsFrameWnd())
            return static_cast<CFrameWnd*>(pWnd);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
    // Starts with the window itself if it is a frame, then moves outwards through nested frames.
    // The result is null when no frame encloses the window.
    CFrameWnd* pFrame = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
    while (pFrame) {
        CFrameWnd* pOuter = pFrame->GetParentFrame();
        if (!pOuter)
            break;
        pFrame = pOuter;
    }
    return pFrame;
}

// Finds a window fit to own a dialog: the given parent or else the main window, raised to its top
// level.
CWnd* CWnd::GetSafeOwner(CWnd* pParent) {
    HWND hWnd = 0;
    if (pParent) {
        hWnd = pParent->m_hWnd;
    } else if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd) {
        hWnd = pApp->m_pMainWnd->m_hWnd;
    }
    if (!hWnd || !::IsWindow(hWnd))
        return nullptr;
    hWnd = topLevelOf(hWnd);
    // If a dialog is already open over that window, it becomes the owner, so a new one appears
    // above it.
    if (const HWND hWndPopup = ::GetLastActivePopup(hWnd); hWndPopup && ::IsWindow(hWndPopup))
        hWnd = hWndPopup;
    return FromHandle(hWnd);
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    if (!lpszCaption) {
        CWinApp* pApp = AfxGetApp();
        // Without an application the caption stays null, and the system supplies its own title.
        lpszCaption = pApp ? pApp->m_pszAppName : nullptr;
    }
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

// ---------------------------------------------------------------------------
// Dialog data exchange

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    AfxWindowState& state = afxWindowState();
    // Saved and put back, not cleared, so that an UpdateData nested in another leaves the outer
    // lockout in force.
    const HWND hWndOldLockout = state.hWndLockout;
    state.hWndLockout = m_hWnd;
    BOOL bOK = FALSE;
    // A CUserException means the exchange stopped, and the result is FALSE. Other exceptions go on
    // to the caller, but only after the lockout is restored, as control notifications would
    // otherwise stay held back.
    try {
        DoDataExchange(&dx);
        bOK = TRUE;
    } catch (CUserException* e) {
        // The routine that failed has told the user already.
        e->Delete();
    } catch (...) {
        state.hWndLockout = hWndOldLockout;
        throw;
    }
    state.hWndLockout = hWndOldLockout;
    return bOK;
}

// ---------------------------------------------------------------------------
// Default handlers: the window's own handling

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
// Like the handlers below, it ignores its arguments, because Default repeats the stored message.
// An override that leaves out the base call also leaves out what the system or the subclassed
// control does.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return (BOOL)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
// The default handling validates the window. An override must do so too, for example with a
// CPaintDC, or WM_PAINT keeps coming.
void CWnd::OnPaint() { Default(); }
// By default the system destroys the window here; an override that doesn't call this keeps it
// open.
void CWnd::OnClose() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }

// The dialog colours are tried with this window's handle, so they apply only if it is of the
// dialog class. Otherwise the default handling picks the brush.
HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor) {
    if (pDC) {
        if (HBRUSH brush = AfxDialogCtlColor(pDC->m_hDC, m_hWnd, nCtlColor))
            return brush;
    }
    return (HBRUSH)Default();
}

void CWnd::OnCancelMode() { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
void CWnd::OnChildActivate() { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
BOOL CWnd::OnIconEraseBkgnd(CDC*) { return (BOOL)Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return (HCURSOR)Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
// The system sends WM_SIZE and WM_MOVE from this default handling, so an override that skips it
// also silences OnSize and OnMove.
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
UINT CWnd::OnNcHitTest(CPoint) { return (UINT)Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return (BOOL)Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
// System commands such as moving, sizing and closing are carried out by the default handling; an
// override should pass on those it doesn't use.
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnTimer(UINT) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnEnterIdle(UINT, CWnd*) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnActivateApp(BOOL, HTASK) { Default(); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return (BOOL)Default(); }

// ---------------------------------------------------------------------------
// Owner drawing, passed on to the control's object

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

// Offers the message being handled to the control's own object, with its original parameters, so
// it must be called from within that message's handler. FALSE means there is no permanent object
// or it declined, and the caller then falls back to Default.
BOOL CWnd::ReflectToControl(HWND hWndCtrl, LRESULT* pResult) {
    CWnd* pControl = hWndCtrl ? FromHandlePermanent(hWndCtrl) : nullptr;
    if (!pControl)
        return FALSE;
    const MSG& msg = afxWindowState().current;
    return pControl->OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    LRESULT lResult = 0;
    // For a menu item hwndItem holds a menu handle, which must not be looked up as a window.
    if (lpDrawItemStruct->CtlType != ODT_MENU && ReflectToControl(lpDrawItemStruct->hwndItem, &lResult))
        return;
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    // The structure names the control by its id alone. A control being
    // made has no object yet: the window's own handling answers then.
    LRESULT lResult = 0;
    if (lpMeasureItemStruct->CtlType != ODT_MENU &&
        ReflectToControl(::GetDlgItem(m_hWnd, (INT)lpMeasureItemStruct->CtlID), &lResult))
        return;
    Default();
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDeleteItemStruct) {
    LRESULT lResult = 0;
    if (ReflectToControl(lpDeleteItemStruct->hwndItem, &lResult))
        return;
    Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCompareItemStruct) {
    LRESULT lResult = 0;
    // The control's answer is the sort order of the two items, so unlike in the handlers above it
    // has to be returned.
    if (ReflectToControl(lpCompareItemStruct->hwndItem, &lResult))
        return (int)lResult;
    return (int)Default();
}
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
