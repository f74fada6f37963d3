// The caret: the blinking mark of the place where typed text goes. There is
// one caret on the screen; the window that has the focus makes it when it
// gets the focus and destroys it when it loses it.
#pragma once

#include "platform/os/types.h"

// A new caret for the window, replacing the one there was, hidden until
// ShowCaret. With no bitmap it is a solid (with the bitmap (HBITMAP)1, a
// grey) block of width x height pixels, a width or height of 0 meaning the width
// or height of a window border; a bitmap gives its own size and is drawn
// inverting the screen where its pixels are set. The bitmap stays the
// program's.
void CreateCaret(HWND hwnd, HBITMAP hbmp, INT nWidth, INT nHeight);
void DestroyCaret();
// Hides and shows the caret of the window (0: whichever window has it);
// hides count, so each HideCaret needs its ShowCaret. A caret of another
// window stays as it is.
void HideCaret(HWND hwnd);
void ShowCaret(HWND hwnd);
// In the client coordinates of the caret's window.
void SetCaretPos(INT x, INT y);
void GetCaretPos(POINT* lppt);
// The time of one blink phase, in milliseconds.
void SetCaretBlinkTime(UINT uMSeconds);
UINT GetCaretBlinkTime();
