// The mouse in an edit: a click places the caret (Shift+click extends the
// selection), a drag selects, a double click selects a word. While the
// mouse holds a selection outside the formatting rectangle, a system timer
// scrolls the text toward it a line or a character at a time, so that the
// selection grows while the mouse stands still.
#include "platform/os/user/controls/edit/EditActions.h"
#include "platform/os/user/controls/edit/EditWords.h"
#include "platform/os/user/timer/Timers.h"
#include "platform/os/windows.h"

#include <algorithm>

namespace user {

namespace {

constexpr UINT kAutoScrollInterval = 100;

bool outside(const EditControl& e, POINT p) {
    return p.x < e.format.left || p.x >= e.format.right || p.y < e.format.top || p.y >= e.format.bottom;
}

// The point moved into the formatting rectangle.
POINT inside(const EditControl& e, POINT p) {
    return POINT{std::clamp<INT>(p.x, e.format.left, INT(std::max<INT>(e.format.left, INT(e.format.right - 1)))),
                 std::clamp<INT>(p.y, e.format.top, INT(std::max<INT>(e.format.top, INT(e.format.bottom - 1))))};
}

void extendTo(HWND hwnd, EditControl& e, POINT p) {
    bool atLineEnd = false;
    const UINT index = e.indexAt(inside(e, p), atLineEnd);
    moveCaret(hwnd, index, true, atLineEnd);
}

void autoScroll(HWND hwnd, UINT, UINT, DWORD) {
    EditControl* e = editOf(hwnd);
    if (!e || !e->tracking || GetCapture() != hwnd) {
        endEditMouse(hwnd);
        return;
    }
    e->followBuffer();
    const POINT p = e->trackPoint;
    int32_t line = int32_t(e->topLine);
    int32_t offset = e->xOffset;
    if (p.y < e->format.top)
        --line;
    else if (p.y >= e->format.bottom)
        ++line;
    if (p.x < e->format.left)
        offset -= e->metrics.aveCharWidth;
    else if (p.x >= e->format.right)
        offset += e->metrics.aveCharWidth;
    if (!e->multiLine())
        line = 0;
    e->scrollTo(line, offset);
    extendTo(hwnd, *e, p);
}

} // namespace

void editMouseDown(HWND hwnd, POINT point, WPARAM keys, bool doubleClick) {
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    // Taking the focus reaches the program, which may have destroyed the
    // edit or moved the focus on.
    EditControl* e = editOf(hwnd);
    if (!e || GetFocus() != hwnd)
        return;
    e->followBuffer();
    bool atLineEnd = false;
    const UINT index = e->indexAt(inside(*e, point), atLineEnd);
    if (doubleClick) {
        UINT from = index, to = index;
        wordAround(e->text(), index, from, to);
        selectRange(hwnd, from, to, true);
        return;
    }
    moveCaret(hwnd, index, (keys & MK_SHIFT) != 0, atLineEnd);
    if (!(e = editOf(hwnd)))
        return;
    SetCapture(hwnd);
    e->tracking = true;
    e->trackPoint = point;
}

void editMouseMove(HWND hwnd, POINT point) {
    EditControl* e = editOf(hwnd);
    if (!e || !e->tracking)
        return;
    // Another window took the mouse: the drag is over.
    if (GetCapture() != hwnd) {
        endEditMouse(hwnd);
        return;
    }
    e->trackPoint = point;
    extendTo(hwnd, *e, point);
    if (!(e = editOf(hwnd)))
        return;
    // A timer already running keeps its beat while the mouse moves on.
    if (outside(*e, point)) {
        if (!systemTimerProcedure(hwnd, kEditAutoScrollTimer))
            setSystemTimer(hwnd, kEditAutoScrollTimer, kAutoScrollInterval, autoScroll);
    } else
        killSystemTimer(hwnd, kEditAutoScrollTimer);
}

void endEditMouse(HWND hwnd) {
    killSystemTimer(hwnd, kEditAutoScrollTimer);
    EditControl* e = editOf(hwnd);
    if (!e || !e->tracking)
        return;
    e->tracking = false;
    if (GetCapture() == hwnd)
        ReleaseCapture();
}

} // namespace user
