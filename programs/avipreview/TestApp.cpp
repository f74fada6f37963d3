/*
 * Ties the document, frame and view classes together by runtime class, so the framework can create
 * them when a document opens.
 */
#include "programs/avipreview/TestApp.h"

#include "programs/avipreview/AboutDlg.h"
#include "programs/avipreview/MainFrame.h"
#include "programs/avipreview/TestDoc.h"
#include "programs/avipreview/TestView.h"
#include "programs/avipreview/resource.h"

CTestApp::CTestApp()
    : CSingleDocApp({IDR_MAINFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CTestView)},
                    SkeletonDialogs::systemColours) {}

void CTestApp::OnAppAbout() {
    // The dialog can live on the stack because DoModal returns only after it closes.
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CTestApp theApp;
