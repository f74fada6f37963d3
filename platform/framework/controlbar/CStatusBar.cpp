/*
 * Shows a row of text panes in a control bar, one stretching pane taking the spare width.
 * SetIndicators builds the panes from string resources, and GetItemRect derives their places
 * afresh from the stored widths, for painting and invalidation alike. At idle time OnUpdateCmdUI
 * runs a CStatusCmdUI over the command panes, which turns a handler's answers into pane styles and
 * text. The measured font feeds both the pane widths and the bar's height, so a change of font
 * must renew both. Pane 0 also mirrors the window text, in both directions.
 */
#include "platform/framework/controlbar/CStatusBar.h"

#include "platform/framework/cmdtarget/CCmdUI.h"
#include "platform/framework/exceptions/CMemoryException.h"
#include "platform/framework/frame/CFrameWnd.h"
#include "platform/framework/gdi/CDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace {

// The geometry of the platform's status bar: margins inside the bar, the
// gap between panes, a pane's one-pixel border and the space beside its text.
constexpr int kTopMargin = 2;
constexpr int kBottomMargin = 1;
constexpr int kLeftMargin = 4;
constexpr int kRightMargin = 4;
constexpr int kPaneGap = 4;
constexpr int kPaneBorder = 1;
constexpr int kTextMargin = 1;
// What a pane needs beside its text: 2 * (1 + 1) = 4 pixels across.
constexpr int kPaneExtra = 2 * (kPaneBorder + kTextMargin);

// The pane styles the painting knows; other bits belong to the program.
constexpr UINT kPaintedStyles = SBPS_NOBORDERS | SBPS_POPOUT | SBPS_DISABLED | SBPS_STRETCH;

// An update request for one pane.
class CStatusCmdUI : public CCmdUI {
public:
    explicit CStatusCmdUI(CStatusBar& bar) : m_bar(bar) {}

    // Disabling is a style bit, which DoPaint shows by leaving out the text. ID and width are read
    // first because SetPaneInfo writes them along with the style.
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        UINT nID, nStyle;
        int cxWidth;
        m_bar.GetPaneInfo((int)m_nIndex, nID, nStyle, cxWidth);
        const UINT nNewStyle = bOn ? (nStyle & ~SBPS_DISABLED) : (nStyle | SBPS_DISABLED);
        if (nNewStyle != nStyle)
            m_bar.SetPaneInfo((int)m_nIndex, nID, nNewStyle, cxWidth);
    }
    // A checked pane is shown standing out of the bar; nonzero values of nCheck are not told
    // apart.
    void SetCheck(int nCheck) override {
        UINT nID, nStyle;
        int cxWidth;
        m_bar.GetPaneInfo((int)m_nIndex, nID, nStyle, cxWidth);
        const UINT nNewStyle = nCheck ? (nStyle | SBPS_POPOUT) : (nStyle & ~SBPS_POPOUT);
        if (nNewStyle != nStyle)
            m_bar.SetPaneInfo((int)m_nIndex, nID, nNewStyle, cxWidth);
    }
    void SetText(LPCSTR lpszText) override { m_bar.SetPaneText((int)m_nIndex, lpszText); }

private:
    CStatusBar& m_bar;
};

// The rectangle is given by origin and size, and FillRect leaves out its right and bottom edges,
// so a cx of 1 paints one column.
void fill(HDC hDC, int x, int y, int cx, int cy, COLORREF color) {
    const HBRUSH hBrush = ::CreateSolidBrush(color);
    const RECT rect{(INT)x, (INT)y, (INT)(x + cx), (INT)(y + cy)};
    ::FillRect(hDC, &rect, hBrush);
    ::DeleteObject(hBrush);
}

// A pane's frame: sunk into the bar, or standing out of it.
void drawPaneBorder(HDC hDC, const CRect& rect, bool popout) {
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF topLeft = popout ? highlight : shadow;
    const COLORREF bottomRight = popout ? shadow : highlight;
    // The top and left lines stop one pixel short, leaving the top right and bottom left corners
    // to the other colour.
    fill(hDC, rect.left, rect.top, rect.Width() - 1, 1, topLeft);
    fill(hDC, rect.left, rect.top, 1, rect.Height() - 1, topLeft);
    fill(hDC, rect.left, rect.bottom - 1, rect.Width(), 1, bottomRight);
    fill(hDC, rect.right - 1, rect.top, 1, rect.Height(), bottomRight);
}

} // namespace

CStatusBar::CStatusBar() : m_hFont(0), m_bFontSet(false), m_cyText(0) {}

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    // The framework's status-bar font, the platform's small sans face.
    if (!m_fontDefault.m_hObject)
        m_fontDefault.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    // Measured before the window exists, so that CalcFixedLayout has a text height at the first
    // layout.
    MeasureFont();
    return CreateBar(pParentWnd, dwStyle, nID);
}

// The result may be null, after WM_SETFONT with a null font for instance. Callers then select
// nothing and draw with the font the device context already has.
HFONT CStatusBar::TextFont() const { return m_bFontSet ? m_hFont : (HFONT)m_fontDefault.m_hObject; }

// Uses the screen's device context, so no window is needed. When the context or the metrics can't
// be had, m_cyText keeps its earlier value.
void CStatusBar::MeasureFont() {
    const HDC hDC = ::GetDC(0);
    if (!hDC)
        return;
    const HFONT hFont = TextFont();
    const HGDIOBJ hOldFont = hFont ? ::SelectObject(hDC, hFont) : 0;
    TEXTMETRIC tm{};
    if (::GetTextMetrics(hDC, &tm))
        m_cyText = tm.tmHeight;
    if (hOldFont)
        ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(0, hDC);
}

int CStatusBar::TextWidth(LPCSTR lpszText) const {
    const HDC hDC = ::GetDC(0);
    if (!hDC)
        return 0;
    const HFONT hFont = TextFont();
    const HGDIOBJ hOldFont = hFont ? ::SelectObject(hDC, hFont) : 0;
    // GetTextExtent packs the width in the low word and the height in the high word.
    const int cx = LOWORD(::GetTextExtent(hDC, lpszText, (INT)::lstrlen(lpszText)));
    if (hOldFont)
        ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(0, hDC);
    return cx;
}

// Works on a separate vector and swaps it in at the end, so a bad argument, a failed resize or a
// missing string leaves the present panes as they were. A count of 0 empties the bar. Widths are
// measured with the font in force at the time of the call.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    std::vector<Pane> panes;
    try {
        panes.resize((size_t)nIDCount);
    } catch (CMemoryException* e) {
        e->Delete();
        return FALSE;
    }
    bool firstSeparator = true;
    for (int i = 0; i < nIDCount; ++i) {
        Pane& pane = panes[(size_t)i];
        pane.nID = lpIDArray[i];
        if (pane.nID == ID_SEPARATOR) {
            // The first separator is the message pane, which takes the width the others leave.
            pane.nStyle = SBPS_NOBORDERS | (firstSeparator ? SBPS_STRETCH : 0);
            firstSeparator = false;
            continue;
        }
        // The pane's ID doubles as the ID of its string resource, and the loaded text fixes the
        // pane's width.
        if (!pane.strText.LoadString(pane.nID))
            return FALSE;
        pane.cxText = TextWidth(pane.strText);
    }
    m_panes.swap(panes);
    m_nCount = nIDCount;
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

// With duplicate IDs the first pane wins, so ID_SEPARATOR finds the first separator.
int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].nID == nIDFind)
            return (int)i;
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const { return IsValidIndex(nIndex) ? m_panes[(size_t)nIndex].nID : 0; }

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    *lpRect = RECT{0, 0, 0, 0};
    if (!IsValidIndex(nIndex))
        return;
    const CRect inside = GetInsideRect();
    // With text widths 0, 30 and 30, the total is 4 + 4 + 2 * 4 for margins and gaps plus 4 + 34 +
    // 34 for panes, which is 88. An inside width of 300 leaves 212 spare. If pane 0 stretches it
    // spans 4 to 220, and the others span 224 to 258 and 262 to 296, which keeps the right margin
    // of 4.
    int total = kLeftMargin + kRightMargin + kPaneGap * ((int)m_panes.size() - 1);
    for (const Pane& pane : m_panes)
        total += pane.cxText + kPaneExtra;
    // The first stretching pane gets what the bar has to spare.
    const int extra = std::max(0, inside.Width() - total);
    int nStretch = -1;
    for (int i = 0; i < (int)m_panes.size() && nStretch < 0; ++i) {
        if (m_panes[(size_t)i].nStyle & SBPS_STRETCH)
            nStretch = i;
    }
    int x = inside.left + kLeftMargin;
    // Has no end test of its own: the index check above guarantees that nIndex is reached. With
    // too little room the panes keep their widths and run past the right edge.
    for (int i = 0;; ++i) {
        const int cx = m_panes[(size_t)i].cxText + kPaneExtra + (i == nStretch ? extra : 0);
        if (i == nIndex) {
            const int top = inside.top + kTopMargin;
            *lpRect = RECT{(INT)x, (INT)top, (INT)(x + cx), (INT)(top + m_cyText + 2 * kPaneBorder)};
            return;
        }
        x += cx + kPaneGap;
    }
}

CString CStatusBar::GetPaneText(int nIndex) const {
    return IsValidIndex(nIndex) ? m_panes[(size_t)nIndex].strText : CString();
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }

void CStatusBar::StorePaneText(int nIndex, LPCSTR lpszText) { m_panes[(size_t)nIndex].strText = lpszText; }

// The pane's width stays as it is; longer text is clipped when painted. Unchanged text is not
// stored again, but the pane is still invalidated when bUpdate is set.
BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate) {
    if (!IsValidIndex(nIndex))
        return FALSE;
    if (!lpszNewText)
        lpszNewText = "";
    if (m_panes[(size_t)nIndex].strText != lpszNewText) {
        StorePaneText(nIndex, lpszNewText);
        // The message pane's text is the bar's window text too.
        if (nIndex == 0 && m_hWnd)
            DefWindowProc(WM_SETTEXT, 0, user::paramFromPointer(lpszNewText));
    }
    if (bUpdate)
        InvalidatePane(nIndex);
    return TRUE;
}

// A bad index gives zeros, so the outputs are set in either case.
void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    if (!IsValidIndex(nIndex)) {
        nID = nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& pane = m_panes[(size_t)nIndex];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (!IsValidIndex(nIndex))
        return;
    Pane& pane = m_panes[(size_t)nIndex];
    // The XOR leaves the bits that differ. A new width or stretch bit can move the other panes, so
    // the whole bar is redrawn; this must be worked out before the fields are overwritten.
    const bool layoutChanged = pane.cxText != cxWidth || ((pane.nStyle ^ nStyle) & SBPS_STRETCH);
    const bool looksChanged = ((pane.nStyle ^ nStyle) & kPaintedStyles) != 0;
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxText = std::max(0, cxWidth);
    if (!m_hWnd)
        return;
    if (layoutChanged)
        Invalidate();
    else if (looksChanged)
        InvalidatePane(nIndex);
}

void CStatusBar::InvalidatePane(int nIndex) {
    if (!m_hWnd)
        return;
    CRect rect;
    // The rectangle follows the present layout, so this covers changes of look or text but not
    // panes that have moved.
    GetItemRect(nIndex, &rect);
    InvalidateRect(&rect, TRUE);
}

// The width is a large value meant to span the frame; only the height is worked out. A text height
// of 13 gives 2 + 13 + 2 + 1 = 18, and 19 with a top border line. The terms must match the
// vertical ones in GetItemRect, or panes would be cut off.
CSize CStatusBar::CalcFixedLayout(BOOL, BOOL) {
    int cy = kTopMargin + m_cyText + 2 * kPaneBorder + kBottomMargin;
    if (m_dwStyle & CBRS_BORDER_TOP)
        ++cy;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        ++cy;
    return CSize(32767, cy);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CStatusCmdUI state(*this);
    // DoUpdate works on the pane that m_nIndex and m_nID name, so both are set before the call.
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)m_panes.size();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = m_panes[state.m_nIndex].nID;
        // The message pane is the frame's, not a command's.
        if (state.m_nID == ID_SEPARATOR)
            continue;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

void CStatusBar::DoPaint(CDC* pDC) {
    CControlBar::DoPaint(pDC);
    const HDC hDC = pDC->m_hDC;
    const HFONT hFont = TextFont();
    // Font, background mode and text colour are kept and put back at the end, since the device
    // context belongs to the caller.
    const HGDIOBJ hOldFont = hFont ? ::SelectObject(hDC, hFont) : 0;
    const INT nOldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF oldColor = ::SetTextColor(hDC, ::GetSysColor(COLOR_BTNTEXT));
    for (int i = 0; i < (int)m_panes.size(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        if (!pDC->RectVisible(&rect))
            continue;
        const Pane& pane = m_panes[(size_t)i];
        if (!(pane.nStyle & SBPS_NOBORDERS))
            drawPaneBorder(hDC, rect, (pane.nStyle & SBPS_POPOUT) != 0);
        // The border is already drawn by now, so a disabled pane appears as an empty frame.
        if (pane.nStyle & SBPS_DISABLED)
            continue;
        CRect inner = rect;
        // Keeps the clipped text off the border pixels; the height left is exactly m_cyText.
        inner.DeflateRect(kPaneBorder, kPaneBorder);
        ::ExtTextOut(hDC, inner.left + kTextMargin, inner.top, ETO_CLIPPED, &inner, pane.strText,
                     (UINT)pane.strText.GetLength(), nullptr);
    }
    ::SetTextColor(hDC, oldColor);
    ::SetBkMode(hDC, nOldMode);
    if (hOldFont)
        ::SelectObject(hDC, hOldFont);
}

// Takes in window text set from outside as pane 0's text. The comparison avoids a redraw when
// nothing changed, and Default still passes the message on so that the window text itself is
// stored.
LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam) {
    const LPCSTR lpszText = user::pointerFromParam<const char>(lParam);
    if (IsValidIndex(0) && m_panes[0].strText != (lpszText ? lpszText : "")) {
        StorePaneText(0, lpszText ? lpszText : "");
        InvalidatePane(0);
    }
    return Default();
}

LRESULT CStatusBar::OnSetFont(WPARAM wParam, LPARAM lParam) {
    // The bar draws with the font; its owner keeps it alive. The new height
    // is taken up at the frame's next layout.
    m_hFont = (HFONT)wParam;
    // Kept apart from m_hFont so that an explicitly set null font is not replaced by the default
    // one.
    m_bFontSet = true;
    MeasureFont();
    for (Pane& pane : m_panes) {
        // Command panes take the width of their present text again, replacing a width given
        // through SetPaneInfo. Separators keep theirs, as their width does not come from a string.
        if (pane.nID != ID_SEPARATOR)
            pane.cxText = TextWidth(pane.strText);
    }
    // The low word of lParam is the sender's request to redraw at once.
    if (LOWORD(lParam) && m_hWnd)
        Invalidate();
    return 0;
}

LRESULT CStatusBar::OnGetFont(WPARAM, LPARAM) { return (LRESULT)TextFont(); }
