// The main frame of backdrop: the multiple-document skeleton's, with its tool
// bar and status bar around the MDI client, which it takes over as soon as
// the client is made so that the client paints the picture behind the
// document windows.
//
// It makes the skeleton's bars itself, after the take-over, where the
// skeleton's frame would make them with the client: a client that cannot be
// taken over fails the frame before any bar is made.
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
