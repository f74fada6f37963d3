#include "programs/dialogmode/MainFrame.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
