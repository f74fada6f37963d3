// The main frame of dyndialog: the single-document skeleton's, with its tool
// bar and status bar.
#pragma once

#include "skeleton/docview/CSkeletonFrame.h"

class CMainFrame : public CSkeletonFrame<CFrameWnd> {
    DECLARE_DYNCREATE(CMainFrame)
protected:
    CMainFrame() = default;
};
