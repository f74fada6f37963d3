// The application object of dialogmode: the single-document skeleton's, whose
// Help > About opens the program's about box.
#pragma once

#include "skeleton/singledoc/CSingleDocApp.h"

class CTestApp : public CSingleDocApp {
public:
    CTestApp();

    void OnAppAbout() override;
};

extern CTestApp theApp;
