#include "programs/bitmaplist/CBmpList.h"

#include "programs/bitmaplist/CBmpItem.h"

BEGIN_MESSAGE_MAP(CBmpList, CListBox)
END_MESSAGE_MAP()

namespace {

CBmpItem* itemOf(DWORD itemData) { return user::pointerFromParam<CBmpItem>((LPARAM)itemData); }

// The height asked for a line that holds no item.
constexpr UINT kEmptyLineHeight = 40;

} // namespace

int CBmpList::AddItem(LPCSTR lpszText, UINT nBitmapID) {
    CBmpItem* pItem = nullptr;
    TRY { pItem = new CBmpItem(lpszText, nBitmapID); }
    CATCH(CMemoryException, e) { return LB_ERR; }
    END_CATCH
    // Without strings, the list box keeps what stands for the text as the
    // line's item data.
    const int nIndex = AddString(reinterpret_cast<LPCSTR>(pItem));
    // Refused for want of space as much as for any other reason: the line
    // was not made, so nothing else will free its item.
    if (nIndex < 0)
        delete pItem;
    return nIndex;
}

void CBmpList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CBmpItem* pItem = itemOf(lpDrawItemStruct->itemData);
    const CRect rect(lpDrawItemStruct->rcItem);
    // An empty list that has the focus asks for line -1.
    if (lpDrawItemStruct->itemID == (UINT)-1 || !pItem)
        return;
    // The line is painted afresh whatever changed, and framed when it has
    // the focus now, so that the frame follows the focus and never depends
    // on what the line showed before.
    if (lpDrawItemStruct->itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)) {
        pItem->Draw(pDC, rect, (lpDrawItemStruct->itemState & ODS_SELECTED) != 0);
        if (lpDrawItemStruct->itemState & ODS_FOCUS)
            pItem->DrawFocus(pDC, rect);
    }
}

void CBmpList::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    CBmpItem* pItem = itemOf(lpMeasureItemStruct->itemData);
    if (!pItem) {
        lpMeasureItemStruct->itemHeight = kEmptyLineHeight;
        return;
    }
    // Without its bitmap a line keeps the height the list box proposes: its
    // font's.
    const CSize size = pItem->GetSize();
    if (pItem->HasBitmap())
        lpMeasureItemStruct->itemHeight = (UINT)size.cy;
}

void CBmpList::DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) { delete itemOf(lpDeleteItemStruct->itemData); }
