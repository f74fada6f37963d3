/*
 * Registers CDibDoc and CDibView as the one document type, in plain CMDIChildWnd windows, and
 * supplies the main frame and the modal about box.
 */
#include "programs/drawdibview/TestApp.h"

#include "programs/drawdibview/AboutDlg.h"
#include "programs/drawdibview/DibDoc.h"
#include "programs/drawdibview/DibView.h"
#include "programs/drawdibview/MainFrame.h"
#include "programs/drawdibview/resource.h"

CTestApp::CTestApp()
    : CMultiDocApp(IDR_MAINFRAME,
                   {IDR_DOCTYPE, RUNTIME_CLASS(CDibDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CDibView)},
                   SkeletonDialogs::systemColours) {}

// Made with new, since the frame's run-time class cannot create it.
CMDIFrameWnd* CTestApp::NewMainFrame() { return new CMainFrame; }

void CTestApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

CTestApp theApp;
