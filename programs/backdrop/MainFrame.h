// The main frame of backdrop: the multiple-document skeleton's, with its tool
// bar and status bar around the MDI client, which it takes over as soon as
// the client is made so that the client paints the picture behind the
// document windows.
#pragma once

#include "programs/backdrop/MDIClientWnd.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame() = default;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);

protected:
    DECLARE_MESSAGE_MAP()

    CMDIClientWnd m_wndMDIClient;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};
