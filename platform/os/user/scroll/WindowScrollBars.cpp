#include "platform/os/user/scroll/WindowScrollBars.h"

#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/scroll/ScrollBar.h"
#include "platform/os/user/scroll/ScrollBarTracker.h"
#include "platform/os/windows.h"

namespace user {

void paintWindowScrollBars(HWND hwnd, HDC dc, const FrameLayout& f) {
    const RECT& vertical = f.verticalScroll;
    const RECT& horizontal = f.horizontalScroll;
    if (!IsRectEmpty(&vertical))
        ScrollBar(hwnd, SB_VERT).paint(dc);
    if (!IsRectEmpty(&horizontal))
        ScrollBar(hwnd, SB_HORZ).paint(dc);
    if (IsRectEmpty(&vertical) || IsRectEmpty(&horizontal))
        return;
    // The corner under the vertical bar and beside the horizontal one, with
    // the lines of both bars carried on round it.
    const RECT corner{vertical.left, horizontal.top, vertical.right, horizontal.bottom};
    LookPainter look(dc);
    look.fill(corner, COLOR_BTNFACE);
    look.horizontalLine(corner.left, corner.right, corner.top, COLOR_WINDOWFRAME);
    look.verticalLine(corner.left, corner.top, corner.bottom, COLOR_WINDOWFRAME);
}

void trackWindowScrollBar(HWND hwnd, INT bar, POINT screen) {
    const ScrollBar scrollBar(hwnd, bar);
    trackScrollBar(scrollBar, scrollBar.fromScreen(screen));
}

} // namespace user
