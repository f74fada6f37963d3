/*
 * Supplies what the bars have in common: creating the child window, the one-pixel border lines and
 * the idle-time update. m_dwStyle, set in CreateBar, drives both DoPaint and GetInsideRect, so the
 * lines drawn and the space left for items must stay in agreement. Painting and updating reach the
 * derived bar through the virtual DoPaint and OnUpdateCmdUI.
 */
#include "platform/framework/controlbar/CControlBar.h"

#include "platform/framework/frame/CFrameWnd.h"
#include "platform/framework/gdi/CDC.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_WM_PAINT()
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUIMessage)
END_MESSAGE_MAP()

CControlBar::CControlBar() : m_nCount(0), m_dwStyle(0) {}

CControlBar::~CControlBar() = default;

BOOL CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!pParentWnd || !pParentWnd->m_hWnd)
        return FALSE;
    // Stored before the window is made, so that messages sent during creation already see the
    // border bits.
    m_dwStyle = dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY);
    // Bars are drawn on the button face, as the platform's controls are.
    LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(0, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    // The frame places the bar at its next layout.
    return CreateEx(0, lpszClass, nullptr, dwStyle | WS_CHILD, 0, 0, 0, 0, pParentWnd->m_hWnd, (HMENU)nID);
}

CSize CControlBar::CalcFixedLayout(BOOL, BOOL) { return CSize(0, 0); }

// A client area 200 wide and 20 high with only CBRS_BORDER_TOP gives (0, 1, 200, 20).
CRect CControlBar::GetInsideRect() const {
    CRect rect;
    GetClientRect(&rect);
    if (m_dwStyle & CBRS_BORDER_TOP)
        ++rect.top;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        --rect.bottom;
    if (m_dwStyle & CBRS_BORDER_LEFT)
        ++rect.left;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        --rect.right;
    return rect;
}

void CControlBar::DoPaint(CDC* pDC) {
    CRect rect;
    GetClientRect(&rect);
    CBrush line(::GetSysColor(COLOR_WINDOWFRAME));
    if (m_dwStyle & CBRS_BORDER_TOP)
        pDC->FillRect(CRect(rect.left, rect.top, rect.right, rect.top + 1), &line);
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        pDC->FillRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), &line);
    if (m_dwStyle & CBRS_BORDER_LEFT)
        pDC->FillRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom), &line);
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        pDC->FillRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom), &line);
}

void CControlBar::OnPaint() {
    // CPaintDC begins and ends the paint cycle, which validates the update region; without it
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    DoPaint(&dc);
}

LRESULT CControlBar::OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM) {
    // A hidden bar has nothing to show.
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    // The bar's items follow the frame that owns it.
    CWnd* pOwner = GetOwner();
    // The cast relies on IsFrameWnd; an owner that is no frame, or none, falls back to the parent
    // frame.
    CFrameWnd* pTarget = pOwner && pOwner->IsFrameWnd() ? static_cast<CFrameWnd*>(pOwner) : GetParentFrame();
    if (pTarget)
        OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}
