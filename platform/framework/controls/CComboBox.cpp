/*
 * Wraps the system's combo box: most calls turn into one message to m_hWnd and return its answer
 * unchanged, so failures show up as the control's own negative codes such as CB_ERR. Owner-draw
 * messages come the other way, from the parent through OnChildNotify to the virtual item methods.
 * The window must exist before the calls that send messages are of use.
 */
#include "platform/framework/controls/CComboBox.h"

#include "platform/framework/controls/OwnerDrawNotify.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() = default;
CComboBox::~CComboBox() = default;

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("combobox", nullptr, dwStyle, rect, pParentWnd, nID);
}

static LPARAM textParam(LPCSTR lpsz) { return user::paramFromPointer(lpsz); }

int CComboBox::GetCount() const { return (int)::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0); }

int CComboBox::AddString(LPCSTR lpszString) {
    return (int)::SendMessage(m_hWnd, CB_ADDSTRING, 0, textParam(lpszString));
}

int CComboBox::InsertString(int nIndex, LPCSTR lpszString) {
    return (int)::SendMessage(m_hWnd, CB_INSERTSTRING, (WPARAM)nIndex, textParam(lpszString));
}

int CComboBox::DeleteString(UINT nIndex) { return (int)::SendMessage(m_hWnd, CB_DELETESTRING, nIndex, 0); }
void CComboBox::ResetContent() { ::SendMessage(m_hWnd, CB_RESETCONTENT, 0, 0); }

int CComboBox::Dir(UINT attr, LPCSTR lpszWildCard) {
    return (int)::SendMessage(m_hWnd, CB_DIR, attr, textParam(lpszWildCard));
}

// The control writes a terminating null as well, so the buffer needs GetLBTextLen plus one bytes.
int CComboBox::GetLBText(int nIndex, LPSTR lpszText) const {
    return (int)::SendMessage(m_hWnd, CB_GETLBTEXT, (WPARAM)nIndex, user::paramFromPointer(lpszText));
}

// Emptied first, so a bad index or an item without text leaves an empty string.
void CComboBox::GetLBText(int nIndex, CString& rString) const {
    rString.Empty();
    const int nLength = GetLBTextLen(nIndex);
    if (nLength <= 0)
        return;
    const int nCopied = GetLBText(nIndex, rString.GetBufferSetLength(nLength));
    // A count outside 0 to nLength, CB_ERR included, becomes 0. Passing -1 on would make
    // ReleaseBuffer look for a null in a buffer that may not have been filled.
    rString.ReleaseBuffer(nCopied >= 0 && nCopied <= nLength ? nCopied : 0);
}

int CComboBox::GetLBTextLen(int nIndex) const { return (int)::SendMessage(m_hWnd, CB_GETLBTEXTLEN, (WPARAM)nIndex, 0); }

// Matches the beginning of an item, where FindStringExact wants the whole text. Both start after
// nStartAfter and wrap round; -1 searches from the top.
int CComboBox::FindString(int nStartAfter, LPCSTR lpszString) const {
    return (int)::SendMessage(m_hWnd, CB_FINDSTRING, (WPARAM)nStartAfter, textParam(lpszString));
}

int CComboBox::FindStringExact(int nStartAfter, LPCSTR lpszString) const {
    return (int)::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, (WPARAM)nStartAfter, textParam(lpszString));
}

// A match becomes the selection; a miss leaves the selection as it was.
int CComboBox::SelectString(int nStartAfter, LPCSTR lpszString) {
    return (int)::SendMessage(m_hWnd, CB_SELECTSTRING, (WPARAM)nStartAfter, textParam(lpszString));
}

// A failure reads as 0xFFFFFFFF, which cannot be told from an item that holds that value.
DWORD CComboBox::GetItemData(int nIndex) const {
    return (DWORD)::SendMessage(m_hWnd, CB_GETITEMDATA, (WPARAM)nIndex, 0);
}

int CComboBox::SetItemData(int nIndex, DWORD dwItemData) {
    return (int)::SendMessage(m_hWnd, CB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)dwItemData);
}

void* CComboBox::GetItemDataPtr(int nIndex) const { return user::pointerFromParam((LPARAM)GetItemData(nIndex)); }

// Item data is a DWORD, so the pointer is converted on the way in and GetItemDataPtr converts it
// back; use the two as a pair.
int CComboBox::SetItemDataPtr(int nIndex, void* pData) {
    return SetItemData(nIndex, (DWORD)user::paramPinnedToWindow(m_hWnd, pData));
}

// An index of -1 means the selection field rather than the list items.
int CComboBox::GetItemHeight(int nIndex) const {
    return (int)::SendMessage(m_hWnd, CB_GETITEMHEIGHT, (WPARAM)nIndex, 0);
}

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    return (int)::SendMessage(m_hWnd, CB_SETITEMHEIGHT, (WPARAM)nIndex, MAKELPARAM(cyItemHeight, 0));
}

int CComboBox::GetCurSel() const { return (int)::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0); }
int CComboBox::SetCurSel(int nSelect) { return (int)::SendMessage(m_hWnd, CB_SETCURSEL, (WPARAM)nSelect, 0); }

DWORD CComboBox::GetEditSel() const { return (DWORD)::SendMessage(m_hWnd, CB_GETEDITSEL, 0, 0); }

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
    // Start goes in the low word and end in the high word: 2 and 5 pack as 0x00050002. The casts
    // keep -1 within its own half as 0xFFFF.
    return (BOOL)::SendMessage(m_hWnd, CB_SETEDITSEL, 0, MAKELPARAM((WORD)nStartChar, (WORD)nEndChar));
}

BOOL CComboBox::LimitText(int nMaxChars) { return (BOOL)::SendMessage(m_hWnd, CB_LIMITTEXT, (WPARAM)nMaxChars, 0); }

void CComboBox::Clear() { ::SendMessage(m_hWnd, WM_CLEAR, 0, 0); }
void CComboBox::Copy() { ::SendMessage(m_hWnd, WM_COPY, 0, 0); }
void CComboBox::Cut() { ::SendMessage(m_hWnd, WM_CUT, 0, 0); }
void CComboBox::Paste() { ::SendMessage(m_hWnd, WM_PASTE, 0, 0); }

void CComboBox::ShowDropDown(BOOL bShowIt) { ::SendMessage(m_hWnd, CB_SHOWDROPDOWN, (WPARAM)bShowIt, 0); }
BOOL CComboBox::GetDroppedState() const { return (BOOL)::SendMessage(m_hWnd, CB_GETDROPPEDSTATE, 0, 0); }

void CComboBox::GetDroppedControlRect(LPRECT lprect) const {
    ::SendMessage(m_hWnd, CB_GETDROPPEDCONTROLRECT, 0, user::paramFromPointer(lprect));
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// 0 means equal, so this default gives a sorted owner-drawn list no order; a derived class has to
// compare the items.
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // CWnd sees only the messages the owner-draw helper does not take.
    return afx::ownerDrawNotify(*this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
