// Window states: normal, minimised (an icon at the bottom of the parent's
// client area, in slots from left to right) and maximised.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/window.h"
#include "platform/os/types.h"

namespace user {

struct Window;

// The platform's defaults before WM_GETMINMAXINFO: the maximised window
// fills its parent's client area with its frame outside it.
MINMAXINFO defaultMinMaxInfo(const Window* window);
// The rectangle of a minimised window (parent coordinates), choosing a free
// icon slot when it has none.
RECT iconRectFor(Window* window);

} // namespace user
