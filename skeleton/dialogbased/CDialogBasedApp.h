// The application object of the dialog-based shape: InitInstance runs the
// main dialog modally as the main window and answers FALSE, so the program
// ends when the dialog closes, with status 0, or -1 when the dialog could
// not be created.
#pragma once

#include "platform/framework/afxwin.h"

template <class TMainDlg> class CDialogBasedApp : public CWinApp {
public:
    CDialogBasedApp() : CWinApp(nullptr) {}

    BOOL InitInstance() override {
        LoadStdProfileSettings();
        TMainDlg dlg;
        m_pMainWnd = &dlg;
        // OK and Cancel end the program alike, so the result is not looked
        // at, but for -1: no dialog could be made.
        m_bMainDialogFailed = dlg.DoModal() == -1;
        return FALSE;
    }

    // A main dialog that could not be made (the window table was full, say)
    // ends the program with a failure, not as if the user had closed it.
    int ExitInstance() override {
        const int nCode = CWinApp::ExitInstance();
        return m_bMainDialogFailed ? -1 : nCode;
    }

private:
    BOOL m_bMainDialogFailed = FALSE;
};
