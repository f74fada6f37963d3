// Reading a window's whole text into a string.
#pragma once

#include "platform/framework/string/CString.h"
#include "platform/os/windows.h"

// The text of the window, all of it: at most 0x7FFF characters, the most a
// window reports as its length.
CString AfxGetWindowText(HWND hWnd);
