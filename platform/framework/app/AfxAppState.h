// The framework's per-run application state that is not a member of the
// application object: the dialog colours and the new handler it replaced.
#pragma once

#include "platform/os/types.h"

#include <new>

struct AfxAppState {
    // Set by CWinApp::SetDialogBkColor; 0 while the program keeps the system's colours.
    HBRUSH hDlgBkBrush = 0;
    COLORREF clrDlgBk = 0;
    COLORREF clrDlgText = 0;

    std::new_handler previousNewHandler = nullptr;
    bool newHandlerInstalled = false;

    // The number of framework-object allocations that are still to fail (a test hook).
    int failObjectAllocations = 0;
};

AfxAppState& afxAppState();
