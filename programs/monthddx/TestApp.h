// The application object of monthddx.
#pragma once

#include "programs/monthddx/TestDlg.h"
#include "skeleton/dialogbased/CDialogBasedApp.h"

class CTestApp : public CDialogBasedApp<CTestDlg> {
public:
    CTestApp() = default;

    DECLARE_MESSAGE_MAP()
};

extern CTestApp theApp;
