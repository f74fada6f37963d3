/*
 * Hands the single-document skeleton the classes it creates through their run-time classes, and
 * opens the about box modally, on the stack, when asked for it.
 */
#include "programs/dialogmode/TestApp.h"

#include "programs/dialogmode/AboutDlg.h"
#include "programs/dialogmode/MainFrame.h"
#include "programs/dialogmode/TestDoc.h"
#include "programs/dialogmode/TestView.h"
#include "programs/dialogmode/resource.h"

CTestApp::CTestApp()
    : CSingleDocApp({IDR_MAINFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CTestView)},
                    SkeletonDialogs::lightGrey) {}

void CTestApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CTestApp theApp;
