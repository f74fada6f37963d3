#include "programs/bitmaplist/CBmpItem.h"

#include "programs/bitmaplist/DrawTransparentBitmap.h"

namespace {

// The text starts this far right of the bitmap.
constexpr int kTextGap = 5;

} // namespace

CBmpItem::CBmpItem(LPCSTR lpszText, UINT nBitmapID) : m_strLabel(lpszText), m_nBitmapID(nBitmapID) {}

void CBmpItem::LoadBitmap() {
    m_size = CSize(0, 0);
    if (!m_bmp.LoadBitmap(m_nBitmapID))
        return;
    BITMAP bm;
    if (m_bmp.GetObject((int)sizeof bm, &bm) != (int)sizeof bm) {
        m_bmp.DeleteObject();
        return;
    }
    m_size = CSize(bm.bmWidth, bm.bmHeight);
}

CSize CBmpItem::GetSize() {
    if (!HasBitmap())
        LoadBitmap();
    return m_size;
}

void CBmpItem::Draw(CDC* pDC, CRect rect, BOOL bSelected) {
    CRect r = rect;
    const COLORREF crFill = ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    const COLORREF crText = ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);

    pDC->SetBkColor(crFill);
    pDC->ExtTextOut(0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    // The line's height was settled when it was measured: a bitmap that
    // could not be loaded then is not loaded now into a line too low for it.
    if (HasBitmap())
        DrawTransparentBitmap(pDC->GetSafeHdc(), (HBITMAP)m_bmp.GetSafeHandle(), (INT)r.left, (INT)r.top,
                              RGB(255, 255, 255));

    r.left += m_size.cx + kTextGap;
    pDC->SetTextColor(crText);
    pDC->DrawText(m_strLabel, &r, DT_SINGLELINE | DT_VCENTER);
}

void CBmpItem::DrawFocus(CDC* pDC, CRect rect) {
    CRect r = rect;
    r.left += m_size.cx + kTextGap;
    pDC->DrawText(m_strLabel, &r, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
    r.OffsetRect(0, rect.Height() / 2 - r.Height() / 2);
    pDC->DrawFocusRect(&r);
}
