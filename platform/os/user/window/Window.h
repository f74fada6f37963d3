// The window object behind a window handle, and the window tree.
//
// Every window but the desktop has a parent: top-level windows are children
// of the desktop. Siblings are kept in z-order, topmost first. Rectangles are
// kept relative to the parent's client area, as the platform reports them to
// the window's parent; screen positions are computed by walking up.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/styles.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/types.h"
#include "platform/os/user/window/WindowStates.h"

#include <string>
#include <utility>
#include <vector>

namespace user {

struct WindowClass;

// A window kept by its handle and the serial number of its creation: it
// names nothing once that window is gone, even after the handle's value has
// come round again for a newer window.
struct WindowRef {
    HWND handle = 0;
    uint64_t serial = 0;
};

struct Window {
    HWND handle = 0;
    uint64_t serial = 0; // the count of windows made before it
    WindowClass* windowClass = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HINSTANCE instance = 0;
    WORD id = 0;
    HMENU menu = 0; // the menu bar of a top-level window

    Window* parent = nullptr;
    Window* owner = nullptr;
    std::vector<Window*> children; // topmost first

    RECT windowRect{}; // parent-client coordinates
    RECT clientRect{}; // parent-client coordinates

    std::vector<uint8_t> extraBytes;
    std::vector<std::pair<std::string, HANDLE>> properties;
    // The states that the window's class and the window manager keep for it.
    WindowStates states;

    // Painting state. The update region is in client coordinates.
    gdi::Region update;
    bool erasePending = false;
    bool frameNeedsPaint = false;
    bool internalPaint = false;
    bool frameActive = false; // the caption shows the active colours

    // Placement: the normal rectangle while minimised or maximised, the
    // icon slot while minimised.
    RECT normalRect{};
    bool hasNormalRect = false;
    POINT iconPosition{};
    bool hasIconPosition = false;
    RECT iconTitle{}; // screen; where the icon's title was laid out last
    // The focus the window had when it became an icon, for its restore.
    WindowRef focusBeforeIcon;
    bool restoreMaximized = false; // minimised from the maximised state
    // An owned popup hidden because its owner was minimised.
    bool hiddenWithOwner = false;

    WindowRef lastActivePopup;
    bool destroying = false;
    bool created = false; // WM_NCCREATE succeeded

    bool isChild() const { return (style & WS_CHILD) != 0; }
    bool isVisibleFlag() const { return (style & WS_VISIBLE) != 0; }
    bool isDisabledFlag() const { return (style & WS_DISABLED) != 0; }
    bool isMinimized() const { return (style & WS_MINIMIZE) != 0; }
    bool isMaximized() const { return (style & WS_MAXIMIZE) != 0; }
};

// The window tree of the window manager's state (UserState).
struct WindowTree {
    Window* desktop = nullptr;
    uint64_t windowsMade = 0;
    int cascadeIndex = 0; // where the next overlapped window of default place goes
};

// Handle lookup; nullptr for 0, stale and foreign handles.
Window* windowOf(HWND hwnd);
Window* desktop();
void setDesktop(Window* window);

HWND allocWindowHandle(Window* window);
void freeWindowHandle(Window* window);

WindowRef refTo(const Window* window);
// The window the reference was taken of, nullptr once it is gone.
Window* windowOf(const WindowRef& ref);

// The menu bar handle stored with a top-level window (its id for a child),
// for SetMenu/GetMenu; setting it recomputes the non-client area.
HMENU windowMenu(HWND hwnd);
void setWindowMenu(HWND hwnd, HMENU menu);

// Tree maintenance.
void linkWindow(Window* window, Window* parent, HWND insertAfter);
void unlinkWindow(Window* window);
// Moves the window within its siblings (HWND_TOP, HWND_BOTTOM, a sibling,
// HWND_TOPMOST/HWND_NOTOPMOST); topmost windows stay above the others.
void placeInZOrder(Window* window, HWND insertAfter);
// The window and its owned popups, recursively, go above all other
// non-topmost top-level windows, keeping owned popups above their owner.
void bringOwnedGroupToTop(Window* window);

// The top-level ancestor (itself for a top-level window, nullptr for the
// desktop).
Window* topLevelOf(Window* window);
bool isAncestor(const Window* ancestor, const Window* window);
// Visible itself and all its ancestors.
bool isReallyVisible(const Window* window);

// Screen position of a window's client origin and the screen rectangles.
POINT clientOriginOnScreen(const Window* window);
gdi::IntRect windowRectOnScreen(const Window* window);
gdi::IntRect clientRectOnScreen(const Window* window);

// Every window of the tree, parents before children, siblings top first.
template <class F> void forEachWindow(Window* root, F&& visit) {
    visit(root);
    std::vector<Window*> kids = root->children;
    for (Window* child : kids)
        forEachWindow(child, visit);
}

// Windows that are alive: the tree keeps them; the handles say whether a
// window died in a callback.
inline bool alive(HWND hwnd) { return windowOf(hwnd) != nullptr; }

// A window's state of type T (WindowStates.h); nullptr for a handle that
// names no window. Look it up again after anything that may have destroyed
// the window: the state goes with it.
template <class T> T* findWindowState(HWND hwnd) {
    Window* w = windowOf(hwnd);
    return w ? w->states.find<T>() : nullptr;
}
// Made on first use.
template <class T> T* windowState(HWND hwnd) {
    Window* w = windowOf(hwnd);
    return w ? &w->states.get<T>() : nullptr;
}
// A fresh one, replacing any earlier state of the window (WM_NCCREATE).
template <class T> T* newWindowState(HWND hwnd) {
    Window* w = windowOf(hwnd);
    return w ? &w->states.make<T>() : nullptr;
}
template <class T> void dropWindowState(HWND hwnd) {
    if (Window* w = windowOf(hwnd))
        w->states.drop<T>();
}

gdi::IntRect toIntRect(const RECT& rect);
RECT toRect(const gdi::IntRect& rect);

} // namespace user
