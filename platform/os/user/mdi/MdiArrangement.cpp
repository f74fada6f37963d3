// Where the client puts its children: cascaded, tiled, as icons in a row
// along its bottom, and at the default place of a new child.
//
// Cascade and tile take the visible children that are not icons (without
// the disabled ones with MDITILE_SKIPDISABLED), restore a maximised one
// first, and use the client's area above the rows its icons take.
//
// Cascade: each window one caption and frame (the step) lower and further
// right than the one below it in the z-order, the active window in front
// at the largest offset; all of one size, so that the front one ends at the
// area's bottom right. When that size would fall below half the area, the
// cascade starts again at the top left after as many windows as fit.
//
// Tile: a grid that fills the area without gaps. MDITILE_HORIZONTAL makes
// floor(sqrt(n)) columns, each with n / columns windows one above the other,
// the last n % columns columns one window more; MDITILE_VERTICAL makes the
// same with rows and columns exchanged. The windows go in z-order, the
// active one first: down the first column (along the first row), then the
// next. Widths and heights are the area's divided by integers, so two
// neighbours share their edge.
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/windows.h"

#include "platform/os/user/window/Placement.h"
#include "platform/os/user/window/Window.h"

#include <algorithm>

namespace user {

namespace {

int cascadeStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME); }

int isqrt(int n) {
    int r = 0;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

std::vector<HWND> iconsOf(HWND client) {
    std::vector<HWND> icons;
    for (HWND h : listedChildren(client))
        if (IsIconic(h) && IsWindowVisible(h))
            icons.push_back(h);
    return icons;
}

// The client's area less the rows its icons take along the bottom.
RECT arrangeArea(HWND client) {
    RECT area{};
    GetClientRect(client, &area);
    int spacing = GetSystemMetrics(SM_CYICONSPACING);
    int rows = 0;
    for (HWND icon : iconsOf(client)) {
        Window* w = windowOf(icon);
        // An icon in the row n from the bottom has its top at bottom - (n+1) * spacing + 4.
        int fromBottom = area.bottom + 4 - w->windowRect.top;
        if (fromBottom > 0)
            rows = std::max(rows, (fromBottom + spacing - 1) / spacing);
    }
    area.bottom = INT(std::max<int>(area.top, area.bottom - rows * spacing));
    return area;
}

// The children to cascade or tile, topmost first; a maximised one is
// restored.
std::vector<HWND> windowsToArrange(HWND client, UINT flags) {
    std::vector<HWND> windows;
    for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!isListedChild(client, h) || !IsWindowVisible(h) || IsIconic(h))
            continue;
        if ((flags & MDITILE_SKIPDISABLED) && !IsWindowEnabled(h))
            continue;
        windows.push_back(h);
    }
    for (HWND h : windows)
        if (IsZoomed(h))
            ShowWindow(h, SW_RESTORE);
    return windows;
}

void place(HWND child, int x, int y, int cx, int cy) {
    if (IsWindow(child))
        SetWindowPos(child, 0, INT(x), INT(y), INT(std::max(cx, 0)), INT(std::max(cy, 0)),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

BOOL cascadeMdiChildren(HWND client, UINT flags) {
    std::vector<HWND> windows = windowsToArrange(client, flags);
    if (windows.empty())
        return FALSE;
    RECT area = arrangeArea(client);
    int width = area.right - area.left, height = area.bottom - area.top;
    int step = cascadeStep();
    int fit = 1 + std::min(width / 2 / step, height / 2 / step);
    int perCascade = std::min<int>(int(windows.size()), fit);
    int cx = width - (perCascade - 1) * step, cy = height - (perCascade - 1) * step;
    // The bottom window first, at the top left.
    int n = 0;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it, ++n) {
        int offset = (n % perCascade) * step;
        place(*it, area.left + offset, area.top + offset, cx, cy);
    }
    return TRUE;
}

BOOL tileMdiChildren(HWND client, UINT flags) {
    std::vector<HWND> windows = windowsToArrange(client, flags);
    if (windows.empty())
        return FALSE;
    RECT area = arrangeArea(client);
    int width = area.right - area.left, height = area.bottom - area.top;
    int n = int(windows.size());
    bool horizontal = (flags & MDITILE_HORIZONTAL) != 0;
    // Lines are the columns of a horizontal tile and the rows of a vertical one.
    int lines = std::max(1, isqrt(n));
    int across = horizontal ? width : height, along = horizontal ? height : width;
    size_t next = 0;
    for (int line = 0; line < lines; ++line) {
        int count = n / lines + (line >= lines - n % lines ? 1 : 0);
        int lineStart = across * line / lines, lineEnd = across * (line + 1) / lines;
        for (int k = 0; k < count && next < windows.size(); ++k, ++next) {
            int start = along * k / count, end = along * (k + 1) / count;
            if (horizontal)
                place(windows[next], area.left + lineStart, area.top + start, lineEnd - lineStart, end - start);
            else
                place(windows[next], area.left + start, area.top + lineStart, end - start, lineEnd - lineStart);
        }
    }
    return TRUE;
}

void arrangeMdiIcons(HWND client) {
    std::vector<HWND> icons = iconsOf(client);
    // In the order they stand now: the bottom row first, left to right.
    std::sort(icons.begin(), icons.end(), [](HWND a, HWND b) {
        const RECT &ra = windowOf(a)->windowRect, &rb = windowOf(b)->windowRect;
        return ra.top != rb.top ? ra.top > rb.top : ra.left < rb.left;
    });
    for (HWND icon : icons)
        windowOf(icon)->hasIconPosition = false;
    for (HWND icon : icons) {
        Window* w = windowOf(icon);
        if (!w)
            continue;
        RECT r = iconRectFor(w);
        SetWindowPos(icon, 0, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The titles below the icons are the client's to draw.
    InvalidateRect(client, nullptr, TRUE);
}

RECT defaultMdiChildRect(HWND client, const MDICREATESTRUCT& create) {
    RECT area{};
    GetClientRect(client, &area);
    int cx = create.cx, cy = create.cy;
    if (cx == CW_USEDEFAULT) {
        cx = area.right * 3 / 4;
        cy = area.bottom * 3 / 4;
    }
    int x = create.x, y = create.y;
    if (x == CW_USEDEFAULT) {
        MdiClientState* s = mdiClientState(client);
        int step = cascadeStep();
        int slot = s ? s->nextDefaultPlace : 0;
        // Down the cascade while the window fits, then from the top left again.
        if (slot > 0 && (slot * step + cx > area.right || slot * step + cy > area.bottom))
            slot = 0;
        x = y = slot * step;
        if (s)
            s->nextDefaultPlace = slot + 1;
    }
    return RECT{INT(x), INT(y), INT(x + cx), INT(y + cy)};
}

void followMdiClientSize(HWND client, int oldHeight) {
    MdiClientState* s = mdiClientState(client);
    if (!s)
        return;
    RECT area{};
    GetClientRect(client, &area);
    // Maximising again asks the child for its new maximised size.
    if (IsZoomed(s->maximized))
        ShowWindow(s->maximized, SW_SHOWMAXIMIZED);
    int dy = area.bottom - oldHeight;
    if (dy == 0 || oldHeight <= 0)
        return;
    for (HWND icon : iconsOf(client)) {
        Window* w = windowOf(icon);
        w->iconPosition.y = INT(w->iconPosition.y + dy);
        SetWindowPos(icon, 0, w->windowRect.left, INT(w->windowRect.top + dy), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

} // namespace user
