// A control bar: a strip along an edge of its frame (the tool bar, the
// status bar) that the frame's layout places while it is visible.
//
// The low word of the bar's window style says where it goes (CBRS_TOP,
// CBRS_BOTTOM) and where it draws a one-pixel line (CBRS_BORDER_*). While
// visible, a bar updates its items at idle time (WM_IDLEUPDATECMDUI)
// through its frame's update handlers. Its painting is the virtual DoPaint.
// Bars are members of their frame, so the frame's object owns them.
#pragma once

#include "platform/framework/afxres.h"
#include "platform/framework/window/CWnd.h"

class CFrameWnd;

// Where the bar goes.
#define CBRS_TOP 0x2000L
#define CBRS_BOTTOM 0x8000L
// The one-pixel lines along its edges.
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_ALIGN_ANY (CBRS_TOP | CBRS_BOTTOM)
#define CBRS_BORDER_ANY (CBRS_BORDER_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_RIGHT | CBRS_BORDER_BOTTOM)

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    ~CControlBar() override;

    // The number of items (buttons or panes).
    int m_nCount;

    DWORD GetBarStyle() const { return m_dwStyle; }
    // The bar's size in its frame's layout: its height across the frame.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Updates the items through pTarget's routing; items without a handler
    // are disabled when bDisableIfNoHndler.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // Paints the bar: the border lines here, the items in the derived bars.
    virtual void DoPaint(CDC* pDC);

    void OnPaint();
    LRESULT OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam);

protected:
    CControlBar();
    // Makes the bar's window: a child of pParentWnd with the bar's class.
    BOOL CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    // The client area less the border lines.
    CRect GetInsideRect() const;

    DWORD m_dwStyle; // the CBRS_ bits

    DECLARE_MESSAGE_MAP()
};
