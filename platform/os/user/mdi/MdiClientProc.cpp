// The MDI client's window procedure: its WM_MDI messages, its children's
// comings and goings, and its own default handling (the workspace colour
// of its class, the titles of its icons). A program may subclass it; what
// the subclass passes on reaches this procedure unchanged.
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/windows.h"

#include "platform/os/user/window/Window.h"

#include <algorithm>

namespace user {

namespace {

// Reads the Window menu and first child id from the CLIENTCREATESTRUCT passed as lpCreateParams.
// Without that struct or the window's state it returns -1, which makes CreateWindow fail.
LRESULT create(HWND client, LPARAM lParam) {
    auto* cs = pointerFromParam<CREATESTRUCT>(lParam);
    auto* ccs = cs ? static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams) : nullptr;
    MdiClientState* s = windowState<MdiClientState>(client);
    if (!ccs || !s)
        return -1;
    // GetMenuItemCount answers -1 for a handle that is no menu, so a bad handle is kept as 0,
    // while an empty menu (count 0) is accepted.
    s->windowMenu = GetMenuItemCount(ccs->hWindowMenu) >= 0 ? ccs->hWindowMenu : HMENU(0);
    s->firstChildId = ccs->idFirstChild;
    return 0;
}

void size(HWND client) {
    MdiClientState* s = mdiClientState(client);
    if (!s)
        return;
    RECT area{};
    GetClientRect(client, &area);
    // The old height is taken before it is overwritten, because followMdiClientSize moves the
    // icons by the difference: from 400 to 460 they go down 60. At the first WM_SIZE it is 0 and
    // no icon moves.
    int oldHeight = s->height;
    s->height = area.bottom;
    followMdiClientSize(client, oldHeight);
}

// The title of each icon below it, centred, kept inside the client.
void drawIconTitles(HWND client, HDC dc) {
    RECT area{};
    GetClientRect(client, &area);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    for (HWND child : listedChildren(client)) {
        Window* w = windowOf(child);
        if (!w || !w->isMinimized() || !w->isVisibleFlag() || w->text.empty())
            continue;
        INT width = INT(LOWORD(GetTextExtent(dc, w->text.c_str(), INT(w->text.size()))));
        int center = (w->windowRect.left + w->windowRect.right) / 2;
        // In a client 300 wide, a title 60 wide centred at 290 starts at 240 instead of 260;
        // centred at 20 it starts at 0 instead of -10. The outer max makes a title wider than the
        // client start at its left edge.
        int left = std::max<int>(0, std::min<int>(center - width / 2, area.right - width));
        RECT r{INT(left), INT(w->windowRect.bottom + 2), INT(left + width), INT(w->windowRect.bottom + 18)};
        DrawText(dc, w->text.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

void paint(HWND client) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(client, &ps);
    // BeginPaint can send WM_ERASEBKGND, and a handler may destroy the client there, so the window
    // is checked again before drawing.
    if (dc && IsWindow(client))
        drawIconTitles(client, dc);
    EndPaint(client, &ps);
}

// Turns a message's wParam into a listed child, or 0 for any other handle, which the callers then
// ignore.
HWND childOf(HWND client, WPARAM wParam) {
    HWND child = HWND(wParam);
    return isListedChild(client, child) ? child : HWND(0);
}

} // namespace

MdiClientState* mdiClientState(HWND client) { return findWindowState<MdiClientState>(client); }

HWND mdiFrameOf(HWND client) { return GetParent(client); }

LRESULT mdiClientWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCCREATE:
        // Its children must never be painted over by its background.
        if (Window* w = windowOf(hwnd))
            w->style |= WS_CLIPCHILDREN;
        // The state has to exist before WM_CREATE, where create() fills it in. The break lets
        // DefWindowProc still handle WM_NCCREATE.
        newWindowState<MdiClientState>(hwnd);
        break;
    case WM_CREATE:
        return create(hwnd, lParam);
    case WM_MDICREATE:
        return LRESULT(createMdiChild(hwnd, pointerFromParam<const MDICREATESTRUCT>(lParam)));
    case WM_MDIDESTROY:
        destroyMdiChild(hwnd, HWND(wParam));
        return 0;
    case WM_MDIACTIVATE:
        if (HWND child = childOf(hwnd, wParam))
            activateMdiChild(hwnd, child);
        return 0;
    case WM_MDIGETACTIVE: {
        MdiClientState* s = mdiClientState(hwnd);
        // The low word of the answer is the active child, the high word 1 while it is maximised. A
        // handle whose window is gone counts as no active child.
        HWND active = s && IsWindow(s->active) ? s->active : HWND(0);
        return MAKELRESULT(active, active && IsZoomed(active) ? 1 : 0);
    }
    case WM_MDINEXT:
        // A wParam of 0 starts from the active child; a nonzero lParam goes to the previous one.
        activateNextMdiChild(hwnd, HWND(wParam), lParam != 0);
        return 0;
    case WM_MDIMAXIMIZE:
        if (HWND child = childOf(hwnd, wParam)) {
            activateMdiChild(hwnd, child);
            // Activation sends messages whose handlers may destroy the child, and it has already
            // maximised the child if the one before was maximised.
            if (IsWindow(child) && !IsZoomed(child))
                ShowWindow(child, SW_SHOWMAXIMIZED);
        }
        return 0;
    case WM_MDIRESTORE:
        if (HWND child = childOf(hwnd, wParam); child && (IsZoomed(child) || IsIconic(child)))
            ShowWindow(child, SW_RESTORE);
        return 0;
    case WM_MDICASCADE:
        return cascadeMdiChildren(hwnd, wParam);
    case WM_MDITILE:
        return tileMdiChildren(hwnd, wParam);
    case WM_MDIICONARRANGE:
        arrangeMdiIcons(hwnd);
        return 0;
    case WM_MDISETMENU:
        return setMdiMenu(hwnd, wParam, lParam);
    case WM_PARENTNOTIFY:
        // The low word of wParam is the event and that of lParam the child's handle; other events
        // are ignored.
        if (LOWORD(wParam) == WM_DESTROY)
            mdiChildLeaving(hwnd, HWND(LOWORD(lParam)));
        return 0;
    case WM_DESTROY:
        // The frame's menus outlive the client: they get back what it put in.
        if (MdiClientState* s = mdiClientState(hwnd)) {
            // Both calls read the state, so they run while the window still has it.
            takeMaximizedButtonsAway(*s);
            takeWindowMenuListAway(*s);
        }
        return 0;
    case WM_SETFOCUS:
        // The client passes the focus on to its active child and keeps it only when there is none.
        if (MdiClientState* s = mdiClientState(hwnd); s && IsWindow(s->active))
            SetFocus(s->active);
        return 0;
    case WM_SIZE:
        size(hwnd);
        return 0;
    case WM_PAINT:
        paint(hwnd);
        return 0;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace user
