// The application object of itemdata.
#pragma once

#include "programs/itemdata/TestDlg.h"
#include "skeleton/dialogbased/CDialogBasedApp.h"

class CTestApp : public CDialogBasedApp<CTestDlg> {
public:
    CTestApp() = default;

    DECLARE_MESSAGE_MAP()
};

extern CTestApp theApp;
