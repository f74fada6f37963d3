#include "programs/statusmeter/MainFrame.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
