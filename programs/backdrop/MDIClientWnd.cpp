#include "programs/backdrop/MDIClientWnd.h"

#include "programs/backdrop/resource.h"

BEGIN_MESSAGE_MAP(CMDIClientWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
END_MESSAGE_MAP()

WNDPROC CMDIClientWnd::s_pfnClientProc = nullptr;

CMDIClientWnd::CMDIClientWnd() {
    // A picture that cannot be loaded leaves the plain workspace.
    m_bitmap.LoadBitmap(IDB_BACKGROUND);
}

WNDPROC* CMDIClientWnd::GetSuperWndProcAddr() { return &s_pfnClientProc; }

int CMDIClientWnd::CentredOrigin(int length, int extent) {
    // The platform's coordinates are 16-bit: the difference wraps as they do.
    return static_cast<SHORT>(length - extent) / 2;
}

BOOL CMDIClientWnd::OnEraseBkgnd(CDC* pDC) {
    CWnd::OnEraseBkgnd(pDC);

    // Without a picture there is no size to centre: nothing is copied.
    BITMAP bm{};
    if (!m_bitmap.m_hObject || m_bitmap.GetObject(sizeof(BITMAP), &bm) == 0)
        return TRUE;

    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pDC))
        return TRUE;
    CBitmap* pOldBitmap = dcMem.SelectObject(&m_bitmap);

    CRect rect;
    GetClientRect(&rect);
    pDC->BitBlt(CentredOrigin(rect.right, bm.bmWidth), CentredOrigin(rect.bottom, bm.bmHeight), bm.bmWidth, bm.bmHeight,
                &dcMem, 0, 0, SRCCOPY);

    dcMem.SelectObject(pOldBitmap);
    return TRUE;
}

void CMDIClientWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RedrawWindow(nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_ERASENOW);
}
