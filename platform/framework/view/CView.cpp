/*
 * Ties a window to its document and its frame. Creation hands the view to the document named in
 * the creation context, and the first update marks the window for painting, which later arrives in
 * OnPaint. On destruction the frame's active view is cleared first, then the object deletes
 * itself, and the destructor takes it off the document.
 */
#include "platform/framework/view/CView.h"

#include "platform/framework/doc/CDocument.h"
#include "platform/framework/frame/CCreateContext.h"
#include "platform/framework/frame/CFrameWnd.h"
#include "platform/framework/gdi/CDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(nullptr) {}

CView::~CView() {
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

// A class name already chosen by the caller or a derived class is kept. The background is a system
// colour index plus one, the form a window class expects in place of a brush.
BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    // Views redraw whole when resized: what they draw often follows their size.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(0, IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1));
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The creation parameter is untyped, so a view must be created with a CCreateContext or with
    // null. Without a context or document the view is still made, but joins nothing.
    const auto* pContext = lpCreateStruct ? static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams) : nullptr;
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    // The frame must not keep a view that is going.
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

// Views must be allocated with new. CWnd::CreateEx also calls this when no window was made, so a
// pointer to the view is dead after a failed creation.
void CView::PostNcDestroy() { delete this; }

void CView::OnPaint() {
    CPaintDC dc(this);
    // The DC is prepared before drawing, so OnDraw can rely on what an override of OnPrepareDC has
    // set.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*) {}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL bActivate, CView*, CView*) {
    if (!bActivate)
        return;
    // Only the view of the frame the user works in takes the focus.
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame && ::GetActiveWindow() == pFrame->m_hWnd)
        SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Without a document the command counts as not handled.
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
