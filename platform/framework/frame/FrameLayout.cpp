// The frame's layout: its visible control bars along the edges, in the
// order they were made, and the window with id AFX_IDW_PANE_FIRST (the view
// or the MDI client) in what they leave; and the View menu's bar commands.
#include "platform/framework/cmdtarget/CCmdUI.h"
#include "platform/framework/controlbar/CControlBar.h"
#include "platform/framework/frame/CFrameWnd.h"

#include <algorithm>

namespace {

// Moves the windows of one layout together, or one by one when the window
// manager cannot defer them.
class LayoutBatch {
public:
    explicit LayoutBatch(int nWindows) : m_hdwp(::BeginDeferWindowPos((INT)nWindows)) {}
    ~LayoutBatch() {
        if (m_hdwp)
            ::EndDeferWindowPos(m_hdwp);
    }
    LayoutBatch(const LayoutBatch&) = delete;
    LayoutBatch& operator=(const LayoutBatch&) = delete;

    void Place(HWND hWnd, const CRect& rect) {
        CRect current;
        ::GetWindowRect(hWnd, &current);
        ::ScreenToClient(::GetParent(hWnd), reinterpret_cast<LPPOINT>(&current.left));
        ::ScreenToClient(::GetParent(hWnd), reinterpret_cast<LPPOINT>(&current.right));
        if (current == rect)
            return;
        constexpr UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (m_hdwp)
            m_hdwp = ::DeferWindowPos(m_hdwp, hWnd, 0, (INT)rect.left, (INT)rect.top, (INT)rect.Width(),
                                      (INT)rect.Height(), flags);
        if (!m_hdwp)
            ::SetWindowPos(hWnd, 0, (INT)rect.left, (INT)rect.top, (INT)rect.Width(), (INT)rect.Height(), flags);
    }

private:
    HDWP m_hdwp;
};

CControlBar* visibleBarOf(HWND hWnd) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) || !(pWnd->GetStyle() & WS_VISIBLE))
        return nullptr;
    return static_cast<CControlBar*>(pWnd);
}

} // namespace

void CFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd || IsIconic())
        return;
    CRect rest;
    GetClientRect(&rest);
    int nChildren = 0;
    for (HWND hWnd = ::GetWindow(m_hWnd, GW_CHILD); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
        ++nChildren;
    LayoutBatch batch(nChildren);
    for (HWND hWnd = ::GetWindow(m_hWnd, GW_CHILD); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        CControlBar* pBar = visibleBarOf(hWnd);
        if (!pBar)
            continue;
        const int cy = std::min<int>(pBar->CalcFixedLayout(TRUE, TRUE).cy, rest.Height());
        CRect bar = rest;
        if (pBar->GetBarStyle() & CBRS_BOTTOM) {
            bar.top = rest.bottom - cy;
            rest.bottom = bar.top;
        } else {
            bar.bottom = rest.top + cy;
            rest.top = bar.bottom;
        }
        batch.Place(hWnd, bar);
    }
    if (const HWND hWndPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        batch.Place(hWndPane, rest);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
    CWnd* pWnd = GetDescendantWindow((int)nID, TRUE);
    return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) ? static_cast<CControlBar*>(pWnd) : nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    if (!pBar || !pBar->m_hWnd)
        return;
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    // The bar may belong to a frame inside this one.
    CFrameWnd* pFrame = pBar->GetParentFrame();
    (pFrame ? pFrame : this)->RecalcLayout();
}

// A frame without a bar of the command's id leaves the command, and its
// update request, to the next target.
BOOL CFrameWnd::OnBarCheck(UINT nID) {
    CControlBar* pBar = GetControlBar(nID);
    if (!pBar)
        return FALSE;
    ShowControlBar(pBar, !(pBar->GetStyle() & WS_VISIBLE));
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (!pBar) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0);
}
