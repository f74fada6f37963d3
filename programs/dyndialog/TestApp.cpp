#include "programs/dyndialog/TestApp.h"

#include "programs/dyndialog/AboutDlg.h"
#include "programs/dyndialog/MainFrame.h"
#include "programs/dyndialog/TestDoc.h"
#include "programs/dyndialog/TestView.h"
#include "programs/dyndialog/resource.h"

CTestApp::CTestApp()
    : CSingleDocApp({IDR_MAINFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CTestView)},
                    SkeletonDialogs::systemColours) {}

void CTestApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CTestApp theApp;
