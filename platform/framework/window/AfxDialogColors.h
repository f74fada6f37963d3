// The application's dialog colours (CWinApp::SetDialogBkColor) on the
// dialogs and message boxes that have no framework object. AfxDialogCtlColor
// (window/CWnd.h) answers the colours themselves.
#pragma once

#include "platform/os/windows.h"

// TRUE for a window of the system's dialog class.
bool afxIsDialogClass(HWND hWnd);

// Subclasses the dialog so that its WM_CTLCOLOR answers the application's
// colours until the window is destroyed.
void afxColorDialogWithoutObject(HWND hWnd);
