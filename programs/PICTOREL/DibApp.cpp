#include "programs/PICTOREL/DibApp.h"

#include "programs/PICTOREL/DibDoc.h"
#include "programs/PICTOREL/DibView.h"
#include "programs/PICTOREL/MainFrame.h"
#include "programs/PICTOREL/resource.h"

CDibApp::CDibApp()
    : CMultiDocApp(IDR_MAINFRAME,
                   {IDR_DOCTYPE, RUNTIME_CLASS(CDibDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CDibView)},
                   SkeletonDialogs::lightGrey) {}

CMDIFrameWnd* CDibApp::NewMainFrame() { return new CMainFrame; }

void CDibApp::OnAppAbout() {
    // The box is made straight from its template: it needs no class of its own.
    CDialog aboutDlg(IDD_ABOUTBOX);
    aboutDlg.DoModal();
}

// Two document types over the same classes: .dib files first, so that a file
// of any other extension opens as one, then .bmp files.
void CDibApp::AddDocTemplates() {
    CMultiDocApp::AddDocTemplates();
    AddDocTemplate(new CMultiDocTemplate(IDR_BMPTYPE, RUNTIME_CLASS(CDibDoc), RUNTIME_CLASS(CMDIChildWnd),
                                         RUNTIME_CLASS(CDibView)));
}

CDibApp theApp;
