// The application object of floatedit.
#pragma once

#include "programs/floatedit/TestDlg.h"
#include "skeleton/dialogbased/CDialogBasedApp.h"

// The template argument makes CTestDlg the dialog type this application is built on.
class CTestApp : public CDialogBasedApp<CTestDlg> {
public:
    CTestApp() = default;

    DECLARE_MESSAGE_MAP()
};

extern CTestApp theApp;
