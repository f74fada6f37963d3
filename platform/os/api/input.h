// Input: mouse capture, the keys and their state, focus and activation,
// and the mouse cursor. The virtual keys (VK_*) come with it.
#pragma once

#include "platform/host/VirtualKeys.h"
#include "platform/os/types.h"

HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();
INT GetKeyState(INT vkey);
INT GetAsyncKeyState(INT vkey);
void GetKeyboardState(BYTE* lpbKeyState);
void SetKeyboardState(BYTE* lpbKeyState);
UINT GetDoubleClickTime();
void SetDoubleClickTime(UINT uInterval);

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();

// Cursors.
HCURSOR SetCursor(HCURSOR hcur);
HCURSOR GetCursor();
INT ShowCursor(BOOL fShow);
void GetCursorPos(POINT* lppt);
void SetCursorPos(INT x, INT y);
