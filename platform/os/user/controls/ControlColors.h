// The colours a control paints with: asked of its parent with WM_CTLCOLOR,
// so that a program's dialog colours apply, with the platform's defaults.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

namespace user {

// Sends WM_CTLCOLOR for the control to its parent and returns the brush to
// paint the background with; the DC's text and background colours are set
// by whoever answers. Falls back on the default when nobody does.
HBRUSH controlColorBrush(HWND control, HDC dc, INT kind);

// What DefWindowProc and the dialog manager answer when a window does not
// handle WM_CTLCOLOR: window colours, scroll bars in their own colour.
HBRUSH defaultControlColor(HDC dc, INT kind);

} // namespace user
