/*
 * Gives CMainFrame run-time type information without dynamic creation; the application makes it
 * with new.
 */
#include "programs/viewstatus/MainFrame.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)
