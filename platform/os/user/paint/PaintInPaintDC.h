// How the system's own controls and menus answer WM_PAINT: their drawing
// covers every pixel, so it runs inside one BeginPaint/EndPaint (and they
// answer WM_ERASEBKGND with 1, leaving the background alone).
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/paint.h"

namespace user {

inline LRESULT paintInPaintDC(HWND hwnd, void (*draw)(HWND, HDC)) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    draw(hwnd, dc);
    EndPaint(hwnd, &ps);
    return 0;
}

} // namespace user
