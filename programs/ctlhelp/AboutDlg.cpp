#include "programs/ctlhelp/AboutDlg.h"

#include "programs/ctlhelp/ControlHelp.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CSkeletonAboutDlg)
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

// A control's help text has the control's id; the box itself has none.
BOOL CAboutDlg::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    ShowControlHelp(!pWnd || pWnd == this ? 0 : (UINT)pWnd->GetDlgCtrlID());
    return CSkeletonAboutDlg::OnSetCursor(pWnd, nHitTest, message);
}
