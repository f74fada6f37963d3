// The bars of the document/view skeleton's main frame: the tool bar's ten
// buttons (New, Open, Save, Cut, Copy, Paste, Print, About, with two gaps)
// over the program's tool-bar bitmap, and the status bar's message pane with
// the CAP, NUM and SCRL indicators.
#pragma once

#include "platform/framework/afxwin.h"

namespace skeleton {

// The tool bar's buttons from left to right; ID_SEPARATOR is a gap.
extern const UINT buttons[10];
// The status bar's panes from left to right; ID_SEPARATOR is the message pane.
extern const UINT indicators[4];

// Makes the tool bar on pFrame (id AFX_IDW_TOOLBAR, its images from bitmap
// nIDBitmap) and then the status bar (id AFX_IDW_STATUS_BAR), both visible;
// FALSE at the first step that fails, leaving the later ones undone.
BOOL CreateBars(CFrameWnd* pFrame, CToolBar& toolBar, CStatusBar& statusBar, UINT nIDBitmap);

} // namespace skeleton
