// The desktop window: it covers the screen, is the parent of every
// top-level window, paints the background in COLOR_BACKGROUND and draws the
// titles of minimised windows below their icons.
#include "platform/os/user/desktop/DesktopWindow.h"
#include "platform/os/windows.h"

#include "platform/os/api/gdi.h"
#include "platform/os/user/desktop/IconTitles.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/user/window/Window.h"

namespace user {

LRESULT desktopWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND: {
        RECT r{};
        GetClientRect(hwnd, &r);
        FillRect(HDC(wParam), &r, systemColorBrush(COLOR_BACKGROUND));
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc)
            drawIconTitles(dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_CLOSE:
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace user
