/*
 * Locates, paints and speaks for one scroll bar, either a control or a bar in a window's frame.
 * Nothing is cached: values, rectangle and layout are fetched anew from the window handle on each
 * call, so a bar whose window has gone yields empty results. The kind of bar decides the
 * coordinates, and rect, fromScreen and openDC must agree on them: client coordinates for a
 * control, whole-window ones for a frame bar. Painting takes its geometry from layout, which
 * combines the rectangle with the current values.
 */
#include "platform/os/user/scroll/ScrollBar.h"

#include "platform/os/api/gdi.h"
#include "platform/os/user/controls/ControlColors.h"
#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

namespace {

using Arrow = LookPainter::ArrowDirection;

void paintOutline(LookPainter& look, const ScrollBarLayout& l) {
    const RECT& r = l.bar;
    if (l.outline & kOutlineLeft)
        look.verticalLine(r.left, r.top, r.bottom, COLOR_WINDOWFRAME);
    if (l.outline & kOutlineTop)
        look.horizontalLine(r.left, r.right, r.top, COLOR_WINDOWFRAME);
    // Right and bottom are exclusive, so a bar from 0 to 16 has its last line at 15.
    if (l.outline & kOutlineRight)
        look.verticalLine(r.right - 1, r.top, r.bottom, COLOR_WINDOWFRAME);
    if (l.outline & kOutlineBottom)
        look.horizontalLine(r.left, r.right, r.bottom - 1, COLOR_WINDOWFRAME);
}

// The black line across the bar at a place along it.
void lineAcross(LookPainter& look, const ScrollBarLayout& l, int at) {
    look.fill(l.span(at, at + 1), COLOR_WINDOWFRAME);
}

int alongStart(const ScrollBarLayout& l, const RECT& r) { return l.vertical ? r.top : r.left; }
int alongEnd(const ScrollBarLayout& l, const RECT& r) { return l.vertical ? r.bottom : r.right; }

} // namespace

bool ScrollBar::isControl() const { return bar_ == SB_CTL; }

bool ScrollBar::vertical() const {
    if (isControl())
        return (GetWindowLong(hwnd_, GWL_STYLE) & SBS_VERT) != 0;
    return bar_ == SB_VERT;
}

// A frame bar counts as enabled even in a disabled window; only its disabledArrows can grey it.
bool ScrollBar::enabled() const { return !isControl() || IsWindowEnabled(hwnd_); }

RECT ScrollBar::rect() const {
    Window* w = windowOf(hwnd_);
    if (!w)
        return RECT{};
    if (isControl()) {
        RECT r{};
        GetClientRect(hwnd_, &r);
        return r;
    }
    // Only the window's size goes in, as the bar's place is wanted relative to the window and not
    // to the screen.
    FrameLayout f = frameLayout(w, w->windowRect.right - w->windowRect.left, w->windowRect.bottom - w->windowRect.top);
    return bar_ == SB_VERT ? f.verticalScroll : f.horizontalScroll;
}

ScrollBarLayout ScrollBar::layout() const {
    const ScrollBarValues* v = values();
    // A control draws its full outline; a frame bar draws only the left line if vertical, or the
    // top line if horizontal.
    const UINT outline = isControl() ? kOutlineAll : vertical() ? kOutlineLeft : kOutlineTop;
    return layoutScrollBar(v ? rect() : RECT{}, vertical(), outline, v ? *v : ScrollBarValues{}, enabled());
}

POINT ScrollBar::fromScreen(POINT screen) const {
    Window* w = windowOf(hwnd_);
    if (!w)
        return screen;
    // The origin has to match the DC from openDC. For a frame bar of a window at 100,50 the screen
    // point 130,75 becomes 30,25.
    gdi::IntRect origin = isControl() ? clientRectOnScreen(w) : windowRectOnScreen(w);
    return POINT{INT(screen.x - origin.left), INT(screen.y - origin.top)};
}

bool ScrollBar::arrowEnabled(ScrollBarPart arrow) const {
    const ScrollBarValues* v = values();
    if (!v || !enabled())
        return false;
    // The same bits serve a horizontal bar, where LineUp is the left arrow. Any part other than
    // LineUp is tested as the down arrow.
    const UINT bit = arrow == ScrollBarPart::LineUp ? ESB_DISABLE_UP : ESB_DISABLE_DOWN;
    return (v->disabledArrows & bit) == 0;
}

HDC ScrollBar::openDC() const { return isControl() ? GetDC(hwnd_) : GetWindowDC(hwnd_); }

void ScrollBar::paint(HDC dc) const {
    const RECT area = rect();
    if (IsRectEmpty(&area))
        return;
    // Asked first: the parent's answer may change the bar.
    HBRUSH trough = isControl() ? controlColorBrush(hwnd_, dc, CTLCOLOR_SCROLLBAR) : systemColorBrush(COLOR_SCROLLBAR);
    // Values and layout are read only after the brush is obtained, so that they show the bar as
    // the parent left it, or nullptr if the window has gone.
    const ScrollBarValues* v = values();
    if (!v)
        return;
    const ScrollBarLayout l = layout();
    LookPainter look(dc);
    paintOutline(look, l);
    look.scrollArrow(l.upArrow, l.vertical ? Arrow::Up : Arrow::Left, v->pressed == ScrollBarPart::LineUp,
                     arrowEnabled(ScrollBarPart::LineUp));
    look.scrollArrow(l.downArrow, l.vertical ? Arrow::Down : Arrow::Right, v->pressed == ScrollBarPart::LineDown,
                     arrowEnabled(ScrollBarPart::LineDown));
    // Each separating line lies just outside its arrow: with arrows at 0 to 16 and 84 to 100, the
    // lines are at 16 and 83.
    lineAcross(look, l, alongEnd(l, l.upArrow));
    lineAcross(look, l, alongStart(l, l.downArrow) - 1);
    // Without a thumb there are no page areas to tell apart, so the trough is filled in one piece.
    if (!l.hasThumb) {
        FillRect(dc, &l.trough, trough);
        return;
    }
    FillRect(dc, &l.pageUp, trough);
    FillRect(dc, &l.pageDown, trough);
    // A page area held down shows inverted.
    if (v->pressed == ScrollBarPart::PageUp)
        InvertRect(dc, &l.pageUp);
    if (v->pressed == ScrollBarPart::PageDown)
        InvertRect(dc, &l.pageDown);
    lineAcross(look, l, alongStart(l, l.thumb) - 1);
    lineAcross(look, l, alongEnd(l, l.thumb));
    look.scrollThumb(l.thumb);
    // A control with the focus shows it on its thumb, inside the bevel.
    if (isControl() && GetFocus() == hwnd_) {
        // A thumb of 0,20,16,36 gives a focus frame of 2,22,13,33. A thumb less than 6 pixels wide
        // or high leaves no room, and the frame is left out.
        RECT inside{INT(l.thumb.left + 2), INT(l.thumb.top + 2), INT(l.thumb.right - 3), INT(l.thumb.bottom - 3)};
        if (inside.right > inside.left && inside.bottom > inside.top)
            look.focusFrame(inside);
    }
}

void ScrollBar::redraw() const {
    Window* w = windowOf(hwnd_);
    if (!w || !isReallyVisible(w) || w->isMinimized())
        return;
    HDC dc = openDC();
    if (!dc)
        return;
    paint(dc);
    ReleaseDC(hwnd_, dc);
}

void ScrollBar::notify(WORD request, INT pos) const {
    // A control without a parent has nobody to tell, so nothing is sent.
    HWND owner = isControl() ? GetParent(hwnd_) : hwnd_;
    if (!owner)
        return;
    // The position is cut to 16 bits: 70000 arrives as 4464. The owner handles the message before
    // this returns and may change the bar or destroy the window, so a values pointer fetched
    // earlier must not be relied on afterwards.
    SendMessage(owner, vertical() ? WM_VSCROLL : WM_HSCROLL, request,
                MAKELPARAM(WORD(pos), isControl() ? hwnd_ : HWND(0)));
}

} // namespace user
