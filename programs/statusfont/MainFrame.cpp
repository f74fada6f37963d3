#include "programs/statusfont/MainFrame.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)
