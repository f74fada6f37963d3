/*
 * Defines the runtime class from which the framework creates the frame.
 */
#include "programs/avipreview/MainFrame.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
