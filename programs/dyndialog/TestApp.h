// The application object of dyndialog: the single-document skeleton's, whose
// Help > About opens the dynamic-dialog test.
#pragma once

#include "skeleton/singledoc/CSingleDocApp.h"

class CTestApp : public CSingleDocApp {
public:
    CTestApp();

    void OnAppAbout() override;
};

extern CTestApp theApp;
