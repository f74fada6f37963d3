// The application object of backdrop: the multiple-document skeleton's, whose Help >
// About opens the program's about box.
#pragma once

#include "skeleton/multidoc/CMultiDocApp.h"

class CTestApp : public CMultiDocApp {
public:
    CTestApp();

    void OnAppAbout() override;

protected:
    CMDIFrameWnd* NewMainFrame() override;
};

extern CTestApp theApp;
