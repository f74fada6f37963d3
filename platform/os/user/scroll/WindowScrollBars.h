// The scroll bars of a window with WS_HSCROLL or WS_VSCROLL, in its
// non-client area where the frame's layout puts them: drawn with the frame
// and followed when the mouse presses them.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"
#include "platform/os/user/nonclient/Frame.h"

namespace user {

// The bars and, when both show, the corner between them, into the window
// DC (WM_NCPAINT's default).
void paintWindowScrollBars(HWND hwnd, HDC windowDC, const FrameLayout& layout);

// A press on the window's SB_HORZ or SB_VERT bar at a screen point, from
// the default handling of SC_HSCROLL and SC_VSCROLL.
void trackWindowScrollBar(HWND hwnd, INT bar, POINT screen);

} // namespace user
