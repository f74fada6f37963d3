/*
 * Registers one document type, shown in plain CMDIChildWnd windows, and supplies the main frame
 * and the modal about box to the multiple-document skeleton.
 */
#include "programs/dragscroll/TestApp.h"

#include "programs/dragscroll/AboutDlg.h"
#include "programs/dragscroll/MainFrame.h"
#include "programs/dragscroll/TestDoc.h"
#include "programs/dragscroll/TestView.h"
#include "programs/dragscroll/resource.h"

CTestApp::CTestApp()
    : CMultiDocApp(IDR_MAINFRAME,
                   {IDR_DOCTYPE, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestView)},
                   SkeletonDialogs::lightGrey) {}

// Made with new, since the frame's run-time class cannot create it.
CMDIFrameWnd* CTestApp::NewMainFrame() { return new CMainFrame; }

void CTestApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CTestApp theApp;
