/*
 * Keeps a row of fixed-size buttons, each an id, style bits and an image index, and lays it out,
 * paints it and tracks the mouse over it. A change to one button's look goes through
 * SetButtonStyle, which stores the bits and invalidates that button; painting reads them back
 * later. Idle updates arrive there through CToolCmdUI, clicks through the mouse handlers, which
 * share m_iButtonCapture from press to release. Painting, invalidation and hit tests all take
 * positions from GetItemRect, so they agree. LoadBitmap supplies the images, and the mask for
 * disabled buttons is built from them on first need.
 */
#include "platform/framework/controlbar/CToolBar.h"

#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/cmdtarget/CCmdUI.h"
#include "platform/framework/exceptions/CMemoryException.h"
#include "platform/framework/frame/CFrameWnd.h"
#include "platform/framework/gdi/CDC.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
END_MESSAGE_MAP()

namespace {

// The geometry of the platform's tool bar.
constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;
constexpr int kButtonWidth = 24;
constexpr int kButtonHeight = 22;
constexpr int kSeparatorWidth = 8;
constexpr int kLeftMargin = 8;
constexpr int kTopMargin = 3;
constexpr int kBottomMargin = 3;
// Centres the image in the button: (24 - 16) / 2 = 4 across and (22 - 15) / 2 = 3 down, the odd
// spare row falling below the image.
constexpr int kImageX = (kButtonWidth - kImageWidth) / 2;
constexpr int kImageY = (kButtonHeight - kImageHeight) / 2;

// (S & D) | (~S & P): the brush where the mask is black, the screen where it is white.
constexpr DWORD kBrushThroughMask = 0x00B8074A;

// An update request for one button.
class CToolCmdUI : public CCmdUI {
public:
    explicit CToolCmdUI(CToolBar& bar) : m_bar(bar) {}

    // Changes the disabled bit alone, so a checked or held button keeps its other bits. m_nIndex
    // must already name the button, which OnUpdateCmdUI's loop sees to.
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        const UINT nStyle = m_bar.GetButtonStyle((int)m_nIndex) & ~TBBS_DISABLED;
        m_bar.SetButtonStyle((int)m_nIndex, bOn ? nStyle : nStyle | TBBS_DISABLED);
    }
    // Any non-zero value shows as checked; there is no separate look for an indeterminate state.
    void SetCheck(int nCheck) override {
        const UINT nStyle = m_bar.GetButtonStyle((int)m_nIndex) & ~TBBS_CHECKED;
        m_bar.SetButtonStyle((int)m_nIndex, nCheck ? nStyle | TBBS_CHECKED : nStyle);
    }
    // Buttons show only images, so a text set by an update handler is dropped.
    void SetText(LPCSTR) override {}

private:
    CToolBar& m_bar;
};

// FillRect leaves out the right and bottom edges, so exactly cx by cy pixels are painted; a cx or
// cy of 1 gives a line.
void fill(HDC hDC, int x, int y, int cx, int cy, COLORREF color) {
    const HBRUSH hBrush = ::CreateSolidBrush(color);
    const RECT rect{(INT)x, (INT)y, (INT)(x + cx), (INT)(y + cy)};
    ::FillRect(hDC, &rect, hBrush);
    ::DeleteObject(hBrush);
}

} // namespace

// No button is held at -1; 0 would mean the first button.
CToolBar::CToolBar() : m_hbmImageWell(0), m_hbmImageMask(0), m_nImageCount(0), m_iButtonCapture(-1) {}

CToolBar::~CToolBar() { FreeImages(); }

// Clears the handles after deleting them, so a failed LoadBitmap followed by the destructor
// deletes nothing twice. With the count at 0, DrawImage draws nothing.
void CToolBar::FreeImages() {
    if (m_hbmImageWell)
        ::DeleteObject(m_hbmImageWell);
    if (m_hbmImageMask)
        ::DeleteObject(m_hbmImageMask);
    m_hbmImageWell = m_hbmImageMask = 0;
    m_nImageCount = 0;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateBar(pParentWnd, dwStyle, nID); }

// The old images go first, so a failed load leaves the bar without images rather than with the
// previous ones.
BOOL CToolBar::LoadBitmap(LPCSTR lpszResourceName) {
    FreeImages();
    const HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    if (!hInst)
        return FALSE;
    m_hbmImageWell = ::LoadBitmap(hInst, lpszResourceName);
    if (!m_hbmImageWell)
        return FALSE;
    BITMAP bm{};
    ::GetObject(m_hbmImageWell, sizeof(bm), &bm);
    // Counts whole images only: a bitmap 40 pixels wide holds 2 and its last 8 columns are
    // ignored. One lower than 15 pixels counts as none.
    m_nImageCount = bm.bmHeight >= kImageHeight ? bm.bmWidth / kImageWidth : 0;
    Invalidate();
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    // Builds the new row aside, so that running out of memory leaves the current buttons
    // untouched. The reserve is the one allocation; the push_backs below stay within it.
    std::vector<Button> buttons;
    try {
        buttons.reserve((size_t)nIDCount);
    } catch (CMemoryException* e) {
        e->Delete();
        return FALSE;
    }
    // Separators use up no image: a button, a separator and a button get images 0, -1 and 1.
    int iImage = 0;
    for (int i = 0; i < nIDCount; ++i) {
        if (lpIDArray[i] == ID_SEPARATOR)
            buttons.push_back(Button{ID_SEPARATOR, TBBS_SEPARATOR, -1});
        else
            buttons.push_back(Button{lpIDArray[i], TBBS_BUTTON, iImage++});
    }
    m_buttons.swap(buttons);
    m_nCount = nIDCount;
    // The held index pointed into the old row and means nothing in the new one.
    m_iButtonCapture = -1;
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].nID == nIDFind)
            return (int)i;
    }
    return -1;
}

// Gives 0 for an index out of range.
UINT CToolBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && nIndex < (int)m_buttons.size() ? m_buttons[(size_t)nIndex].nID : 0;
}

// Adds up the widths of the items before nIndex. With the inside starting at 0, 0, the item after
// a button and a separator begins at 8 + 24 + 8 = 40 and spans 40 to 64 across, 3 to 25 down. An
// index out of range gives an empty rectangle.
void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    *lpRect = RECT{0, 0, 0, 0};
    if (nIndex < 0 || nIndex >= (int)m_buttons.size())
        return;
    const CRect inside = GetInsideRect();
    int x = inside.left + kLeftMargin;
    for (int i = 0; i < nIndex; ++i)
        x += (m_buttons[(size_t)i].nStyle & TBBS_SEPARATOR) ? kSeparatorWidth : kButtonWidth;
    const int cx = (m_buttons[(size_t)nIndex].nStyle & TBBS_SEPARATOR) ? kSeparatorWidth : kButtonWidth;
    const int y = inside.top + kTopMargin;
    *lpRect = RECT{(INT)x, (INT)y, (INT)(x + cx), (INT)(y + kButtonHeight)};
}

// An index out of range gives 0, the same value as a plain TBBS_BUTTON.
UINT CToolBar::GetButtonStyle(int nIndex) const {
    return nIndex >= 0 && nIndex < (int)m_buttons.size() ? m_buttons[(size_t)nIndex].nStyle : 0;
}

// An unchanged style returns at once, so the updates at idle time repaint only buttons whose state
// really changed.
void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    if (nIndex < 0 || nIndex >= (int)m_buttons.size() || m_buttons[(size_t)nIndex].nStyle == nStyle)
        return;
    // Stored before the release below, because ReleaseCapturedButton reads the style back to take
    // the pressed bit out and must find the disabled bit in it.
    m_buttons[(size_t)nIndex].nStyle = nStyle;
    // A button that is disabled while held down is let go.
    if (nIndex == m_iButtonCapture && (nStyle & TBBS_DISABLED))
        ReleaseCapturedButton();
    InvalidateButton(nIndex);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
    nID = GetItemID(nIndex);
    nStyle = GetButtonStyle(nIndex);
    iImage = nIndex >= 0 && nIndex < (int)m_buttons.size() ? m_buttons[(size_t)nIndex].iImage : -1;
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL) {
    // 3 + 22 + 3 = 28 pixels, plus one for each border line: 29 with a bottom border alone.
    int cy = kTopMargin + kButtonHeight + kBottomMargin;
    if (m_dwStyle & CBRS_BORDER_TOP)
        ++cy;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        ++cy;
    return CSize(32767, cy);
}

// One request object serves the whole row. Its index and id are set before DoUpdate, since Enable
// and SetCheck find their button by m_nIndex.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state(*this);
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)m_buttons.size();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const Button& button = m_buttons[state.m_nIndex];
        if (button.nStyle & TBBS_SEPARATOR)
            continue;
        state.m_nID = button.nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

// ---------------------------------------------------------------------------
// Painting

HBITMAP CToolBar::ImageMask() {
    // Made once and kept until FreeImages. If making it fails, the field stays 0 and the next call
    // tries again.
    if (m_hbmImageMask || !m_hbmImageWell)
        return m_hbmImageMask;
    BITMAP bm{};
    ::GetObject(m_hbmImageWell, sizeof(bm), &bm);
    const HBITMAP hbmMask = ::CreateBitmap(bm.bmWidth, bm.bmHeight, 1, 1, nullptr);
    const HDC hdcImage = ::CreateCompatibleDC(0);
    const HDC hdcMask = ::CreateCompatibleDC(0);
    if (hbmMask && hdcImage && hdcMask) {
        // Blitting colour to monochrome turns pixels of the source's background colour white and
        // the rest black. The first copy marks the face colour; the second, with SRCPAINT, adds
        // the highlight colour without losing the first. Both bitmaps are then selected out again,
        // as a bitmap can be in only one DC at a time and DrawImage selects them into its own.
        const HGDIOBJ hOldImage = ::SelectObject(hdcImage, m_hbmImageWell);
        const HGDIOBJ hOldMask = ::SelectObject(hdcMask, hbmMask);
        // White where the image shows the face or a highlight: only its
        // darker lines stay in the etched look.
        ::SetBkColor(hdcImage, ::GetSysColor(COLOR_BTNFACE));
        ::BitBlt(hdcMask, 0, 0, bm.bmWidth, bm.bmHeight, hdcImage, 0, 0, SRCCOPY);
        ::SetBkColor(hdcImage, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        ::BitBlt(hdcMask, 0, 0, bm.bmWidth, bm.bmHeight, hdcImage, 0, 0, SRCPAINT);
        ::SelectObject(hdcImage, hOldImage);
        ::SelectObject(hdcMask, hOldMask);
        m_hbmImageMask = hbmMask;
    } else if (hbmMask) {
        ::DeleteObject(hbmMask);
    }
    if (hdcImage)
        ::DeleteDC(hdcImage);
    if (hdcMask)
        ::DeleteDC(hdcMask);
    return m_hbmImageMask;
}

void CToolBar::DrawImage(HDC hDC, int iImage, int x, int y, BOOL bDisabled) {
    // Buttons beyond the last image in the bitmap are drawn without one.
    if (iImage < 0 || iImage >= m_nImageCount)
        return;
    const HBITMAP hbmSource = bDisabled ? ImageMask() : m_hbmImageWell;
    const HDC hdcSource = hbmSource ? ::CreateCompatibleDC(hDC) : 0;
    if (!hdcSource)
        return;
    const HGDIOBJ hOldSource = ::SelectObject(hdcSource, hbmSource);
    const int xSource = iImage * kImageWidth;
    if (!bDisabled) {
        ::BitBlt(hDC, x, y, kImageWidth, kImageHeight, hdcSource, xSource, 0, SRCCOPY);
    } else {
        // The mask's black becomes the brush: a highlight one pixel down
        // and right, the shadow over it.
        const COLORREF oldText = ::SetTextColor(hDC, RGB(0, 0, 0));
        // A monochrome source takes the target's text colour for its black and background colour
        // for its white, so both must be set for the raster operation to see a true mask.
        const COLORREF oldBk = ::SetBkColor(hDC, RGB(255, 255, 255));
        const struct {
            int offset;
            int color;
        } passes[] = {{1, COLOR_BTNHIGHLIGHT}, {0, COLOR_BTNSHADOW}};
        // The order matters: the shadow pass comes second and covers the highlight where the two
        // overlap.
        for (const auto& pass : passes) {
            const HBRUSH hBrush = ::CreateSolidBrush(::GetSysColor(pass.color));
            const HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
            ::BitBlt(hDC, x + pass.offset, y + pass.offset, kImageWidth, kImageHeight, hdcSource, xSource, 0,
                     kBrushThroughMask);
            ::SelectObject(hDC, hOldBrush);
            ::DeleteObject(hBrush);
        }
        ::SetTextColor(hDC, oldText);
        ::SetBkColor(hDC, oldBk);
    }
    ::SelectObject(hdcSource, hOldSource);
    ::DeleteDC(hdcSource);
}

void CToolBar::DrawButton(HDC hDC, int nIndex) {
    const Button& button = m_buttons[(size_t)nIndex];
    CRect rect;
    GetItemRect(nIndex, &rect);
    const int x = rect.left, y = rect.top, cx = rect.Width(), cy = rect.Height();
    // A checked button has the same sunken look as one held down.
    const bool pressed = (button.nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
    const COLORREF frame = ::GetSysColor(COLOR_WINDOWFRAME);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    // The outline, its corners left out.
    fill(hDC, x + 1, y, cx - 2, 1, frame);
    fill(hDC, x + 1, y + cy - 1, cx - 2, 1, frame);
    fill(hDC, x, y + 1, 1, cy - 2, frame);
    fill(hDC, x + cx - 1, y + 1, 1, cy - 2, frame);
    fill(hDC, x + 1, y + 1, cx - 2, cy - 2, ::GetSysColor(COLOR_BTNFACE));
    if (pressed) {
        fill(hDC, x + 1, y + 1, cx - 2, 1, shadow);
        fill(hDC, x + 1, y + 1, 1, cy - 2, shadow);
    } else {
        const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
        // The highlight runs along the top and left; the two-pixel shadow at the bottom and right
        // is drawn afterwards and covers its ends.
        fill(hDC, x + 1, y + 1, cx - 3, 1, highlight);
        fill(hDC, x + 1, y + 1, 1, cy - 3, highlight);
        fill(hDC, x + 1, y + cy - 3, cx - 2, 2, shadow);
        fill(hDC, x + cx - 3, y + 1, 2, cy - 2, shadow);
    }
    // The image's corner is at 4, 3 in a raised button and at 5, 4 in a sunken one.
    const int offset = pressed ? 1 : 0;
    DrawImage(hDC, button.iImage, x + kImageX + offset, y + kImageY + offset, (button.nStyle & TBBS_DISABLED) != 0);
}

void CToolBar::DoPaint(CDC* pDC) {
    CControlBar::DoPaint(pDC);
    for (int i = 0; i < (int)m_buttons.size(); ++i) {
        if (m_buttons[(size_t)i].nStyle & TBBS_SEPARATOR)
            continue;
        CRect rect;
        GetItemRect(i, &rect);
        // Buttons outside the area to be repainted are skipped.
        if (pDC->RectVisible(&rect))
            DrawButton(pDC->m_hDC, i);
    }
}

// Before the window exists there is nothing to repaint; the style is stored all the same.
void CToolBar::InvalidateButton(int nIndex) {
    if (!m_hWnd)
        return;
    CRect rect;
    GetItemRect(nIndex, &rect);
    InvalidateRect(&rect, TRUE);
}

// ---------------------------------------------------------------------------
// Clicks

int CToolBar::HitTest(CPoint point) const {
    for (int i = 0; i < (int)m_buttons.size(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        if (rect.PtInRect(point))
            return (m_buttons[(size_t)i].nStyle & TBBS_SEPARATOR) ? -1 : i;
    }
    return -1;
}

void CToolBar::OnLButtonDown(UINT, CPoint point) {
    const int nIndex = HitTest(point);
    if (nIndex < 0 || (m_buttons[(size_t)nIndex].nStyle & TBBS_DISABLED))
        return;
    m_iButtonCapture = nIndex;
    SetButtonStyle(nIndex, m_buttons[(size_t)nIndex].nStyle | TBBS_PRESSED);
    // With the capture, the move and the release reach the bar even when the mouse has left it.
    // UpdateWindow then shows the pressed look before the owner is sent the prompt.
    SetCapture();
    UpdateWindow();
    // While the button is held, the frame shows what it does.
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_SETMESSAGESTRING, m_buttons[(size_t)nIndex].nID);
}

void CToolBar::OnMouseMove(UINT, CPoint point) {
    if (m_iButtonCapture < 0)
        return;
    // Pressed while the mouse is over it, raised while it is not.
    const UINT nStyle = m_buttons[(size_t)m_iButtonCapture].nStyle & ~TBBS_PRESSED;
    // SetButtonStyle ignores an equal style, so a repaint happens only when the mouse crosses the
    // button's edge.
    SetButtonStyle(m_iButtonCapture, HitTest(point) == m_iButtonCapture ? nStyle | TBBS_PRESSED : nStyle);
}

void CToolBar::OnLButtonUp(UINT, CPoint point) {
    if (m_iButtonCapture < 0)
        return;
    // The index, the id and the outcome are worked out before ReleaseCapturedButton resets the
    // held index. Letting go outside the button chooses nothing.
    const int nIndex = m_iButtonCapture;
    const UINT nID = m_buttons[(size_t)nIndex].nID;
    const bool chosen = HitTest(point) == nIndex && !(m_buttons[(size_t)nIndex].nStyle & TBBS_DISABLED);
    ReleaseCapturedButton();
    CWnd* pOwner = GetOwner();
    if (!pOwner)
        return;
    pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    // The command runs from the message loop, once the bar is done with the click.
    if (chosen)
        pOwner->PostMessage(WM_COMMAND, nID, 0);
}

// Lets the button go without posting its command. wasHeld is read first because the release clears
// the index; with no button held, the owner's message is left alone.
void CToolBar::OnCancelMode() {
    const bool wasHeld = m_iButtonCapture >= 0;
    ReleaseCapturedButton();
    if (CWnd* pOwner = GetOwner(); pOwner && wasHeld)
        pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

void CToolBar::ReleaseCapturedButton() {
    const int nIndex = m_iButtonCapture;
    if (nIndex < 0)
        return;
    // Reset first, so that SetButtonStyle below, given a disabled button, does not call back here.
    // The mouse capture is given up only if this window has it.
    m_iButtonCapture = -1;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    SetButtonStyle(nIndex, m_buttons[(size_t)nIndex].nStyle & ~TBBS_PRESSED);
}
