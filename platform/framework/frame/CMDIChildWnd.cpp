/*
 * Runs one document window inside an MDI client, fitting the client's messages to the frame steps
 * of CFrameWnd. LoadFrame takes the template's menu and accelerators and calls Create, which sends
 * WM_MDICREATE; OnCreate runs within that send and unwraps the creation context so that the base
 * can make the view. On activation the child tells its view first, then sets the outer frame's
 * menu and title. A failed Create has already deleted the object, so callers must drop their
 * pointer.
 */
#include "platform/framework/frame/CMDIChildWnd.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/app/CWinApp.h"
#include "platform/framework/doc/CDocument.h"
#include "platform/framework/doc/CMultiDocTemplate.h"
#include "platform/framework/frame/CCreateContext.h"
#include "platform/framework/frame/CMDIFrameWnd.h"
#include "platform/framework/view/CView.h"
#include "platform/framework/window/CreationHook.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(0) {}

// ---------------------------------------------------------------------------
// Creation

static CMDIFrameWnd* mdiFrameOrMainWindow(CWnd* pWnd) {
    // The main window stands in for a null parent alone. A parent of another class is not
    // replaced: it gives nullptr, and Create then fails.
    if (!pWnd)
        if (CWinApp* pApp = AfxGetApp())
            pWnd = pApp->m_pMainWnd;
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(pWnd) : nullptr;
}

BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    CMDIFrameWnd* pFrame = mdiFrameOrMainWindow(pParentWnd);
    // The MDI frame must have made its client before a child can be created. PostNcDestroy deletes
    // this object, as on the later failures, so the caller has one rule for FALSE.
    if (!pFrame || !pFrame->m_hWndMDIClient) {
        PostNcDestroy();
        return FALSE;
    }
    // The client chooses the place unless the rectangle gives one.
    const bool defaultPlace = rect.left == CW_USEDEFAULT;
    CREATESTRUCT cs{};
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = (LONG)(dwStyle | WS_CHILD);
    // A rectangle of (10, 20, 310, 220) gives x 10, y 20, cx 300 and cy 200. With rectDefault both
    // x and cx are CW_USEDEFAULT, and y and cy are 0.
    cs.x = defaultPlace ? CW_USEDEFAULT : rect.left;
    cs.y = defaultPlace ? 0 : rect.top;
    cs.cx = defaultPlace ? CW_USEDEFAULT : (INT)(rect.right - rect.left);
    cs.cy = defaultPlace ? 0 : (INT)(rect.bottom - rect.top);
    cs.hwndParent = pFrame->m_hWndMDIClient;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = pContext;
    // PreCreateWindow may change cs, so the client's structure is filled from it afterwards. A
    // changed hwndParent has no effect, since the message goes to the client found above.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // The creation context reaches OnCreate inside the client's structure.
    MDICREATESTRUCT mcs{cs.lpszClass,
                        cs.lpszName,
                        cs.hInstance,
                        cs.x,
                        cs.y,
                        cs.cx,
                        cs.cy,
                        (DWORD)cs.style,
                        user::paramFromPointer(pContext)};
    // WM_CREATE arrives before the send returns, so the hook has to be in place first. The
    // structure and the context need to live no longer than the send.
    AfxCreationHookScope hook(this);
    const HWND hWnd =
        HWND(LOWORD(::SendMessage(pFrame->m_hWndMDIClient, WM_MDICREATE, 0, user::paramFromPointer(&mcs))));
    // A window never made had no last message to delete the object.
    if (!hook.Unhook())
        PostNcDestroy();
    // The object may be deleted by now, so the answer comes from the local handle and no member is
    // read.
    return hWnd != 0;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    LPCSTR lpszClass = LoadTitleAndClass(nIDResource);
    // The handles are taken before Create because the new child can be activated during it, and
    // OnUpdateFrameMenu then reads m_hMenuShared. Without a multiple-document template both keep
    // their earlier values, 0 from the constructors.
    if (pContext && pContext->m_pNewDocTemplate &&
        pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) {
        auto* pTemplate = static_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate);
        m_hMenuShared = pTemplate->m_hMenuShared;
        m_hAccelTable = pTemplate->m_hAccelTable;
    }
    CMDIFrameWnd* pFrame = mdiFrameOrMainWindow(pParentWnd);
    if (!Create(lpszClass, m_strTitle, dwDefaultStyle, rectDefault, pFrame, pContext))
        return FALSE;
    // With a context the initial update waits for InitialUpdateFrame, when the document and its
    // frame are ready to be shown.
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    return TRUE;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The frame's steps look for the creation context where CreateWindow puts it.
    CREATESTRUCT cs = *lpCreateStruct;
    // For a window made by WM_MDICREATE, lpCreateParams points to the MDICREATESTRUCT, whose
    // lParam holds the context that Create stored. Changing a copy leaves the sender's structure
    // as it was.
    const auto* pMdi = static_cast<const MDICREATESTRUCT*>(lpCreateStruct->lpCreateParams);
    cs.lpCreateParams = pMdi ? user::pointerFromParam(pMdi->lParam) : nullptr;
    return CFrameWnd::OnCreate(&cs);
}

BOOL CMDIChildWnd::DestroyWindow() {
    if (!m_hWnd)
        return FALSE;
    // Going through the client lets it update its list of children and activate another. The
    // object can be deleted during this call, so nothing after it may use a member.
    MDIDestroy();
    return TRUE;
}

// ---------------------------------------------------------------------------
// The client's messages

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    // The direct parent is the client, and the MDI frame is one level further up.
    CWnd* pClient = GetParent();
    CWnd* pFrame = pClient ? pClient->GetParent() : nullptr;
    return pFrame && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(pFrame) : nullptr;
}

void CMDIChildWnd::MDIDestroy() { ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, m_hWnd, 0); }
void CMDIChildWnd::MDIActivate() { ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, m_hWnd, 0); }
void CMDIChildWnd::MDIMaximize() { ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, m_hWnd, 0); }
void CMDIChildWnd::MDIRestore() { ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, m_hWnd, 0); }

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    // A visible child that is not an icon leaves nCmdShow at -1, so ShowWindow is skipped and it
    // is just activated.
    if (nCmdShow == -1 && IsIconic())
        nCmdShow = SW_RESTORE;
    else if (nCmdShow == -1 && !(GetStyle() & WS_VISIBLE))
        nCmdShow = SW_SHOW;
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    MDIActivate();
}

// ---------------------------------------------------------------------------
// Activation, menu, title and prompts

static CView* activeViewOf(CWnd* pWnd) {
    // The IsFrameWnd test is what makes the cast valid; a null window or one that is no frame has
    // no view to report.
    return pWnd && pWnd->IsFrameWnd() ? static_cast<CFrameWnd*>(pWnd)->GetActiveView() : nullptr;
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
    Default();
    // The second argument is the view gaining activation and the third the one losing it,
    // whichever side this child is on.
    if (CView* pView = GetActiveView()) {
        if (bActivate)
            pView->OnActivateView(TRUE, pView, activeViewOf(pDeactivateWnd));
        else
            pView->OnActivateView(FALSE, activeViewOf(pActivateWnd), pView);
    }
    // The last child going leaves the frame's own menu and title.
    if (bActivate || !pActivateWnd) {
        // Going from child A to child B, A skips this block because B is named as the next window,
        // and B sets the menu. The bar therefore does not flash the frame's own menu in between.
        OnUpdateFrameMenu(bActivate, pActivateWnd, 0);
        if (CMDIFrameWnd* pFrame = GetMDIFrame())
            pFrame->OnUpdateFrameTitle(TRUE);
    }
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd*, HMENU hMenuAlt) {
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (!pFrame)
        return;
    HMENU hMenu = hMenuAlt;
    // The shared menu is used on activation if there is one. Otherwise the frame's own menu is
    // taken, and SetFrameMenu ignores it if that is 0 too.
    if (!hMenu)
        hMenu = bActivate && m_hMenuShared ? m_hMenuShared : pFrame->m_hMenuDefault;
    pFrame->SetFrameMenu(hMenu);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    // Without a document, or with bAddToTitle FALSE, the child's caption stays, but the MDI
    // frame's title is still refreshed.
    CDocument* pDocument = GetActiveDocument();
    if (bAddToTitle && pDocument)
        UpdateFrameTitleForDocument(pDocument->GetTitle());
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy) {
    CFrameWnd::OnSize(nType, cx, cy);
    // Maximised, the frame shows its own title and the platform joins this one's.
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame && pFrame->MDIGetActive() == this)
        pFrame->OnUpdateFrameTitle(TRUE);
}

CWnd* CMDIChildWnd::GetMessageBar() {
    CMDIFrameWnd* pFrame = GetMDIFrame();
    return pFrame ? pFrame->GetMessageBar() : nullptr;
}

// FALSE leaves the key to the MDI frame, whose GetDefaultAccelerator picks this child's table. The
// base version would send the commands to the child's window instead.
BOOL CMDIChildWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}
