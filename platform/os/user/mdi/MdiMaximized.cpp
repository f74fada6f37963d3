// A maximised child: its client area covers the client's, with its caption
// and frame outside the client where nobody sees them; its system-menu box
// becomes the first item of the frame's menu bar (the child's system menu
// as a popup) and its restore button the last, at the bar's right end; and
// the frame's caption reads "Frame - [Child]". The frame's own title is
// kept apart meanwhile, so that the program may change it and the child's
// part stays.
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/windows.h"

#include "platform/os/user/look/LookPainter.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/SystemMenu.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/window/Window.h"

#include <algorithm>

namespace user {

namespace {

std::string textOf(HWND hwnd) {
    Window* w = windowOf(hwnd);
    return w ? w->text : std::string();
}

// The frame's caption, set without passing through its procedure: this is
// the window manager's joining, not a new title of the program's.
void showFrameText(HWND frame, const std::string& text) {
    if (textOf(frame) != text)
        DefWindowProc(frame, WM_SETTEXT, 0, paramFromPointer(text.c_str()));
}

void showJoinedTitle(HWND frame, const MdiClientState& s) {
    std::string child = "[" + textOf(s.maximized) + "]";
    showFrameText(frame, s.frameTitle.empty() ? child : s.frameTitle + " - " + child);
}

enum class Box { SystemMenu, Restore };

// A box of the bar's height, drawn as the caption draws it.
HBITMAP drawBox(Box box) {
    INT cx = INT(GetSystemMetrics(SM_CXSIZE)), cy = INT(GetSystemMetrics(SM_CYMENU) - 1);
    HDC screen = GetDC(0);
    if (!screen)
        return 0;
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(screen, cx, cy) : HBITMAP(0);
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        LookPainter look(memory);
        RECT r{0, 0, cx, cy};
        look.fill(r, COLOR_MENU);
        if (box == Box::SystemMenu)
            look.systemMenuBox(r);
        else
            look.captionBox(r, LookPainter::CaptionGlyph::Restore, false);
        SelectObject(memory, old);
    }
    if (memory)
        DeleteDC(memory);
    ReleaseDC(0, screen);
    return bitmap;
}

int positionOfPopup(HMENU bar, HMENU popup) {
    INT count = GetMenuItemCount(bar);
    for (INT i = 0; i < count; ++i)
        if (GetSubMenu(bar, i) == popup)
            return i;
    return -1;
}

int positionOfRestoreButton(HMENU bar) {
    INT count = GetMenuItemCount(bar);
    for (INT i = INT(count - 1); i >= 0; --i)
        if (GetMenuItemID(bar, i) == SC_RESTORE && (GetMenuState(bar, UINT(i), MF_BYPOSITION) & MF_BITMAP))
            return i;
    return -1;
}

void putButtons(MdiClientState& s, HMENU bar) {
    HMENU popup = GetSystemMenu(s.maximized, FALSE);
    if (!bar || !menuFromHandle(bar) || !popup)
        return;
    if (!s.systemBoxBitmap)
        s.systemBoxBitmap = drawBox(Box::SystemMenu);
    if (!s.restoreBitmap)
        s.restoreBitmap = drawBox(Box::Restore);
    if (!InsertMenu(bar, 0, MF_BYPOSITION | MF_POPUP | MF_BITMAP, UINT(popup),
                    reinterpret_cast<LPCSTR>(uintptr_t(s.systemBoxBitmap))))
        return;
    AppendMenu(bar, MF_BITMAP | MF_HELP, SC_RESTORE, reinterpret_cast<LPCSTR>(uintptr_t(s.restoreBitmap)));
    s.buttonsBar = bar;
    s.buttonsPopup = popup;
}

} // namespace

void takeMaximizedButtonsAway(MdiClientState& s) {
    HMENU bar = s.buttonsBar;
    s.buttonsBar = 0;
    if (!bar || !menuFromHandle(bar))
        return;
    // Removed, not deleted: the bar does not own the child's system menu.
    if (int at = positionOfPopup(bar, s.buttonsPopup); at >= 0)
        RemoveMenu(bar, UINT(at), MF_BYPOSITION);
    if (int at = positionOfRestoreButton(bar); at >= 0)
        RemoveMenu(bar, UINT(at), MF_BYPOSITION);
    s.buttonsPopup = 0;
}

MdiClientState::~MdiClientState() {
    takeMaximizedButtonsAway(*this);
    takeWindowMenuListAway(*this);
    if (systemBoxBitmap)
        DeleteObject(systemBoxBitmap);
    if (restoreBitmap)
        DeleteObject(restoreBitmap);
}

void mdiChildMaximized(HWND child) {
    HWND client = mdiClientOfChild(child);
    MdiClientState* s = mdiClientState(client);
    if (!s)
        return;
    HWND frame = mdiFrameOf(client);
    if (s->maximized != child) {
        // Going from one maximised child to another keeps the frame's own title.
        if (!IsWindow(s->maximized))
            s->frameTitle = textOf(frame);
        takeMaximizedButtonsAway(*s);
        s->maximized = child;
        putButtons(*s, GetMenu(frame));
        DrawMenuBar(frame);
    }
    // In the bar the menu is the frame's to open, and whoever reads it
    // before (the program, the dump) sees the child as it is, as with a
    // top-level window's own menu.
    if (s->buttonsPopup)
        updateSystemMenuStates(child, s->buttonsPopup);
    showJoinedTitle(frame, *s);
}

void mdiChildNotMaximized(HWND child) {
    HWND client = GetParent(child);
    MdiClientState* s = mdiClientState(client);
    if (!s || s->maximized != child)
        return;
    HWND frame = mdiFrameOf(client);
    takeMaximizedButtonsAway(*s);
    s->maximized = 0;
    DrawMenuBar(frame);
    showFrameText(frame, s->frameTitle);
}

void moveMaximizedButtons(HWND client, HMENU newBar) {
    MdiClientState* s = mdiClientState(client);
    if (!s)
        return;
    takeMaximizedButtonsAway(*s);
    if (IsWindow(s->maximized) && newBar)
        putButtons(*s, newBar);
}

void setMdiFrameTitle(HWND frame, HWND client, LPCSTR title) {
    MdiClientState* s = mdiClientState(client);
    std::string text = title ? title : "";
    if (!s || !IsWindow(s->maximized) || mdiFrameOf(client) != frame) {
        DefWindowProc(frame, WM_SETTEXT, 0, paramFromPointer(text.c_str()));
        return;
    }
    s->frameTitle = text;
    showJoinedTitle(frame, *s);
}

void showJoinedFrameTitle(HWND client) {
    MdiClientState* s = mdiClientState(client);
    if (s && IsWindow(s->maximized))
        showJoinedTitle(mdiFrameOf(client), *s);
}

MINMAXINFO maximizedMdiChildInfo(HWND child, const MINMAXINFO& defaults) {
    MINMAXINFO info = defaults;
    Window* w = windowOf(child);
    if (!w || !w->parent)
        return info;
    RECT area{};
    GetClientRect(w->parent->handle, &area);
    int b = frameThickness(frameKindOf(w->style, w->exStyle, false));
    int caption = hasCaption(w->style) ? GetSystemMetrics(SM_CYCAPTION) : 0;
    info.ptMaxPosition = POINT{INT(-b), INT(-b - caption)};
    info.ptMaxSize = POINT{INT(area.right + 2 * b), INT(area.bottom + 2 * b + caption)};
    info.ptMaxTrackSize.x = INT(std::max<int>(info.ptMaxTrackSize.x, info.ptMaxSize.x));
    info.ptMaxTrackSize.y = INT(std::max<int>(info.ptMaxTrackSize.y, info.ptMaxSize.y));
    return info;
}

} // namespace user
