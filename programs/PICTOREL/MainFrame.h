// The main frame of PICTOREL: the multiple-document skeleton's, with its tool
// bar and status bar around the MDI client.
#pragma once

#include "skeleton/docview/CSkeletonFrame.h"

class CMainFrame : public CSkeletonFrame<CMDIFrameWnd> {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame() = default;
};
