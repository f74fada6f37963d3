// Moving and sizing a window with the mouse or the keyboard: the loops of
// SC_MOVE and SC_SIZE.
//
// The low four bits of the command say how it started. SC_MOVE | HTCAPTION
// is a press on the caption (or on an icon); SC_SIZE + 1 to 8 a press on a
// sizing border, the number naming the edges that follow the mouse (left,
// right, top, top left, top right, bottom, bottom left, bottom right); 0
// is the system menu's Move or Size, with the keyboard.
//
// The outline of the window (DragOutline) follows the mouse; the arrow keys
// move the mouse eight pixels a press. A keyboard move puts the mouse in the
// middle of the caption; a keyboard size puts it in the middle of the window
// until an arrow key (or a motion) picks the edge to move, and a key of the
// other direction then adds the edge on that side, making a corner. Enter,
// or a click when the keyboard started it, ends it and the window goes where
// the outline is; a release ends a move or size that a press started;
// Escape puts everything back. The size stays within WM_GETMINMAXINFO's
// tracking limits, and some of a moved window always stays on the screen.
//
// An icon moves as its drag cursor (WM_QUERYDRAGICON, else its class icon)
// instead of an outline.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

namespace user {

enum class TrackEnd {
    Cancelled,   // Escape, or the window or the capture went away
    Unchanged,   // ended where it started
    Changed,     // the window moved or changed size
    IconClicked, // a press on an icon let go without moving: its menu opens
};

TrackEnd trackMoveOrSize(HWND hwnd, WPARAM command);

// The cursor over a sizing border (a hit-test code from HTLEFT to
// HTBOTTOMRIGHT, or HTGROWBOX); 0 for any other code.
HCURSOR sizingCursor(INT hit);

} // namespace user
