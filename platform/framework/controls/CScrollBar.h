// A scroll-bar control.
#pragma once

#include "platform/framework/window/CWnd.h"

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar();
    ~CScrollBar() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The position is kept inside the range; SetScrollPos answers the
    // position it replaced.
    int GetScrollPos() const;
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void ShowScrollBar(BOOL bShow = TRUE);
    // The ESB_ flags of the arrows to disable; TRUE when that changed anything.
    BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH);
};
