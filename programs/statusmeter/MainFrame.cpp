/*
 * Runs a simulated job on a timer and shows its progress in the status bar's message pane.
 * OnMeterTest starts the timer and takes the first step itself; each tick then advances
 * m_nProgress, which keeps the command disabled while it is not 0. EndMeterTest puts everything
 * back.
 */
#include "programs/statusmeter/MainFrame.h"

#include "programs/statusmeter/resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_VIEW_METERTEST, OnMeterTest)
ON_UPDATE_COMMAND_UI(ID_VIEW_METERTEST, OnUpdateMeterTest)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr UINT kMeterTimer = 1;
constexpr UINT kMeterStepMs = 500;
constexpr int kMessagePane = 0;

} // namespace

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    UINT nID, nStyle;
    int cxWidth;
    m_wndStatusBar.GetPaneInfo(kMessagePane, nID, nStyle, cxWidth);
    // SetPaneInfo replaces the whole style, so the meter bit is added to the style just read.
    m_wndStatusBar.SetPaneInfo(kMessagePane, nID, nStyle | SBPS_METER, cxWidth);
    return 0;
}

void CMainFrame::OnMeterTest() {
    // Without its timer the job would stand at its first step for good,
    // with the command disabled: it is not started.
    if (!SetTimer(kMeterTimer, kMeterStepMs, nullptr)) {
        EndMeterTest();
        return;
    }
    // The first step shows at once.
    OnTimer(kMeterTimer);
}

void CMainFrame::OnUpdateMeterTest(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nProgress == 0); }

void CMainFrame::OnTimer(UINT) {
    m_nProgress += 10;
    // The tenth step shows 100 and stays for one tick; the eleventh reaches 110 and ends the job,
    // about 5 seconds after the start.
    if (m_nProgress > 100) {
        EndMeterTest();
        return;
    }
    m_wndStatusBar.SetPaneText(kMessagePane, "Loading file, wait...", FALSE);
    m_wndStatusBar.SetPercent(m_nProgress);
    // Paints the new text and meter now instead of waiting for the next paint message.
    m_wndStatusBar.UpdateWindow();
}

void CMainFrame::EndMeterTest() {
    CString idle;
    idle.LoadString(AFX_IDS_IDLEMESSAGE);
    m_wndStatusBar.SetPaneText(kMessagePane, idle, FALSE);
    m_wndStatusBar.SetPercent(0);
    KillTimer(kMeterTimer);
    m_nProgress = 0;
}
