#include "programs/backdrop/MainFrame.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)
