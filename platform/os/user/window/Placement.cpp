#include "platform/os/user/window/Placement.h"
#include "platform/os/windows.h"

#include "platform/os/gdi/internal.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"

#include <algorithm>

namespace user {

namespace {
int parentWidth(const Window* w) {
    return w->parent ? w->parent->clientRect.right - w->parent->clientRect.left : GetSystemMetrics(SM_CXSCREEN);
}

int parentHeight(const Window* w) {
    return w->parent ? w->parent->clientRect.bottom - w->parent->clientRect.top : GetSystemMetrics(SM_CYSCREEN);
}

// Slot n's icon position: left to right along the bottom, rows upward.
POINT slotPosition(const Window* w, int slot) {
    int sx = GetSystemMetrics(SM_CXICONSPACING), sy = GetSystemMetrics(SM_CYICONSPACING);
    int perRow = std::max(1, parentWidth(w) / sx);
    int row = slot / perRow, column = slot % perRow;
    int x = column * sx + (sx - GetSystemMetrics(SM_CXICON)) / 2;
    int y = parentHeight(w) - (row + 1) * sy + 4;
    return POINT{INT(x), INT(y)};
}

bool slotTaken(const Window* w, POINT p) {
    for (const Window* s : w->parent->children)
        if (s != w && s->isMinimized() && s->hasIconPosition && s->iconPosition.x == p.x && s->iconPosition.y == p.y)
            return true;
    return false;
}
} // namespace

MINMAXINFO defaultMinMaxInfo(const Window* w) {
    int b = frameThickness(frameKindOf(w->style, w->exStyle, false));
    int width = parentWidth(w), height = parentHeight(w);
    MINMAXINFO info{};
    info.ptMaxSize = POINT{INT(width + 2 * b), INT(height + 2 * b)};
    info.ptMaxPosition = POINT{INT(-b), INT(-b)};
    info.ptMinTrackSize = POINT{INT(GetSystemMetrics(SM_CXMINTRACK)), INT(GetSystemMetrics(SM_CYMINTRACK))};
    info.ptMaxTrackSize = POINT{INT(GetSystemMetrics(SM_CXSCREEN) + 2 * b), INT(GetSystemMetrics(SM_CYSCREEN) + 2 * b)};
    return info;
}

RECT iconRectFor(Window* w) {
    if (!w->hasIconPosition || slotTaken(w, w->iconPosition)) {
        for (int slot = 0; slot < 1000; ++slot) {
            POINT p = slotPosition(w, slot);
            if (!slotTaken(w, p)) {
                w->iconPosition = p;
                break;
            }
        }
        w->hasIconPosition = true;
    }
    POINT p = w->iconPosition;
    return RECT{p.x, p.y, INT(p.x + GetSystemMetrics(SM_CXICON)), INT(p.y + GetSystemMetrics(SM_CYICON))};
}

} // namespace user
