/*
 * Builds the frame in order: the base creates the client window, the frame subclasses it, then the
 * bars are added.
 */
#include "programs/backdrop/MainFrame.h"

#include "programs/backdrop/resource.h"
#include "skeleton/docview/SkeletonBars.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Needs the m_hWndMDIClient handle that the base OnCreate fills in.
    if (!m_wndMDIClient.SubclassWindow(m_hWndMDIClient))
        return -1;
    if (!skeleton::CreateBars(this, m_wndToolBar, m_wndStatusBar, IDR_MAINFRAME))
        return -1;
    return 0;
}
