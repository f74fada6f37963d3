/*
 * Sets up the multiple-document application with its document, child frame and view classes,
 * supplies its main frame and shows the about box.
 */
#include "programs/statusfont/TestApp.h"

#include "programs/statusfont/AboutDlg.h"
#include "programs/statusfont/MainFrame.h"
#include "programs/statusfont/TestDoc.h"
#include "programs/statusfont/TestView.h"
#include "programs/statusfont/resource.h"

CTestApp::CTestApp()
    : CMultiDocApp(IDR_MAINFRAME,
                   {IDR_DOCTYPE, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestView)},
                   SkeletonDialogs::lightGrey) {}

// Made on the heap because a frame window deletes itself once its window is destroyed.
CMDIFrameWnd* CTestApp::NewMainFrame() { return new CMainFrame; }

void CTestApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CTestApp theApp;
