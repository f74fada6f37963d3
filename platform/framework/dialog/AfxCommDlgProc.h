// The hook the framework gives the common dialogs.
#pragma once

#include "platform/os/windows.h"

// The dialog object's OnInitDialog at WM_INITDIALOG, once the common
// dialog has filled its controls; nothing else, so the common dialog keeps
// its own handling of every other message.
UINT AfxCommDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
