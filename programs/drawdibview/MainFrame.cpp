/*
 * Gives the frame run-time type information, but no creation by class.
 */
#include "programs/drawdibview/MainFrame.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)
