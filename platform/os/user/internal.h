// The window manager's seams for the platform's main, the other layers and
// the tests.
#pragma once

#include "platform/os/private.h"

// For the layers built on the window manager (the common dialogs): the
// dialog templates the platform writes itself, and state kept on a window.
#include "platform/os/user/dialog/DialogTemplateWriter.h"
#include "platform/os/user/window/Window.h"

namespace user {

// Creates the window manager's state (startup/UserState.h): registers the
// system's classes, makes the desktop window and makes the window manager
// the host's desktop. shutdown() destroys every remaining window and then
// the state, so that startup() may run again; startup() first ends a state
// that was not shut down.
void startup();
void shutdown();

// The next n SetTimer calls fail, as when the system has no timer left (0
// clears); for the tests.
void failNextTimers(int n);

} // namespace user
