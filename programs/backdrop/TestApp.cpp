/*
 * Supplies the multiple-document skeleton with this program's document and view classes and its
 * main frame.
 */
#include "programs/backdrop/TestApp.h"

#include "programs/backdrop/AboutDlg.h"
#include "programs/backdrop/MainFrame.h"
#include "programs/backdrop/TestDoc.h"
#include "programs/backdrop/TestView.h"
#include "programs/backdrop/resource.h"

CTestApp::CTestApp()
    : CMultiDocApp(IDR_MAINFRAME,
                   {IDR_DOCTYPE, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestView)},
                   SkeletonDialogs::lightGrey) {}

// The skeleton's hook for the frame, overridden so that the client window which paints the picture
// is used.
CMDIFrameWnd* CTestApp::NewMainFrame() { return new CMainFrame; }

void CTestApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CTestApp theApp;
