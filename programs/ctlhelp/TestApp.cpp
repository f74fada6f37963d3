/*
 * Hands the single-document skeleton the document, frame and view classes to create, and runs the
 * about box modally, putting the status bar back to its idle text when the box closes.
 */
#include "programs/ctlhelp/TestApp.h"

#include "programs/ctlhelp/AboutDlg.h"
#include "programs/ctlhelp/ControlHelp.h"
#include "programs/ctlhelp/MainFrame.h"
#include "programs/ctlhelp/TestDoc.h"
#include "programs/ctlhelp/TestView.h"
#include "programs/ctlhelp/resource.h"

CTestApp::CTestApp()
    : CSingleDocApp({IDR_MAINFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CTestView)},
                    SkeletonDialogs::lightGrey) {}

void CTestApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
    // The last control's help text would stay otherwise.
    ShowControlHelp(0);
}

CTestApp theApp;
