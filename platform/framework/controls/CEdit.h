// An edit control: a field of text, on one line or several.
//
// A class derived from CEdit that subclasses a dialog's edit
// (SubclassDlgItem) takes the control's messages in its own map first: an
// OnChar that passes a key on to CWnd::OnChar lets the control insert it
// (or, for a control code such as Backspace or Ctrl+V, act on it), one that
// does not drops it. Text pasted or set by the program does not pass
// WM_CHAR.
//
// Indexes are character positions, 0 to the text's length; a line break of
// a multi-line edit is CR LF, two characters. An index or line of -1 stands
// for the selection's or the caret's line where a member says so.
#pragma once

#include "platform/framework/window/CWnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();
    // Destroys the control when it is still attached (CWnd's destructor).
    ~CEdit() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The selection: start in the low word, end in the high word; the end
    // is where the caret stands. nEndChar -1 selects to the end of the
    // text, nStartChar -1 removes the selection. bNoScroll keeps the caret's
    // place from being scrolled into view.
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    // Puts the text in place of the selection (at the caret when there is
    // none), as far as the limit lets it.
    void ReplaceSel(LPCSTR lpszNewText);
    // The most characters the user may type or paste; 0 for the most an
    // edit can hold.
    void LimitText(int nChars = 0);

    // Lines. GetLine copies at most nMaxLength characters of the line
    // (without its break and without a terminating zero) and answers how
    // many; the form without a length takes the room from the buffer's first
    // WORD, as the control's own message does.
    int GetLineCount() const;
    int GetLine(int nIndex, LPSTR lpszBuffer) const;
    int GetLine(int nIndex, LPSTR lpszBuffer, int nMaxLength) const;
    // The index of the line's first character (-1: the caret's line), -1 for
    // a line past the last.
    int LineIndex(int nLine = -1) const;
    // The line that holds the character at nIndex (-1: the caret's line).
    int LineFromChar(int nIndex = -1) const;
    // The length, without its break, of the line that holds the character
    // at nIndex (a character index, not a line); for -1, the characters of
    // the selection's lines that lie outside it.
    int LineLength(int nIndex = -1) const;

    // TRUE once the text was changed by the user or by ReplaceSel, until
    // SetModify(FALSE).
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);

    // One level of undo; Undo undoes the undo.
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();

    // The clipboard, as CF_TEXT.
    void Clear();
    void Copy();
    void Cut();
    void Paste();

    // A read-only edit shows its text and lets it be selected and copied,
    // but the user cannot change it.
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);

    // The formatting rectangle, where the text is laid out, in client
    // coordinates. SetRect and SetRectNP (which does not redraw) act on a
    // multi-line edit only; a null rectangle goes back to the client area's.
    void GetRect(LPRECT lpRect) const;
    void SetRect(LPCRECT lpRect);
    void SetRectNP(LPCRECT lpRect);

    // Scrolling a multi-line edit. The first visible line (for a
    // single-line edit, the first visible character); LineScroll moves the
    // view by lines and characters (negative: up, left); Scroll takes
    // SB_LINEUP, SB_LINEDOWN, SB_PAGEUP or SB_PAGEDOWN and answers, in the
    // high word, TRUE when it understood the code and, in the low word, the
    // lines scrolled.
    int GetFirstVisibleLine() const;
    void LineScroll(int nLines, int nChars = 0);
    DWORD Scroll(UINT nScrollCode);

    // The global block that holds a multi-line edit's text (0 for a
    // single-line edit); SetHandle gives the edit another block to use,
    // which the edit owns from then on, and the block it had becomes the
    // caller's to free.
    HLOCAL GetHandle() const;
    void SetHandle(HLOCAL hBuffer);

    // Whether the text a multi-line edit gives out marks its wrapped lines
    // with CR CR LF (the soft breaks).
    BOOL FmtLines(BOOL bAddEOL);

    // Tab stops of a multi-line edit, in dialog units: none given (every 32
    // units), one interval, or a list.
    void SetTabStops();
    BOOL SetTabStops(const int& cxEachStop);
    BOOL SetTabStops(int nTabStops, LPINT rgTabStops);

    // The character a single-line edit shows for each of its characters; 0
    // shows the text itself.
    void SetPasswordChar(char ch);
};
