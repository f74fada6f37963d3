// The position, range and arrows of one scroll bar, kept on the window that
// owns it: a window's horizontal and vertical bars, or a scroll-bar control.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

namespace user {

struct ScrollBarValues {
    INT minPos = 0;
    INT maxPos = 0;
    INT pos = 0;
    UINT disabledArrows = 0; // ESB_DISABLE_ bits
};

struct ScrollBarState {
    ScrollBarValues horizontal;
    ScrollBarValues vertical;
    ScrollBarValues control; // SB_CTL: the scroll-bar control's own
};

// The bar fnBar of hwnd; nullptr for a window that is gone or an unknown bar.
ScrollBarValues* scrollBarValues(HWND hwnd, INT fnBar);

} // namespace user
