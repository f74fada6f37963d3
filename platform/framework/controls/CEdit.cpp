/*
 * Carries out each member by sending one message to the control behind m_hWnd and converting the
 * answer to the caller's types. Text, selection, limit and undo state stay in the control, with no
 * copy in the object, so an answer holds only for the moment of the call. Pointers travel in
 * lParam by way of user::paramFromPointer. Overloads with separate numbers or a length pack their
 * arguments and go on to the plain form of the same member. A window must exist before these calls
 * have anything to reach.
 */
#include "platform/framework/controls/CEdit.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit() = default;
CEdit::~CEdit() = default;

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("edit", nullptr, dwStyle, rect, pParentWnd, nID);
}

DWORD CEdit::GetSel() const { return (DWORD)::SendMessage(m_hWnd, EM_GETSEL, 0, 0); }

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    const DWORD dwSelection = GetSel();
    // Each half is an unsigned 16-bit position: an answer of 0x00050002 gives start 2 and end 5.
    nStartChar = (int)LOWORD(dwSelection);
    nEndChar = (int)HIWORD(dwSelection);
}

// The flag goes in wParam and both positions share lParam, start in the low word. Sending the
// positions as two separate parameters would not match this message layout.
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
    ::SendMessage(m_hWnd, EM_SETSEL, (WPARAM)bNoScroll, (LPARAM)dwSelection);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
    // The casts to WORD keep a -1 inside its own half: SetSel(0, -1) sends 0xFFFF0000, start 0 and
    // end 0xFFFF. Without them a negative start would not fit its word.
    SetSel((DWORD)MAKELONG((WORD)nStartChar, (WORD)nEndChar), bNoScroll);
}

void CEdit::ReplaceSel(LPCSTR lpszNewText) {
    ::SendMessage(m_hWnd, EM_REPLACESEL, 0, user::paramFromPointer(lpszNewText));
}

void CEdit::LimitText(int nChars) { ::SendMessage(m_hWnd, EM_LIMITTEXT, (WPARAM)nChars, 0); }

int CEdit::GetLineCount() const { return (int)::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0); }

int CEdit::GetLine(int nIndex, LPSTR lpszBuffer) const {
    return (int)::SendMessage(m_hWnd, EM_GETLINE, (WPARAM)nIndex, user::paramFromPointer(lpszBuffer));
}

// The control takes the room from the buffer's first WORD, so a buffer of
// fewer than two characters gets the copy through one that has them.
int CEdit::GetLine(int nIndex, LPSTR lpszBuffer, int nMaxLength) const {
    // This comes before the buffer is touched, because the room is about to be written into it.
    if (!lpszBuffer || nMaxLength <= 0)
        return 0;
    // Limited before it is narrowed: 0x10000 cut to a WORD would be 0 and would ask for nothing.
    const WORD room = (WORD)std::min(nMaxLength, 0xFFFF);
    // The room itself takes two bytes, so a buffer of one character cannot carry it.
    if (room >= sizeof(WORD)) {
        std::memcpy(lpszBuffer, &room, sizeof room);
        return GetLine(nIndex, lpszBuffer);
    }
    char small[sizeof(WORD)];
    std::memcpy(small, &room, sizeof room);
    // Only a length of 1 gets here. For the line "abc" the control puts 'a' into small and answers
    // 1, and one byte is copied on. The clamp keeps a negative or larger answer from becoming the
    // size of the copy.
    const int nCopied = std::clamp(GetLine(nIndex, small), 0, (int)room);
    std::memcpy(lpszBuffer, small, (size_t)nCopied);
    return nCopied;
}

int CEdit::LineIndex(int nLine) const { return (int)::SendMessage(m_hWnd, EM_LINEINDEX, (WPARAM)nLine, 0); }
int CEdit::LineFromChar(int nIndex) const { return (int)::SendMessage(m_hWnd, EM_LINEFROMCHAR, (WPARAM)nIndex, 0); }
int CEdit::LineLength(int nIndex) const { return (int)::SendMessage(m_hWnd, EM_LINELENGTH, (WPARAM)nIndex, 0); }

// Any nonzero answer becomes exactly TRUE, so callers may compare with TRUE.
BOOL CEdit::GetModify() const { return ::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0) ? TRUE : FALSE; }
void CEdit::SetModify(BOOL bModified) { ::SendMessage(m_hWnd, EM_SETMODIFY, (WPARAM)bModified, 0); }

BOOL CEdit::CanUndo() const { return ::SendMessage(m_hWnd, EM_CANUNDO, 0, 0) ? TRUE : FALSE; }
BOOL CEdit::Undo() { return ::SendMessage(m_hWnd, EM_UNDO, 0, 0) ? TRUE : FALSE; }
void CEdit::EmptyUndoBuffer() { ::SendMessage(m_hWnd, EM_EMPTYUNDOBUFFER, 0, 0); }

void CEdit::Clear() { ::SendMessage(m_hWnd, WM_CLEAR, 0, 0); }
void CEdit::Copy() { ::SendMessage(m_hWnd, WM_COPY, 0, 0); }
void CEdit::Cut() { ::SendMessage(m_hWnd, WM_CUT, 0, 0); }
void CEdit::Paste() { ::SendMessage(m_hWnd, WM_PASTE, 0, 0); }

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
    return ::SendMessage(m_hWnd, EM_SETREADONLY, (WPARAM)bReadOnly, 0) ? TRUE : FALSE;
}

void CEdit::GetRect(LPRECT lpRect) const { ::SendMessage(m_hWnd, EM_GETRECT, 0, user::paramFromPointer(lpRect)); }
void CEdit::SetRect(LPCRECT lpRect) { ::SendMessage(m_hWnd, EM_SETRECT, 0, user::paramFromPointer(lpRect)); }
void CEdit::SetRectNP(LPCRECT lpRect) { ::SendMessage(m_hWnd, EM_SETRECTNP, 0, user::paramFromPointer(lpRect)); }

int CEdit::GetFirstVisibleLine() const { return (int)::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0); }

// Lines go in the low word and characters in the high word, each cut to 16 bits: -1 line is sent
// as 0xFFFF, which is -1 again as a signed word.
void CEdit::LineScroll(int nLines, int nChars) {
    ::SendMessage(m_hWnd, EM_LINESCROLL, 0, MAKELPARAM((WORD)nLines, (WORD)nChars));
}

DWORD CEdit::Scroll(UINT nScrollCode) { return (DWORD)::SendMessage(m_hWnd, EM_SCROLL, (WPARAM)nScrollCode, 0); }

HLOCAL CEdit::GetHandle() const { return (HLOCAL)::SendMessage(m_hWnd, EM_GETHANDLE, 0, 0); }
void CEdit::SetHandle(HLOCAL hBuffer) { ::SendMessage(m_hWnd, EM_SETHANDLE, (WPARAM)hBuffer, 0); }

BOOL CEdit::FmtLines(BOOL bAddEOL) { return ::SendMessage(m_hWnd, EM_FMTLINES, (WPARAM)bAddEOL, 0) ? TRUE : FALSE; }

void CEdit::SetTabStops() { ::SendMessage(m_hWnd, EM_SETTABSTOPS, 0, 0); }

BOOL CEdit::SetTabStops(const int& cxEachStop) {
    // The platform's INT may be narrower than int, so the control gets the address of an INT copy.
    // The local lives long enough, as SendMessage returns only after the message was handled.
    INT stop = (INT)cxEachStop;
    return ::SendMessage(m_hWnd, EM_SETTABSTOPS, 1, user::paramFromPointer(&stop)) ? TRUE : FALSE;
}

BOOL CEdit::SetTabStops(int nTabStops, LPINT rgTabStops) {
    // A null list is accepted with a count of 0, which asks for the default stops.
    if (nTabStops < 0 || (nTabStops > 0 && !rgTabStops))
        return FALSE;
    return ::SendMessage(m_hWnd, EM_SETTABSTOPS, (WPARAM)nTabStops, user::paramFromPointer(rgTabStops)) ? TRUE : FALSE;
}

// Passing through BYTE stops a signed char from being sign-extended: '\xE9' goes as 0x00E9.
void CEdit::SetPasswordChar(char ch) { ::SendMessage(m_hWnd, EM_SETPASSWORDCHAR, (WPARAM)(BYTE)ch, 0); }
