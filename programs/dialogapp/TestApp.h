// The application object of dialogapp.
#pragma once

#include "programs/dialogapp/TestDlg.h"
#include "skeleton/dialogbased/CDialogBasedApp.h"

// Binds the dialog-based application skeleton to this program's CTestDlg, with its own message
// map.
class CTestApp : public CDialogBasedApp<CTestDlg> {
public:
    CTestApp() = default;

    DECLARE_MESSAGE_MAP()
};

extern CTestApp theApp;
