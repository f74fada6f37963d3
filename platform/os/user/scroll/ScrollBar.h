// One scroll bar as the window manager draws and drives it: a window's own
// horizontal or vertical bar in its non-client area, or a scroll-bar
// control filling its client area. Its values live on the window
// (ScrollBarState.h); this says where it is, paints it and tells its owner.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"
#include "platform/os/user/scroll/ScrollBarLayout.h"
#include "platform/os/user/scroll/ScrollBarState.h"

namespace user {

class ScrollBar {
public:
    // SB_HORZ or SB_VERT of hwnd, or SB_CTL for the control hwnd.
    ScrollBar(HWND hwnd, INT bar) : hwnd_(hwnd), bar_(bar) {}

    HWND window() const { return hwnd_; }
    INT bar() const { return bar_; }
    bool isControl() const;
    bool vertical() const;
    // nullptr once the window is gone.
    ScrollBarValues* values() const { return scrollBarValues(hwnd_, bar_); }

    // The bar's rectangle in the coordinates of its DC (the control's client
    // area, the window's whole rectangle for its own bars); empty while the
    // bar is not shown.
    RECT rect() const;
    ScrollBarLayout layout() const;
    POINT fromScreen(POINT screen) const;
    // A disabled control shows no thumb and grey arrows, and so does a bar
    // whose arrows are both disabled; one disabled arrow is grey alone.
    bool arrowEnabled(ScrollBarPart arrow) const;

    // The DC the bar is drawn in: the control's, or the window DC.
    HDC openDC() const;
    void paint(HDC dc) const;
    // Paints the bar at once over what it showed, so nothing flickers;
    // nothing while it cannot be seen.
    void redraw() const;

    // WM_VSCROLL or WM_HSCROLL with the request and, for SB_THUMBTRACK and
    // SB_THUMBPOSITION, the position in the low word; the high word holds
    // the control's handle. A control tells its parent, a window's own bar
    // the window itself.
    void notify(WORD request, INT pos = 0) const;

private:
    bool enabled() const;

    HWND hwnd_;
    INT bar_;
};

} // namespace user
