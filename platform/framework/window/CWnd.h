// The framework's window object.
//
// A CWnd stands for one window. Objects that the framework created or
// subclassed are permanent: the handle map leads from the window's handle to
// the object, and the framework's window procedure (AfxWndProc) routes every
// message of the window through the object's message map before it reaches
// the window's original procedure. FromHandle gives a temporary object for
// any other window; temporary objects are freed when the message loop goes
// idle, so a caller must not keep them.
//
// Where the parts live: the thin wrappers of the platform's calls, creation
// and the default handlers here in CWnd.cpp; the window procedure in
// AfxWndProc.cpp; the dispatch of a message to its handler in
// MessageDispatch.cpp, through the signatures of
// cmdtarget/MessageSignatures.h (which holds the ON_WM_ entries too); the
// creation hook in CreationHook.cpp.
#pragma once

#include "platform/framework/cmdtarget/CCmdTarget.h"
#include "platform/framework/string/CString.h"
#include "platform/framework/types/CRect.h"
#include "platform/os/windows.h"

class CDC;
class CFont;
class CFrameWnd;
class CMenu;
class CScrollBar;
class CDataExchange;
struct CCreateContext;

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    // Destroys the window when it still exists.
    ~CWnd() override;

    HWND m_hWnd;

    // The handle maps.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    static void DeleteTempMap();
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    HWND GetSafeHwnd() const { return m_hWnd; }

    // Subclassing: the window's procedure becomes AfxWndProc and the old one
    // is kept where GetSuperWndProcAddr says.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();
    // Where the procedure that this window had before the framework took it
    // is kept; classes may return a static to share one for all their windows.
    virtual WNDPROC* GetSuperWndProcAddr();

    // Creation and destruction.
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                  int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    // A child window; the creation context reaches its WM_CREATE as the
    // creation block's lpCreateParams.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID, CCreateContext* pContext = nullptr);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    // Styles.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

    // Text and font.
    void SetWindowText(LPCSTR lpszString);
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // Menus.
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    CMenu* GetSystemMenu(BOOL bRevert) const;

    // Size and position.
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void BringWindowToTop();
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    // Turns a client rectangle into the window rectangle that has it, with
    // the window's frame, caption and (for a top-level window) menu bar.
    enum AdjustType { adjustBorder = 0, adjustOutside = 1 };
    virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder);
    // Centres the window: a child in its parent's client area, a pop-up over
    // its owner (or pAlternateOwner), or with no owner on the screen; a
    // pop-up is kept on the screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // Painting.
    CDC* BeginPaint(LPPAINTSTRUCT lpPaint);
    void EndPaint(LPPAINTSTRUCT lpPaint);
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    void UpdateWindow();
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, HRGN hrgnUpdate = 0,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // State, focus and input.
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    static CWnd* GetActiveWindow();
    CWnd* SetActiveWindow();
    static CWnd* GetCapture();
    CWnd* SetCapture();
    static CWnd* GetFocus();
    CWnd* SetFocus();
    static CWnd* GetDesktopWindow();
    UINT SetTimer(UINT nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(int nIDEvent);

    // Dialog items.
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    int GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    UINT IsDlgButtonChecked(int nIDButton) const;
    // The id of the first checked button from nIDFirstButton to
    // nIDLastButton, 0 when none is checked.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    // Dialog units of the window's dialog font to pixels.
    void MapDialogRect(LPRECT lpRect) const;
    // Sends the dialog-initialisation data of that name (resource type
    // RT_DLGINIT) to the window's controls. TRUE when there is no such
    // resource; FALSE when the data is damaged or a control refused a line.
    // The dialog manager applies a template's own data itself when it makes
    // a dialog from a resource, so this is for controls a program made.
    BOOL ExecuteDlgInit(LPCSTR lpszResourceName);

    // Relatives.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetTopWindow() const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    CWnd* GetLastActivePopup() const;
    BOOL IsChild(const CWnd* pWnd) const;
    // The child, or else the grandchild and so on, with the id: every direct
    // child is looked at before any grandchild. bOnlyPerm skips windows
    // without a framework object of their own. nullptr when there is none.
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    // The nearest ancestor that is a frame window, and the outermost one;
    // nullptr when there is none.
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    // TRUE for the framework's frame windows.
    virtual BOOL IsFrameWnd() const;
    // The window that should own a message box or dialog: pParent's (or the
    // main window's) top-level window, or its last active pop-up; nullptr
    // when there is no such window any more.
    static CWnd* GetSafeOwner(CWnd* pParent = nullptr);

    // A message box owned by this window; a null caption shows the application's name.
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // Dialog data exchange: FALSE loads the controls, TRUE saves and
    // validates them; the answer is FALSE when a validation failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The framework's routing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Called after the window's last message; auto-deleting classes delete themselves here.
    virtual void PostNcDestroy();
    // Runs the window's original handling of the message being handled.
    LRESULT Default();

    // The handlers of the ON_WM_ macros; each one's default is the window's
    // own handling. A new one is its ON_WM_ line (and, when its signature is
    // new, its row) in cmdtarget/MessageSignatures.h, its declaration here
    // and its default in CWnd.cpp.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnMove(int x, int y);
    void OnSize(UINT nType, int cx, int cy);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnEnable(BOOL bEnable);
    void OnPaint();
    void OnClose();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnCancelMode();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    void OnChildActivate();
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    BOOL OnIconEraseBkgnd(CDC* pDC);
    HCURSOR OnQueryDragIcon();
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    UINT OnNcHitTest(CPoint point);
    void OnNcPaint();
    BOOL OnNcActivate(BOOL bActive);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnTimer(UINT nIDEvent);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnInitMenu(CMenu* pMenu);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    void OnEnterIdle(UINT nWhy, CWnd* pWho);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnParentNotify(UINT message, LPARAM lParam);
    void OnSysColorChange();
    void OnActivateApp(BOOL bActive, HTASK hTask);
    void OnPaletteChanged(CWnd* pFocusWnd);
    BOOL OnQueryNewPalette();
    // Owner drawing: each goes to the object of the control that it names,
    // when the control has one (its OnChildNotify), else to the window's own
    // handling, so that a control class draws, measures, compares and
    // deletes its own items. Menus' items are left to the window.
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
    int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // A message that the parent got about this control, passed on to the
    // control's object; TRUE when the object took it, *pResult its answer.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    WNDPROC m_pfnSuper;

    DECLARE_MESSAGE_MAP()

private:
    friend void afxTakeOverWindowProc(CWnd* pWnd, HWND hWnd);

    // The message being handled, given to the object of hWndCtrl; FALSE when
    // the control has none or its object does not take it.
    static BOOL ReflectToControl(HWND hWndCtrl, LRESULT* pResult);
};

// The framework's window procedure: every permanent window's messages go
// through it to the object's WindowProc. Exceptions of the handlers are
// caught here and reported, never passed back into the window manager.
LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The object that the next window created by this thread belongs to; the
// framework's creation hook attaches it before the window's first message.
void AfxHookWindowCreate(CWnd* pWnd);
// FALSE when the hooked object was never attached (the window was not made).
BOOL AfxUnhookWindowCreate();

// The class name of the framework's plain windows, registered on first use.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0, HBRUSH hbrBackground = 0, HICON hIcon = 0);

// The framework's dialog colours in WM_CTLCOLOR for window hWnd (a dialog or
// message box) and its statics and buttons; 0 when the application set none
// or the kind is not coloured.
HBRUSH AfxDialogCtlColor(HDC hDC, HWND hWnd, UINT nCtlColor);
