// The application object of PICTOREL: the multiple-document skeleton's with
// its two document types, .dib and .bmp, over the same document and view.
#pragma once

#include "skeleton/multidoc/CMultiDocApp.h"

class CDibApp : public CMultiDocApp {
public:
    CDibApp();

    void OnAppAbout() override;

protected:
    CMDIFrameWnd* NewMainFrame() override;
    void AddDocTemplates() override;
};

extern CDibApp theApp;
