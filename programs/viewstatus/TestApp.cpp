/*
 * Sets up the multiple-document program: the constructor hands the base the run-time classes from
 * which its template creates each document, child frame and view, while the main frame is made
 * directly with new.
 */
#include "programs/viewstatus/TestApp.h"

#include "programs/viewstatus/AboutDlg.h"
#include "programs/viewstatus/MainFrame.h"
#include "programs/viewstatus/MyChild.h"
#include "programs/viewstatus/TestDoc.h"
#include "programs/viewstatus/TestView.h"
#include "programs/viewstatus/resource.h"

CTestApp::CTestApp()
    : CMultiDocApp(IDR_MAINFRAME,
                   {IDR_DOCTYPE, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMyChild), RUNTIME_CLASS(CTestView)},
                   SkeletonDialogs::lightGrey) {}

CMDIFrameWnd* CTestApp::NewMainFrame() { return new CMainFrame; }

void CTestApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CTestApp theApp;
