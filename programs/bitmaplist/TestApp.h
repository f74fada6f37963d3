// The application object of bitmaplist.
#pragma once

#include "programs/bitmaplist/TestDlg.h"
#include "skeleton/dialogbased/CDialogBasedApp.h"

// Binds the dialog-based application skeleton to CTestDlg and adds a message map of its own.
class CTestApp : public CDialogBasedApp<CTestDlg> {
public:
    CTestApp() = default;

    DECLARE_MESSAGE_MAP()
};

extern CTestApp theApp;
