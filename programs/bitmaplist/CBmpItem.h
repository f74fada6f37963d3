// One line of the bitmap list: its text and its own copy of its mark's
// bitmap, drawn before the text.
#pragma once

#include "platform/framework/afxwin.h"

class CBmpItem {
public:
    CBmpItem(LPCSTR lpszText, UINT nBitmapID);

    // Loads the bitmap resource and takes its size; without the bitmap the
    // size is 0 x 0 and the line shows its text alone.
    void LoadBitmap();
    // The bitmap's size, loading it first when it is not loaded yet.
    CSize GetSize();
    BOOL HasBitmap() const { return m_bmp.GetSafeHandle() != 0; }

    // Paints the whole line: the fill, the bitmap at its top left corner
    // with white showing the fill, and the text 5 pixels right of it.
    void Draw(CDC* pDC, CRect rect, BOOL bSelected);
    // The focus frame around the text, drawn by exclusive-or: drawn twice,
    // it is gone.
    void DrawFocus(CDC* pDC, CRect rect);

private:
    CString m_strLabel;
    UINT m_nBitmapID;
    CBitmap m_bmp;
    CSize m_size;
};
