// The caret's seams for painting and the controls.
//
// The caret is drawn by inverting the screen, so the same drawing takes it
// away again. BeginPaint takes it away from its window while the window
// paints (only where the paint leaves pixels alone: what it repaints loses
// the caret anyway), and EndPaint draws it again; every other drawing of the
// caret's window must hide it around its drawing, as the platform asks of a
// program.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/region/Region.h"
#include "platform/os/types.h"

namespace user {

// The caret of the window manager's state (UserState): which window has it
// and the blink time. What the caret is (its shape, place and hide count)
// is kept on that window, so that it goes with it.
struct CaretSystem {
    HWND window = 0;
    UINT blinkTime = 530;
};

// The window that has the caret; 0 when there is none.
HWND caretWindow();

// Around a WM_PAINT of hwnd: paintRegion in client coordinates.
void hideCaretForPaint(HWND hwnd, const gdi::Region& paintRegion);
void restoreCaretAfterPaint(HWND hwnd);

} // namespace user
