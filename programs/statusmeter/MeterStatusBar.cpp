#include "programs/statusmeter/MeterStatusBar.h"

#include <algorithm>
#include <cstdint>

BEGIN_MESSAGE_MAP(CMeterStatusBar, CStatusBar)
END_MESSAGE_MAP()

bool CMeterStatusBar::IsMeterPane(int nIndex) const {
    UINT nID, nStyle;
    int cxWidth;
    GetPaneInfo(nIndex, nID, nStyle, cxWidth);
    return (nStyle & SBPS_METER) != 0;
}

void CMeterStatusBar::SetPercent(SHORT nPercent) {
    m_nPercent = nPercent;
    for (int i = 0; i < m_nCount; ++i) {
        if (!IsMeterPane(i))
            continue;
        CRect rect;
        GetItemRect(i, &rect);
        InvalidateRect(&rect, TRUE);
    }
}

CRect CMeterStatusBar::FilledPart(CRect rect, SHORT nPercent, UINT nPaneStyle) {
    const int64_t percent = nPercent > 100 ? 100 : nPercent;
    // Truncated toward zero, as the floor of percent x width / 100 for 0 to 100.
    const int64_t filled = percent * (int64_t(rect.right) - rect.left) / 100;
    // A large negative percentage reaches far left of the pane; it is kept
    // within the platform's coordinates, so that it cannot wrap round into
    // the pane.
    rect.right = (int)std::max<int64_t>(rect.left + filled, INT16_MIN);
    // A pane's lower border line stays as it is.
    if (!(nPaneStyle & SBPS_NOBORDERS))
        --rect.bottom;
    return rect;
}

void CMeterStatusBar::DoPaint(CDC* pDC) {
    CStatusBar::DoPaint(pDC);
    for (int i = 0; i < m_nCount; ++i) {
        UINT nID, nStyle;
        int cxWidth;
        GetPaneInfo(i, nID, nStyle, cxWidth);
        if (!(nStyle & SBPS_METER))
            continue;
        CRect rect;
        GetItemRect(i, &rect);
        const CRect filled = FilledPart(rect, m_nPercent, nStyle);
        pDC->InvertRect(&filled);
    }
}
