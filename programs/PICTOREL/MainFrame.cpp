/*
 * Defines CMainFrame's runtime type data; CDibApp::NewMainFrame creates the frame with new.
 */
#include "programs/PICTOREL/MainFrame.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)
