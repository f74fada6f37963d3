// The window classes of the system: the desktop, the dialog class, the
// controls and the popup menu. One row each in SystemClasses.cpp; startup
// registers them, the window dump asks them for extra lines and shutdown
// frees what they keep, all by walking that table. A new control is one new
// folder and one row there.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

#include <string>

namespace user {

struct SystemClass {
    const char* name;
    WNDPROC procedure;
    UINT style; // CS_*
    INT windowExtra;
    LPCSTR cursor; // a system cursor (IDC_ARROW ...)
    // Lines that the window dump adds below each window of the class, each
    // ending in '\n' and indented for depth (one more than the window's);
    // nullptr for none.
    std::string (*dump)(HWND hwnd, int depth);
    // Frees what the class keeps for all its windows, once the windows are
    // gone at shutdown; nullptr when it keeps nothing.
    void (*shutdown)();
    // The class background: a system colour index + 1, or 0 for none.
    HBRUSH background = 0;
};

// Registers every row; the window manager's startup.
void registerSystemClasses();
// Runs every row's shutdown; the window manager's shutdown, after the last
// window has gone.
void shutdownSystemClasses();

} // namespace user
