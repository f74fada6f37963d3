/*
 * Implements the run-time class through which the framework can create the frame.
 */
#include "programs/dyndialog/MainFrame.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
