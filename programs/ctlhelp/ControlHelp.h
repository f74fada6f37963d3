// The help text of a control in the main window's message pane.
#pragma once

#include "platform/framework/afxwin.h"

// Shows string nID (the id of the control under the mouse) in the main
// frame's message pane, or the idle text for 0. An id without a string
// empties the pane. Nothing happens without a main window or a status bar.
void ShowControlHelp(UINT nID);
