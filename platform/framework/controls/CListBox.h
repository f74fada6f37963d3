// A list box control.
//
// A list box drawn by its owner sends its parent WM_MEASUREITEM,
// WM_DRAWITEM, WM_DELETEITEM and (sorted, without strings) WM_COMPAREITEM;
// the parent's framework window passes each to the list box's object,
// whose MeasureItem, DrawItem, DeleteItem and CompareItem a derived class
// overrides. Messages that come before the box has an object (those of its
// creation, in a dialog before OnInitDialog subclasses it) get the parent's
// own handling.
#pragma once

#include "platform/framework/window/CWnd.h"

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();
    ~CListBox() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Lines. The answers are the list box's: an index, the count left, or
    // LB_ERR (-1) for an index out of range and LB_ERRSPACE (-2) when a
    // line cannot be stored.
    int GetCount() const;
    int AddString(LPCSTR lpszItem);
    int InsertString(int nIndex, LPCSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int Dir(UINT attr, LPCSTR lpszWildCard);
    // The line's text into a buffer of GetTextLen + 1 characters, or into a
    // string ("" for an index out of range).
    int GetText(int nIndex, LPSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    // The first line after nStartAfter (-1: from the first) that begins with
    // the text, or equals it, case aside; LB_ERR when none does.
    int FindString(int nStartAfter, LPCSTR lpszItem) const;
    int FindStringExact(int nStartAfter, LPCSTR lpszItem) const;
    // FindString, and the line found becomes the selection.
    int SelectString(int nStartAfter, LPCSTR lpszItem);

    // The 32-bit value kept with each line, or a pointer kept for the list
    // box's life (nullptr for a line without one, or out of range).
    DWORD GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);

    // The selection of a list box of one selection (-1: none) ...
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // ... and of one of several: nIndex -1 selects or clears every line.
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, int* rgIndex) const;
    int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem);

    // The first line shown, a line's rectangle in the client area, and line
    // heights (per line in a box drawn by its owner with variable heights).
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    int GetItemHeight(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);

    // Owner drawing, passed on by the parent. The defaults do nothing (and
    // compare every two lines as equal).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
