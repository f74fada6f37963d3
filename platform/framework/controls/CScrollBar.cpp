/*
 * Wraps the platform's scroll-bar functions, passing SB_CTL because m_hWnd is the bar itself and
 * not a window with bars along its edges. Position and range are kept by the control.
 */
#include "platform/framework/controls/CScrollBar.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

CScrollBar::CScrollBar() = default;
CScrollBar::~CScrollBar() = default;

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("scrollbar", nullptr, dwStyle, rect, pParentWnd, nID);
}

// The leading :: is needed: without it the name would find this member.
int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }

int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, SB_CTL, (INT)nPos, bRedraw); }

void CScrollBar::GetScrollRange(int* lpMinPos, int* lpMaxPos) const {
    // Zeros stand if the call fills in nothing; either pointer may be null.
    INT nMin = 0, nMax = 0;
    ::GetScrollRange(m_hWnd, SB_CTL, &nMin, &nMax);
    if (lpMinPos)
        *lpMinPos = nMin;
    if (lpMaxPos)
        *lpMaxPos = nMax;
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw) {
    ::SetScrollRange(m_hWnd, SB_CTL, (INT)nMinPos, (INT)nMaxPos, bRedraw);
}

void CScrollBar::ShowScrollBar(BOOL bShow) { ::ShowScrollBar(m_hWnd, SB_CTL, bShow); }

BOOL CScrollBar::EnableScrollBar(UINT nArrowFlags) { return ::EnableScrollBar(m_hWnd, SB_CTL, nArrowFlags); }
