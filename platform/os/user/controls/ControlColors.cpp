/*
 * Finds a control's background brush by sending WM_CTLCOLOR to its parent, or to DefWindowProc
 * when it has none, with the control in the low word of lParam and the kind in the high word.
 */
#include "platform/os/user/controls/ControlColors.h"

#include "platform/os/api/gdi.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/windows.h"

namespace user {

HBRUSH defaultControlColor(HDC dc, INT kind) {
    if (kind == CTLCOLOR_SCROLLBAR) {
        SetBkColor(dc, RGB(255, 255, 255));
        SetTextColor(dc, RGB(0, 0, 0));
        return systemColorBrush(COLOR_SCROLLBAR);
    }
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return systemColorBrush(COLOR_WINDOW);
}

HBRUSH controlColorBrush(HWND control, HDC dc, INT kind) {
    HWND parent = GetParent(control);
    HBRUSH brush = 0;
    if (parent)
        brush = HBRUSH(SendMessage(parent, WM_CTLCOLOR, dc, MAKELPARAM(control, kind)));
    else
        brush = HBRUSH(DefWindowProc(control, WM_CTLCOLOR, dc, MAKELPARAM(control, kind)));
    // A zero answer falls back on the default, which also sets both DC colours to suit its brush.
    if (!brush)
        brush = defaultControlColor(dc, kind);
    return brush;
}

} // namespace user
