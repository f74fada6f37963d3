// The main frame of avipreview: the single-document skeleton's without bars,
// whose window creation is the framework's.
#pragma once

#include "platform/framework/afxwin.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
protected:
    CMainFrame() = default;
};
