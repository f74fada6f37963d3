// The client's children: made by WM_MDICREATE, listed by id, and gone by
// WM_MDIDESTROY or by any DestroyWindow (the client hears WM_PARENTNOTIFY).
//
// A child is a WS_CHILD window of the client with the standard child frame
// (caption, system menu, minimise and maximise boxes, thick frame) unless
// the client has MDIS_ALLCHILDSTYLES. It is made hidden and plain, listed,
// then shown in its state (maximised when the active child is) and made
// active, unless it starts as an icon. Its system menu is the document
// window's: Close on Ctrl+F4 and Next on Ctrl+F6 in place of the task list.
#include "platform/os/user/mdi/MdiClient.h"
#include "platform/os/windows.h"

#include "platform/os/user/window/Window.h"

#include <algorithm>

namespace user {

namespace {

constexpr DWORD kChildFrame = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                              WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// What a child takes of its MDICREATESTRUCT's style with the standard frame.
constexpr DWORD kChildOwnStyles = WS_MINIMIZE | WS_MAXIMIZE | WS_HSCROLL | WS_VSCROLL;

DWORD childStyle(HWND client, DWORD requested) {
    DWORD style = (GetWindowLong(client, GWL_STYLE) & MDIS_ALLCHILDSTYLES)
                      ? requested | WS_CHILD
                      : kChildFrame | (requested & kChildOwnStyles);
    return style & ~DWORD(WS_POPUP | WS_VISIBLE);
}

// The document window's system menu, as the client's children show it.
void prepareSystemMenu(HWND child) {
    HMENU menu = GetSystemMenu(child, FALSE);
    if (!menu)
        return;
    ModifyMenu(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, "&Close\tCtrl+F4");
    ModifyMenu(menu, SC_TASKLIST, MF_BYCOMMAND | MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
}

// Gives each listed child the id of its place.
void renumber(MdiClientState& s) {
    for (size_t i = 0; i < s.children.size(); ++i)
        if (Window* w = windowOf(s.children[i]))
            w->id = WORD(s.firstChildId + i);
}

// Drops the windows that went without the client hearing it, or that a
// program moved under another parent.
void forgetLostChildren(HWND client, MdiClientState& s) {
    auto lost = [client](HWND h) {
        Window* w = windowOf(h);
        return !w || !w->parent || w->parent->handle != client;
    };
    if (std::none_of(s.children.begin(), s.children.end(), lost))
        return;
    s.children.erase(std::remove_if(s.children.begin(), s.children.end(), lost), s.children.end());
    if (lost(s.active))
        s.active = 0;
    renumber(s);
}

} // namespace

const std::vector<HWND>& listedChildren(HWND client) {
    static const std::vector<HWND> none;
    MdiClientState* s = mdiClientState(client);
    if (!s)
        return none;
    forgetLostChildren(client, *s);
    return s->children;
}

bool isListedChild(HWND client, HWND child) {
    if (!child)
        return false;
    const std::vector<HWND>& children = listedChildren(client);
    return std::find(children.begin(), children.end(), child) != children.end();
}

HWND mdiClientOfChild(HWND child) {
    Window* w = windowOf(child);
    if (!w || !w->isChild() || !w->parent)
        return 0;
    HWND client = w->parent->handle;
    return isListedChild(client, child) ? client : HWND(0);
}

HWND createMdiChild(HWND client, const MDICREATESTRUCT* create) {
    MdiClientState* s = mdiClientState(client);
    if (!s || !create || !create->szClass)
        return 0;
    forgetLostChildren(client, *s);
    DWORD style = childStyle(client, create->style);
    HWND active = s->active;
    bool maximize = (style & WS_MAXIMIZE) || (active && IsZoomed(active) && !(style & WS_MINIMIZE));
    bool minimize = (style & WS_MINIMIZE) && !maximize;
    RECT place = defaultMdiChildRect(client, *create);
    auto id = WORD(s->firstChildId + s->children.size());
    HWND child = CreateWindowEx(0, create->szClass, create->szTitle, style & ~DWORD(WS_MINIMIZE | WS_MAXIMIZE),
                                place.left, place.top, INT(place.right - place.left), INT(place.bottom - place.top),
                                client, HMENU(id), create->hOwner, const_cast<MDICREATESTRUCT*>(create));
    if (!child || !(s = mdiClientState(client)))
        return child;
    // The id was taken while the child was made: a child made meanwhile
    // (by the new one's WM_CREATE) is listed first.
    s->children.push_back(child);
    renumber(*s);
    prepareSystemMenu(child);
    updateWindowMenuList(client);
    if (minimize) {
        ShowWindow(child, SW_SHOWMINNOACTIVE);
    } else {
        if (maximize)
            ShowWindow(child, SW_SHOWMAXIMIZED);
        ShowWindow(child, SW_SHOW);
        if (IsWindow(child))
            activateMdiChild(client, child);
    }
    return IsWindow(child) ? child : HWND(0);
}

void destroyMdiChild(HWND client, HWND child) {
    if (isListedChild(client, child))
        DestroyWindow(child);
}

void mdiChildLeaving(HWND client, HWND child) {
    MdiClientState* s = mdiClientState(client);
    if (!s || !isListedChild(client, child))
        return;
    if (s->active == child) {
        HWND next = mdiChildAfter(client, child);
        activateMdiChild(client, next, true);
    }
    if (!(s = mdiClientState(client)))
        return;
    if (s->maximized == child)
        mdiChildNotMaximized(child);
    if (!(s = mdiClientState(client)))
        return;
    s->children.erase(std::remove(s->children.begin(), s->children.end(), child), s->children.end());
    if (s->active == child)
        s->active = 0;
    renumber(*s);
    updateWindowMenuList(client);
}

} // namespace user
