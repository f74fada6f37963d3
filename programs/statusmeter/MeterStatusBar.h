// A status bar that shows a meter in some of its panes: after the framework
// has painted the bar, the part of every pane marked SBPS_METER that
// corresponds to the current percentage is inverted, text included.
#pragma once

#include "platform/framework/afxwin.h"

// Marks a meter pane; the framework's own painting ignores the bit.
#define SBPS_METER 0x0010

class CMeterStatusBar : public CStatusBar {
public:
    CMeterStatusBar() = default;

    // Stores the percentage as it is (above 100 draws as 100) and has every
    // meter pane repainted.
    void SetPercent(SHORT nPercent);

    void DoPaint(CDC* pDC) override;

    // The part of a meter pane's rectangle rect that nPercent fills. A
    // negative percentage gives a rectangle whose right is left of its
    // left, which fills nothing.
    static CRect FilledPart(CRect rect, SHORT nPercent, UINT nPaneStyle);

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool IsMeterPane(int nIndex) const;

    SHORT m_nPercent = 0;
};
