#include "programs/ctlhelp/ControlHelp.h"

void ShowControlHelp(UINT nID) {
    if (nID == 0)
        nID = AFX_IDS_IDLEMESSAGE;
    CWnd* pMainWnd = AfxGetMainWnd();
    CWnd* pStatusBar = pMainWnd ? pMainWnd->GetDescendantWindow(AFX_IDW_STATUS_BAR, FALSE) : nullptr;
    if (!pStatusBar)
        return;
    // Through the frame's request, so that the frame records the id as the
    // last message it showed.
    pMainWnd->SendMessage(WM_SETMESSAGESTRING, nID, 0);
    pStatusBar->SendMessage(WM_IDLEUPDATECMDUI, 0, 0);
    // The bar invalidates its message pane only when the text changes, so
    // this paints nothing while the mouse moves over one control: the bar
    // does not flicker.
    pStatusBar->UpdateWindow();
}
