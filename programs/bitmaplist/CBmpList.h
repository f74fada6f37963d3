// The list box of bitmap lines. Each line's item data is its CBmpItem,
// which the list owns: AddItem makes it, DeleteItem frees it when the list
// box deletes the line (every line, when the box is destroyed).
#pragma once

#include "platform/framework/afxwin.h"

class CBmpList : public CListBox {
public:
    CBmpList() = default;
    ~CBmpList() override = default;

    // The index of the new last line, or LB_ERR / LB_ERRSPACE when it could
    // not be added (then nothing of it is left).
    int AddItem(LPCSTR lpszText, UINT nBitmapID);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;

protected:
    DECLARE_MESSAGE_MAP()
};
