// The application object of the dialog-based shape: InitInstance runs the
// main dialog modally as the main window and answers FALSE, so the program
// ends when the dialog closes.
#pragma once

#include "platform/framework/afxwin.h"

template <class TMainDlg> class CDialogBasedApp : public CWinApp {
public:
    CDialogBasedApp() : CWinApp(nullptr) {}

    BOOL InitInstance() override {
        LoadStdProfileSettings();
        TMainDlg dlg;
        m_pMainWnd = &dlg;
        // OK and Cancel end the program alike, so the result is not looked at.
        dlg.DoModal();
        return FALSE;
    }
};
