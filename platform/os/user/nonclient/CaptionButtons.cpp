// A press on a minimise or maximise box: the box shows pressed while the
// mouse is over it, and the command happens only when the button is
// released there.
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/windows.h"

#include "platform/os/user/window/Window.h"

namespace user {

bool trackCaptionButton(Window* window, INT hit) {
    HWND hwnd = window->handle;
    CaptionButton button = hit == HTMINBUTTON ? CaptionButton::Minimize : CaptionButton::Maximize;
    auto draw = [&](bool pressed) {
        Window* w = windowOf(hwnd);
        if (!w)
            return;
        HDC dc = GetWindowDC(hwnd);
        paintCaptionButton(w, dc, button, pressed);
        ReleaseDC(hwnd, dc);
    };
    bool pressed = true;
    draw(true);
    SetCapture(hwnd);
    bool released = false;
    MSG msg{};
    while (!released) {
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(INT(msg.wParam));
            break;
        }
        if (!alive(hwnd) || GetCapture() != hwnd)
            break;
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            POINT screen = msg.pt;
            Window* w = windowOf(hwnd);
            bool over = w && defaultHitTest(w, screen) == hit;
            if (over != pressed) {
                pressed = over;
                draw(pressed);
            }
            if (msg.message == WM_LBUTTONUP)
                released = true;
            continue;
        }
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)
            continue;
        DispatchMessage(&msg);
    }
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (pressed)
        draw(false);
    return released && pressed;
}

} // namespace user
