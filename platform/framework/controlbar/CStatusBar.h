// The status bar: a row of panes at the bottom of a frame. Pane 0 is
// usually the message pane (the frame's prompts and idle text, which is
// also the bar's window text); the others show indicators such as CAP,
// NUM and SCRL, enabled at idle time by the frame's update handlers.
//
// A pane of ID_SEPARATOR has no borders and the first one stretches over
// the width the others leave; every other pane is as wide as its text in
// the bar's font. The painting draws borders, pane frames and texts and
// knows only the SBPS_ bits below. WM_SETFONT gives the bar its font and
// height (taken up by the frame's next layout).
#pragma once

#include "platform/framework/controlbar/CControlBar.h"
#include "platform/framework/gdi/CGdiObject.h"
#include "platform/framework/string/CString.h"

#include <vector>

// Pane styles.
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100
#define SBPS_POPOUT 0x0200
#define SBPS_DISABLED 0x0400
#define SBPS_STRETCH 0x0800

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM | CBRS_BORDER_TOP,
                UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id; a non-zero id's string is the pane's text. FALSE
    // when a non-zero id has no string or the panes cannot be stored.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The pane's rectangle in the bar's client area, its border lines inside.
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const;
    // bUpdate FALSE stores the text without repainting the pane.
    BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DoPaint(CDC* pDC) override;

    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

private:
    struct Pane {
        UINT nID = 0;
        UINT nStyle = 0;
        int cxText = 0; // the width of the pane's text area
        CString strText;
    };
    bool IsValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < (int)m_panes.size(); }
    void InvalidatePane(int nIndex);
    // The font the texts are drawn with: the one WM_SETFONT gave (0: the
    // DC's own), else the framework's.
    HFONT TextFont() const;
    int TextWidth(LPCSTR lpszText) const;
    void MeasureFont();
    void StorePaneText(int nIndex, LPCSTR lpszText);

    std::vector<Pane> m_panes;
    CFont m_fontDefault;
    HFONT m_hFont;
    bool m_bFontSet;
    int m_cyText;

    DECLARE_MESSAGE_MAP()
};
