// The about box of ctlhelp: while it is open, the main window's status bar
// explains the control under the mouse, and shows the idle text over the
// box's own surface.
#pragma once

#include "skeleton/about/CSkeletonAboutDlg.h"

class CAboutDlg : public CSkeletonAboutDlg {
public:
    CAboutDlg() : CSkeletonAboutDlg(FALSE) {}

    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

protected:
    DECLARE_MESSAGE_MAP()
};
