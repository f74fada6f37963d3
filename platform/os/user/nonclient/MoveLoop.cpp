// Moving a window with the mouse or the keyboard (SC_MOVE).
//
// An outline of the window follows the mouse (or the arrow keys, eight
// pixels a press) drawn by inverting the screen, and the window moves when
// the button is released or Enter is pressed; Escape puts everything back.
// A minimised window shows its drag icon (WM_QUERYDRAGICON, else its class
// icon) as the cursor instead of an outline, and moves as an icon.
#include "platform/os/api/gdi.h"
#include "platform/os/user/input/Input.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

#include <algorithm>

namespace user {

namespace {
// Runs a modal move: moveWindowInteractively sets up a MoveState, takes the capture and pumps
// messages itself until the move is accepted, cancelled or cut short. While it runs, the real
// window stays put and only s.current changes, through moveOutlineTo, with showOutline drawing and
// removing the frame on a whole screen DC. The window is moved once, after the loop, by the
// distance between s.start and s.current.
constexpr int keyStep = 8;

// Inverting the same pixels twice restores them, so one call draws and the next erases. The side
// bars leave out the corners, which the top and bottom bars have already inverted: for a 100 by 60
// rectangle and width 4 they are 52 high and start 4 down.
void invertOutline(HDC dc, const RECT& r, int width) {
    int w = r.right - r.left, h = r.bottom - r.top;
    PatBlt(dc, r.left, r.top, w, width, DSTINVERT);
    PatBlt(dc, r.left, r.bottom - width, w, width, DSTINVERT);
    PatBlt(dc, r.left, r.top + width, width, h - 2 * width, DSTINVERT);
    PatBlt(dc, r.right - width, r.top + width, width, h - 2 * width, DSTINVERT);
}

struct MoveState {
    HWND hwnd;
    RECT start;   // screen
    RECT current; // screen
    bool iconic;
    bool outlineShown = false;
    HDC dc = 0;
    int width;
};

// The flag keeps the inversions paired. s.current must not change while the outline is shown,
// since hiding it inverts exactly that rectangle again.
void showOutline(MoveState& s, bool show) {
    if (s.iconic || s.outlineShown == show)
        return;
    invertOutline(s.dc, s.current, s.width);
    s.outlineShown = show;
}

void moveOutlineTo(MoveState& s, int left, int top) {
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    int w = s.start.right - s.start.left, h = s.start.bottom - s.start.top;
    // Some of the caption always stays on the screen.
    left = std::clamp(left, 8 - w, sw - 8);
    // With a 200 pixel wide window on a 640 pixel screen, left stays within -192 to 632. The top
    // edge never goes above the screen.
    top = std::clamp(top, 0, sh - 8);
    bool visible = s.outlineShown;
    showOutline(s, false);
    s.current = RECT{INT(left), INT(top), INT(left + w), INT(top + h)};
    // A window's outline is shown even if it was hidden before, which is how the first mouse
    // motion brings it up.
    if (visible || !s.iconic)
        showOutline(s, true);
}

HCURSOR dragCursorOf(HWND hwnd) {
    HCURSOR cursor = HCURSOR(SendMessage(hwnd, WM_QUERYDRAGICON, 0, 0));
    if (!cursor)
        if (Window* w = windowOf(hwnd); w && w->windowClass)
            cursor = w->windowClass->icon;
    return cursor;
}
} // namespace

void moveWindowInteractively(HWND hwnd, bool fromKeyboard) {
    Window* w = windowOf(hwnd);
    if (!w || w->isMaximized())
        return;
    MoveState s{hwnd, {}, {}, w->isMinimized(), false, 0, GetSystemMetrics(SM_CXFRAME)};
    s.start = s.current = toRect(windowRectOnScreen(w));
    POINT anchor = cursorPosition();
    if (fromKeyboard) {
        // The cursor goes to the middle of the caption, or of the icon.
        RECT caption = captionRect(hwnd);
        // captionRect is relative to the window, so the window's screen position is added.
        POINT centre{INT(s.start.left + (caption.left + caption.right) / 2),
                     INT(s.start.top + (caption.top + caption.bottom) / 2)};
        if (s.iconic)
            centre = POINT{INT((s.start.left + s.start.right) / 2), INT((s.start.top + s.start.bottom) / 2)};
        setCursorPosition(centre);
        // Motion is measured from the new cursor position, so the jump itself does not count as a
        // move.
        anchor = centre;
    }
    HCURSOR oldCursor = 0;
    if (s.iconic)
        oldCursor = SetCursor(dragCursorOf(hwnd));
    // WM_QUERYDRAGICON ran the program's code, which may have destroyed the window.
    if (!alive(hwnd))
        return;
    s.dc = openWholeScreenDC();
    if (fromKeyboard)
        showOutline(s, true);
    SetCapture(hwnd);

    bool done = false, accepted = false, moved = false;
    MSG msg{};
    while (!done) {
        // Zero means WM_QUIT was taken from the queue; it is posted again so that the outer
        // message loop ends too.
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(INT(msg.wParam));
            break;
        }
        // A dispatched message can destroy the window or take the capture away. accepted is still
        // false then, so nothing moves.
        if (!alive(hwnd) || GetCapture() != hwnd)
            break;
        if (CallMsgFilter(&msg, MSGF_MOVE))
            continue;
        switch (msg.message) {
        case WM_MOUSEMOVE: {
            int dx = msg.pt.x - anchor.x, dy = msg.pt.y - anchor.y;
            if (dx || dy) {
                moved = true;
                // Each step is relative to the previous mouse position, not to where the move
                // began.
                anchor = msg.pt;
                moveOutlineTo(s, s.current.left + dx, s.current.top + dy);
            }
            break;
        }
        case WM_LBUTTONUP:
        case WM_LBUTTONDOWN:
            if (msg.message == WM_LBUTTONDOWN && !fromKeyboard)
                break;
            done = true;
            accepted = true;
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            switch (msg.wParam) {
            case VK_RETURN:
                done = accepted = true;
                break;
            case VK_ESCAPE:
                done = true;
                break;
            case VK_LEFT:
            case VK_RIGHT:
            case VK_UP:
            case VK_DOWN: {
                int dx = msg.wParam == VK_LEFT ? -keyStep : msg.wParam == VK_RIGHT ? keyStep : 0;
                int dy = msg.wParam == VK_UP ? -keyStep : msg.wParam == VK_DOWN ? keyStep : 0;
                moved = true;
                moveOutlineTo(s, s.current.left + dx, s.current.top + dy);
                break;
            }
            default:
                break;
            }
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_SYSCHAR:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            break;
        default:
            DispatchMessage(&msg);
            break;
        }
    }
    // Every way out of the loop comes through here, and the outline has to go while its DC is
    // still open.
    showOutline(s, false);
    ReleaseDC(0, s.dc);
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (s.iconic && alive(hwnd))
        SetCursor(oldCursor);
    // The window is looked up again because messages handled in the loop may have destroyed it.
    Window* again = windowOf(hwnd);
    if (!again || !accepted || !moved)
        return;
    int dx = s.current.left - s.start.left, dy = s.current.top - s.start.top;
    if (!dx && !dy)
        return;
    // windowRect need not be in screen coordinates, so only the distance moved is added: a left of
    // 10 with an outline dragged from 110 to 130 becomes 30.
    RECT r = again->windowRect;
    if (s.iconic) {
        again->iconPosition = POINT{INT(r.left + dx), INT(r.top + dy)};
        again->hasIconPosition = true;
    }
    SetWindowPos(hwnd, 0, INT(r.left + dx), INT(r.top + dy), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace user
