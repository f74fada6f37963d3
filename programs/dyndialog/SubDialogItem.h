// One control of a subdialog: its window, and its text while it is hidden.
#pragma once

#include "platform/framework/afxwin.h"

class CSubDialogItem {
public:
    HWND m_hWnd = 0;
    // The template's text at creation, then the text saved at each hide.
    CString m_strText;
};
