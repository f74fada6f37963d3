/*
 * Sends the program's calls to the list box as LB_ messages, and hands the owner-draw messages
 * that its parent passes back to the object's virtuals. Lines, their data and the selection live
 * in the control, so an index is good only until lines are added or deleted before it. Errors come
 * back as the control's negative answers and are not turned into exceptions. A pointer kept with a
 * line is converted on the way in and out, so its setter and getter belong together.
 */
#include "platform/framework/controls/CListBox.h"

#include "platform/framework/controls/OwnerDrawNotify.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::CListBox() = default;
CListBox::~CListBox() = default;

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("listbox", nullptr, dwStyle, rect, pParentWnd, nID);
}

static LPARAM textParam(LPCSTR lpsz) { return user::paramFromPointer(lpsz); }

int CListBox::GetCount() const { return (int)::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0); }

// A list box without strings keeps what stands for the text as the line's
// data: a program's pointer passed as the text is pinned like SetItemDataPtr's.
int CListBox::AddString(LPCSTR lpszItem) { return (int)::SendMessage(m_hWnd, LB_ADDSTRING, 0, textParam(lpszItem)); }

int CListBox::InsertString(int nIndex, LPCSTR lpszItem) {
    return (int)::SendMessage(m_hWnd, LB_INSERTSTRING, (WPARAM)nIndex, textParam(lpszItem));
}

int CListBox::DeleteString(UINT nIndex) { return (int)::SendMessage(m_hWnd, LB_DELETESTRING, nIndex, 0); }
void CListBox::ResetContent() { ::SendMessage(m_hWnd, LB_RESETCONTENT, 0, 0); }

int CListBox::Dir(UINT attr, LPCSTR lpszWildCard) {
    return (int)::SendMessage(m_hWnd, LB_DIR, attr, textParam(lpszWildCard));
}

int CListBox::GetText(int nIndex, LPSTR lpszBuffer) const {
    return (int)::SendMessage(m_hWnd, LB_GETTEXT, (WPARAM)nIndex, user::paramFromPointer(lpszBuffer));
}

void CListBox::GetText(int nIndex, CString& rString) const {
    // Emptied first, so that an empty line or an index out of range leaves "" and not the string's
    // former text.
    rString.Empty();
    const int nLength = GetTextLen(nIndex);
    if (nLength <= 0)
        return;
    // The buffer has room for nLength characters and the terminating zero that the control writes:
    // "abc" needs four bytes for a length of 3.
    const int nCopied = GetText(nIndex, rString.GetBufferSetLength(nLength));
    // LB_ERR is -1 and must not reach ReleaseBuffer as a length; an answer outside 0..nLength
    // leaves the string empty.
    rString.ReleaseBuffer(nCopied >= 0 && nCopied <= nLength ? nCopied : 0);
}

int CListBox::GetTextLen(int nIndex) const { return (int)::SendMessage(m_hWnd, LB_GETTEXTLEN, (WPARAM)nIndex, 0); }

int CListBox::FindString(int nStartAfter, LPCSTR lpszItem) const {
    return (int)::SendMessage(m_hWnd, LB_FINDSTRING, (WPARAM)nStartAfter, textParam(lpszItem));
}

int CListBox::FindStringExact(int nStartAfter, LPCSTR lpszItem) const {
    return (int)::SendMessage(m_hWnd, LB_FINDSTRINGEXACT, (WPARAM)nStartAfter, textParam(lpszItem));
}

int CListBox::SelectString(int nStartAfter, LPCSTR lpszItem) {
    return (int)::SendMessage(m_hWnd, LB_SELECTSTRING, (WPARAM)nStartAfter, textParam(lpszItem));
}

DWORD CListBox::GetItemData(int nIndex) const {
    // An index out of range gives LB_ERR as 0xFFFFFFFF, which looks the same as a line whose data
    // has that value.
    return (DWORD)::SendMessage(m_hWnd, LB_GETITEMDATA, (WPARAM)nIndex, 0);
}

int CListBox::SetItemData(int nIndex, DWORD dwItemData) {
    return (int)::SendMessage(m_hWnd, LB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)dwItemData);
}

void* CListBox::GetItemDataPtr(int nIndex) const { return user::pointerFromParam((LPARAM)GetItemData(nIndex)); }

int CListBox::SetItemDataPtr(int nIndex, void* pData) {
    // The line holds a 32-bit value made from the pointer and tied to this window, so read it back
    // with GetItemDataPtr, which reverses the conversion. The object pointed to stays the
    // caller's: nothing here deletes it when the line goes.
    return SetItemData(nIndex, (DWORD)user::paramPinnedToWindow(m_hWnd, pData));
}

int CListBox::GetCurSel() const { return (int)::SendMessage(m_hWnd, LB_GETCURSEL, 0, 0); }
int CListBox::SetCurSel(int nSelect) { return (int)::SendMessage(m_hWnd, LB_SETCURSEL, (WPARAM)nSelect, 0); }
int CListBox::GetSel(int nIndex) const { return (int)::SendMessage(m_hWnd, LB_GETSEL, (WPARAM)nIndex, 0); }

int CListBox::SetSel(int nIndex, BOOL bSelect) {
    // The flag is in wParam and the index in lParam's low word; -1 goes as 0x0000FFFF, the 16-bit
    // form that stands for every line.
    return (int)::SendMessage(m_hWnd, LB_SETSEL, (WPARAM)bSelect, MAKELPARAM((WORD)nIndex, 0));
}

int CListBox::GetSelCount() const { return (int)::SendMessage(m_hWnd, LB_GETSELCOUNT, 0, 0); }

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const {
    // The platform's indexes are 16 bits wide.
    std::vector<INT> indexes((size_t)std::max(nMaxItems, 0));
    // The count sent is the vector's size, so a negative nMaxItems asks for 0 items and the
    // control is never told of more room than there is.
    const int nCount =
        (int)::SendMessage(m_hWnd, LB_GETSELITEMS, (WPARAM)indexes.size(), user::paramFromPointer(indexes.data()));
    // Copies no more than the control filled in and the caller has room for. With nMaxItems 4 and
    // two lines selected, two entries are written, the other two keep their values and the answer
    // is 2. LB_ERR skips the loop and is returned as it is.
    for (int i = 0; i < nCount && i < nMaxItems && rgIndex; ++i)
        rgIndex[i] = indexes[(size_t)i];
    return nCount;
}

int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem) {
    return (int)::SendMessage(m_hWnd, LB_SELITEMRANGE, (WPARAM)bSelect, MAKELPARAM((WORD)nFirstItem, (WORD)nLastItem));
}

int CListBox::GetTopIndex() const { return (int)::SendMessage(m_hWnd, LB_GETTOPINDEX, 0, 0); }
int CListBox::SetTopIndex(int nIndex) { return (int)::SendMessage(m_hWnd, LB_SETTOPINDEX, (WPARAM)nIndex, 0); }

int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const {
    return (int)::SendMessage(m_hWnd, LB_GETITEMRECT, (WPARAM)nIndex, user::paramFromPointer(lpRect));
}

int CListBox::GetItemHeight(int nIndex) const {
    return (int)::SendMessage(m_hWnd, LB_GETITEMHEIGHT, (WPARAM)nIndex, 0);
}

int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    // Only the low word carries the height, so it is cut to 16 bits.
    return (int)::SendMessage(m_hWnd, LB_SETITEMHEIGHT, (WPARAM)nIndex, MAKELPARAM(cyItemHeight, 0));
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Passing *this lets the virtual calls reach a derived class's overrides. A message handled
    // there ends here, even when the default that does nothing ran; other messages, and those with
    // a null structure, go on to CWnd. pResult is written only for WM_COMPAREITEM, and must then
    // be valid.
    return afx::ownerDrawNotify(*this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
