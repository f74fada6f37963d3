/*
 * Sets up the single-document program: the constructor hands the base the run-time classes from
 * which its template creates document, frame and view, and Help > About runs a modal box.
 */
#include "programs/statusmeter/TestApp.h"

#include "programs/statusmeter/AboutDlg.h"
#include "programs/statusmeter/MainFrame.h"
#include "programs/statusmeter/TestDoc.h"
#include "programs/statusmeter/TestView.h"
#include "programs/statusmeter/resource.h"

CTestApp::CTestApp()
    : CSingleDocApp({IDR_MAINFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CTestView)},
                    SkeletonDialogs::lightGrey) {}

void CTestApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CTestApp theApp;
