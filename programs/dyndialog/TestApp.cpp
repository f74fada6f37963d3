/*
 * Starts the single-document application and, on its About command, builds a fresh dialog,
 * registers three subdialogs with it and runs it modally.
 */
#include "programs/dyndialog/TestApp.h"

#include "programs/dyndialog/MainFrame.h"
#include "programs/dyndialog/TestDlg.h"
#include "programs/dyndialog/TestDoc.h"
#include "programs/dyndialog/TestView.h"
#include "programs/dyndialog/resource.h"

CTestApp::CTestApp()
    : CSingleDocApp({IDR_MAINFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CTestView)},
                    SkeletonDialogs::systemColours) {}

// Help > About runs the dynamic-dialog test in place of the about box.
void CTestApp::OnAppAbout() {
    CTestDlg dlg;
    // Registration comes before DoModal because OnInitDialog fills the list from the names
    // registered by then.
    dlg.AddSubDialog("Margins", IDD_SUBDIALOG_MARGINS);
    dlg.AddSubDialog("Size", IDD_SUBDIALOG_SIZE);
    dlg.AddSubDialog("Source", IDD_SUBDIALOG_SOURCE);
    dlg.SetReservedID(IDC_RESERVED_AREA);
    dlg.DoModal();
}

CTestApp theApp;
