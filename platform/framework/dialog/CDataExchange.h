// The context of one dialog data exchange: its direction, the dialog, and
// the control that the last routine prepared, so that a failed validation
// can give that control the focus back.
#pragma once

#include "platform/os/types.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate; // TRUE: controls to data; FALSE: data to controls
    CWnd* m_pDlgWnd;

    // The control of the dialog with that id; a missing control throws the
    // not-supported exception, as the exchange cannot go on without it.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Ends the exchange: the last prepared control gets the focus (an edit
    // with its text selected) and the user exception is thrown.
    [[noreturn]] void Fail();

    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;
};
