// The main frame of dialogmode: the single-document skeleton's without bars,
// whose window creation is the framework's, with the Dialog menu's commands
// and the countdown of the timed sample dialog.
#pragma once

#include "platform/framework/afxwin.h"

class CSampleDlg;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // A modeless sample dialog's window is gone: when it was the timed one,
    // its countdown ends here, whatever closed it.
    void OnSampleDialogGone(CSampleDlg* pDlg);

protected:
    CMainFrame();

    // The timed dialog while its countdown runs, else NULL.
    CSampleDlg* m_pTimedDlg;
    // Seconds left of the countdown; 0 when none runs.
    UINT m_nSecondsLeft;

    void OnDialogModal();
    void OnDialogModeless();
    void OnDialogTimedModeless();
    void OnUpdateDialogTimedModeless(CCmdUI* pCmdUI);
    void OnTimer(UINT nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    void ShowSecondsLeft();
    void EndCountdown();
};
