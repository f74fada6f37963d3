// The position, range and arrows of one scroll bar, kept on the window that
// owns it: a window's horizontal and vertical bars, or a scroll-bar control.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

namespace user {

// The parts of a bar, from its top (or left) end to its bottom (or right).
enum class ScrollBarPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarValues {
    INT minPos = 0;
    INT maxPos = 0;
    INT pos = 0;
    UINT disabledArrows = 0; // ESB_DISABLE_ bits
    // While the mouse holds the bar: the part shown pressed, and where the
    // dragged thumb is drawn (pixels along its travel) in place of pos.
    ScrollBarPart pressed = ScrollBarPart::None;
    bool draggingThumb = false;
    int draggedThumb = 0;
};

struct ScrollBarState {
    ScrollBarValues horizontal;
    ScrollBarValues vertical;
    ScrollBarValues control; // SB_CTL: the scroll-bar control's own
};

// The bar fnBar of hwnd (SB_CTL only for a scroll-bar control); nullptr for
// a window that is gone or an unknown bar. A window's own bars start with
// the range 0 to 100 when the window has them at their first use, 0 to 0
// otherwise; a control's with 0 to 0.
ScrollBarValues* scrollBarValues(HWND hwnd, INT fnBar);

} // namespace user
