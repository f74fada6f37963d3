/*
 * Opens the sample dialog in three ways and runs the countdown that closes the timed one. Each
 * tick lowers m_nSecondsLeft and rewrites the caption until EndCountdown destroys the window. The
 * dialog reports its end through OnSampleDialogGone, so the pointer and the count are cleared
 * whichever side closes it.
 */
#include "programs/dialogmode/MainFrame.h"

#include "programs/dialogmode/SampleDlg.h"
#include "programs/dialogmode/resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_COMMAND(ID_DIALOG_MODAL, OnDialogModal)
ON_COMMAND(ID_DIALOG_MODELESS, OnDialogModeless)
ON_COMMAND(ID_DIALOG_TIMEDMODELESS, OnDialogTimedModeless)
ON_UPDATE_COMMAND_UI(ID_DIALOG_TIMEDMODELESS, OnUpdateDialogTimedModeless)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

// The frame's only timer: the countdown's tick.
constexpr UINT kCountdownTimer = 0;
constexpr UINT kCountdownSeconds = 5;
constexpr UINT kTickMilliseconds = 1000;

} // namespace

CMainFrame::CMainFrame() : m_pTimedDlg(nullptr), m_nSecondsLeft(0) {}

void CMainFrame::OnDialogModal() {
    CSampleDlg dlg;
    dlg.m_strMode = "Modal";
    dlg.DoModal();
}

void CMainFrame::OnDialogModeless() {
    // Not kept: the object deletes itself once its window is gone.
    auto* pDlg = new CSampleDlg;
    pDlg->m_bModeless = TRUE;
    pDlg->m_strMode = "Modeless";
    pDlg->Create();
}

void CMainFrame::OnDialogTimedModeless() {
    m_pTimedDlg = new CSampleDlg;
    m_pTimedDlg->m_strMode = "Modeless and Timed";
    m_pTimedDlg->m_bModeless = TRUE;
    // A dialog that could not be made has deleted itself.
    if (!m_pTimedDlg->Create()) {
        m_pTimedDlg = nullptr;
        return;
    }
    // Only the countdown closes it; Escape and Close still reach OnCancel.
    for (const int nID : {IDOK, IDCANCEL})
        if (CWnd* pButton = m_pTimedDlg->GetDlgItem(nID))
            pButton->EnableWindow(FALSE);
    // The caption shows 5 at once, then 4 to 1; the fifth tick closes the dialog.
    m_nSecondsLeft = kCountdownSeconds;
    ShowSecondsLeft();
    if (!SetTimer(kCountdownTimer, kTickMilliseconds, nullptr))
        EndCountdown();
}

// Greyed while seconds remain, so a second countdown cannot overwrite m_pTimedDlg.
void CMainFrame::OnUpdateDialogTimedModeless(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nSecondsLeft == 0); }

void CMainFrame::OnTimer(UINT) {
    // KillTimer leaves a tick already queued, which must find nothing to do.
    if (!m_pTimedDlg || m_nSecondsLeft == 0)
        return;
    if (--m_nSecondsLeft == 0) {
        EndCountdown();
        return;
    }
    ShowSecondsLeft();
}

void CMainFrame::OnSampleDialogGone(CSampleDlg* pDlg) {
    // Plain modeless dialogs report here too and must not stop the countdown.
    if (pDlg != m_pTimedDlg)
        return;
    KillTimer(kCountdownTimer);
    m_pTimedDlg = nullptr;
    m_nSecondsLeft = 0;
}

void CMainFrame::ShowSecondsLeft() {
    char szCaption[32];
    ::wsprintf(szCaption, "%d seconds to go", (int)m_nSecondsLeft);
    m_pTimedDlg->SetWindowText(szCaption);
}

// Ends the countdown and closes its dialog, which deletes itself.
void CMainFrame::EndCountdown() {
    KillTimer(kCountdownTimer);
    m_nSecondsLeft = 0;
    if (CSampleDlg* pDlg = m_pTimedDlg) {
        // Cleared first, because DestroyWindow leads back into OnSampleDialogGone, which then
        // finds no match and returns.
        m_pTimedDlg = nullptr;
        pDlg->DestroyWindow();
    }
}
