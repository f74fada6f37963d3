// A combo box control: a selection field with a list of lines.
//
// A combo box drawn by its owner has its items measured, drawn, compared
// and deleted by its object's virtuals, passed on by the parent as for a
// list box (controls/CListBox.h).
#pragma once

#include "platform/framework/window/CWnd.h"

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    ~CComboBox() override;

    // rect's height is the combo box's with its list dropped.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The lines of the list, with the list box's answers (CB_ERR,
    // CB_ERRSPACE).
    int GetCount() const;
    int AddString(LPCSTR lpszString);
    int InsertString(int nIndex, LPCSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int Dir(UINT attr, LPCSTR lpszWildCard);
    int GetLBText(int nIndex, LPSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCSTR lpszString) const;
    int FindStringExact(int nStartAfter, LPCSTR lpszString) const;
    int SelectString(int nStartAfter, LPCSTR lpszString);
    DWORD GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    int GetItemHeight(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);

    // The selected line, -1 for none.
    int GetCurSel() const;
    int SetCurSel(int nSelect);

    // The field of a combo box that has an edit control in it: its
    // selection (start in the low word, end in the high word), its limit,
    // and the clipboard; CB_ERR for a drop-down list, which has none.
    DWORD GetEditSel() const;
    BOOL SetEditSel(int nStartChar, int nEndChar);
    BOOL LimitText(int nMaxChars);
    void Clear();
    void Copy();
    void Cut();
    void Paste();

    // The dropped list.
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    // The rectangle of the dropped list, on the screen.
    void GetDroppedControlRect(LPRECT lprect) const;

    // Owner drawing, passed on by the parent; the defaults do nothing (and
    // compare every two items as equal).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
