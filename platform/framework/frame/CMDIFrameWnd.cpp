/*
 * Runs the outer window of a multiple-document program: it makes the MDI client and works on
 * whichever child the client reports as active. That child is never stored here but asked for
 * through MDIGetActive when needed, so the answer follows the client's own state. Accelerators,
 * commands and the menu are taken from the active child first, with the frame's own as the
 * fallback. m_hWndMDIClient is 0 until OnCreateClient has run, and the methods that can be reached
 * earlier test for that.
 */
#include "platform/framework/frame/CMDIFrameWnd.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/cmdtarget/CCmdUI.h"
#include "platform/framework/doc/CDocTemplate.h"
#include "platform/framework/doc/CDocument.h"
#include "platform/framework/frame/CMDIChildWnd.h"
#include "platform/framework/menu/CMenu.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_WM_SIZE()
ON_WM_INITMENUPOPUP()
ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(0) {}

// ---------------------------------------------------------------------------
// The client

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*) {
    // CFrameWnd::Create stores m_hMenuDefault before it makes the window, so the menu is already
    // known during WM_CREATE. The context is ignored, because views belong to the children.
    const HMENU hWindowMenu = GetWindowMenuPopup(m_hMenuDefault);
    return CreateClient(lpcs, hWindowMenu ? CMenu::FromHandle(hWindowMenu) : nullptr);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu) {
    // The client numbers its children upwards from AFX_IDM_FIRST_MDICHILD and lists them at the
    // end of this popup. Other commands must keep clear of the ids that follow it.
    CLIENTCREATESTRUCT ccs{pWindowMenu ? pWindowMenu->m_hMenu : HMENU(0), AFX_IDM_FIRST_MDICHILD};
    // The client starts with no size, and RecalcLayout finds it by AFX_IDW_PANE_FIRST and places
    // it. If it cannot be made, the FALSE below travels through OnCreate as -1 and ends the
    // frame's creation.
    m_hWndMDIClient = ::CreateWindowEx(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                       m_hWnd, (HMENU)AFX_IDW_PANE_FIRST, AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient != 0;
}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
    // The Window menu is the popup with the window commands, wherever it stands.
    const INT nCount = ::GetMenuItemCount(hMenuBar);
    // A menu handle of 0 gives a count of -1, so the loop does not run and 0 is returned.
    for (INT i = 0; i < nCount; ++i) {
        // An item that opens no popup gives 0 here and is passed over with a count of 0.
        const HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        const INT nItems = hPopup ? ::GetMenuItemCount(hPopup) : 0;
        for (INT j = 0; j < nItems; ++j) {
            // One id in the range is enough, and the leftmost popup that has one wins. An item
            // that opens a further popup reports (UINT)-1, and popups nested inside are not
            // searched.
            const UINT nID = ::GetMenuItemID(hPopup, j);
            if (nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_SPLIT)
                return hPopup;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The client's messages

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    if (pWndActivate)
        ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, pWndActivate->m_hWnd, 0);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    // The reply carries the child's handle in its low word and the maximised flag in its high
    // word. With no client it is taken as 0, which reads as no child and not maximised.
    const LRESULT lResult = m_hWndMDIClient ? ::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0) : 0;
    if (pbMaximized)
        *pbMaximized = HIWORD(lResult) != 0;
    // FromHandlePermanent finds just the windows that already have an object and makes no
    // temporary one. A child without a CMDIChildWnd object therefore counts as no active child
    // here.
    CWnd* pWnd = CWnd::FromHandlePermanent(HWND(LOWORD(lResult)));
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(pWnd) : nullptr;
}

void CMDIFrameWnd::MDIIconArrange() { ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); }

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd) {
    if (pWnd)
        ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, pWnd->m_hWnd, 0);
}

void CMDIFrameWnd::MDINext() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0); }

void CMDIFrameWnd::MDIRestore(CWnd* pWnd) {
    if (pWnd)
        ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, pWnd->m_hWnd, 0);
}

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu) {
    // The frame's menu goes in the low word and the Window popup in the high word; the reply is
    // the menu replaced. The bar is not redrawn here, so a caller has to call DrawMenuBar as
    // SetFrameMenu does.
    const LRESULT lResult = ::SendMessage(
        m_hWndMDIClient, WM_MDISETMENU, FALSE,
        MAKELPARAM(pFrameMenu ? pFrameMenu->m_hMenu : HMENU(0), pWindowMenu ? pWindowMenu->m_hMenu : HMENU(0)));
    return CMenu::FromHandle(HMENU(LOWORD(lResult)));
}

void CMDIFrameWnd::MDITile() { ::SendMessage(m_hWndMDIClient, WM_MDITILE, 0, 0); }
void CMDIFrameWnd::MDITile(int nType) { ::SendMessage(m_hWndMDIClient, WM_MDITILE, (WPARAM)nType, 0); }
void CMDIFrameWnd::MDICascade() { ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0); }
void CMDIFrameWnd::MDICascade(int nType) { ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, (WPARAM)nType, 0); }

// ---------------------------------------------------------------------------
// The active child, its menu, title and accelerators

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    // With no active child the frame answers with itself, so callers always get a frame.
    CMDIChildWnd* pActive = MDIGetActive();
    return pActive ? static_cast<CFrameWnd*>(pActive) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
    // The base would look for a view of this frame, but the documents are shown in the children,
    // so the active one is asked.
    CMDIChildWnd* pActive = MDIGetActive();
    return pActive ? pActive->GetActiveDocument() : nullptr;
}

void CMDIFrameWnd::SetFrameMenu(HMENU hMenuBar) {
    // A menu of 0 leaves the present bar alone. Otherwise the client also needs the new bar's
    // Window popup, so that its list of children moves there.
    if (!hMenuBar || !m_hWndMDIClient)
        return;
    ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, FALSE, MAKELPARAM(hMenuBar, GetWindowMenuPopup(hMenuBar)));
    ::DrawMenuBar(m_hWnd);
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    // Going through the child lets its shared menu be chosen when hMenuAlt is 0.
    if (CMDIChildWnd* pActive = MDIGetActive())
        pActive->OnUpdateFrameMenu(TRUE, pActive, hMenuAlt);
    else
        SetFrameMenu(hMenuAlt ? hMenuAlt : m_hMenuDefault);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    CDocument* pDocument = pActive ? pActive->GetActiveDocument() : nullptr;
    // With a frame title of "App" and a document "Report" this gives "App - Report". When the
    // child is maximised it gives "App", as the platform adds the child's caption itself and the
    // name would otherwise stand twice.
    UpdateFrameTitleForDocument(bAddToTitle && pDocument && !bMaximized ? (LPCSTR)pDocument->GetTitle() : nullptr);
}

HACCEL CMDIFrameWnd::GetDefaultAccelerator() {
    // The child's table replaces the frame's and is not merged with it: a key missing from the
    // child's table is not looked up in the frame's.
    if (CMDIChildWnd* pActive = MDIGetActive())
        if (const HACCEL hAccel = pActive->GetDefaultAccelerator())
            return hAccel;
    return m_hAccelTable;
}

// ---------------------------------------------------------------------------
// Routing

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The active child frame first: its view, its document, its own map.
    if (CMDIChildWnd* pActive = MDIGetActive(); pActive && pActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The child stopped short of the application because it has a parent frame, so the application
    // is asked here, after this frame's own map.
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // Messages other than keys leave at once. The client's system keys, such as Ctrl+F4 and
    // Ctrl+F6, are tried before the accelerator table, so a table entry for the same key does not
    // get them.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // The document windows' keys belong to this frame's windows only.
    if (m_hWndMDIClient && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)) &&
        ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // DefFrameProc needs the client's handle to pass on the focus and the commands that pick a
    // child from the Window menu.
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Handlers

void CMDIFrameWnd::OnSize(UINT nType, int, int) {
    // The layout places the client; DefFrameProc would give it the whole area first.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    // A maximised child's system menu in the bar shows that child's state.
    Default();
}

void CMDIFrameWnd::OnWindowNew() {
    CMDIChildWnd* pActive = MDIGetActive();
    CDocument* pDocument = pActive ? pActive->GetActiveDocument() : nullptr;
    CDocTemplate* pTemplate = pDocument ? pDocument->GetDocTemplate() : nullptr;
    // With no active child, document or template there is nothing to show again, and the command
    // ends without a message.
    if (!pTemplate)
        return;
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDocument, pActive);
    if (!pFrame) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return;
    }
    // The new frame is complete by now, so its views can take their first update from the
    // document.
    pTemplate->InitialUpdateFrame(pFrame, pDocument);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
    switch (nID) {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        break;
    case ID_WINDOW_CASCADE:
        MDICascade();
        break;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        break;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        break;
    default:
        // FALSE tells the command routing that the id was not handled, so the search for a handler
        // goes on.
        return FALSE;
    }
    return TRUE;
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) {
    const LRESULT lResult = m_hWndMDIClient ? ::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0) : 0;
    // A handle in the low word is enough for arranging, cascading and tiling, whatever the child's
    // class.
    BOOL bEnable = LOWORD(lResult) != 0;
    // Another window needs a document to show.
    if (pCmdUI->m_nID == ID_WINDOW_NEW)
        bEnable = GetActiveDocument() != nullptr;
    pCmdUI->Enable(bEnable);
}
