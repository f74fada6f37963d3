/*
 * Lets the framework create the frame from its run-time class.
 */
#include "programs/ctlhelp/MainFrame.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
