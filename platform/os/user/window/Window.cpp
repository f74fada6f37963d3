/*
 * Turns window handles into Window objects and keeps the window tree with its z-order and screen
 * positions. allocWindowHandle gives a window its handle and serial, linkWindow puts it among its
 * parent's children, and unlinkWindow takes it out again. Changes of z-order go through
 * placeInZOrder, which puts a window that is not topmost behind the leading run of topmost
 * siblings. The desktop pointer and the creation counter live in the shared user state.
 */
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include "platform/os/kernel/internal.h"
#include "platform/os/user/startup/UserState.h"

#include <algorithm>

namespace user {

namespace {

bool isTopmost(const Window* window) { return (window->exStyle & WS_EX_TOPMOST) != 0; }

// Index of the first sibling that is not topmost: where HWND_TOP puts a
// window that is not topmost itself.
size_t firstNonTopmost(const std::vector<Window*>& siblings) {
    size_t i = 0;
    while (i < siblings.size() && isTopmost(siblings[i]))
        ++i;
    return i;
}

// An index past the end appends.
void insertAt(std::vector<Window*>& siblings, size_t index, Window* window) {
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), window);
}
} // namespace

Window* windowOf(HWND hwnd) {
    if (hwnd == 0)
        return nullptr;
    return kernel::handleObjectAs<Window>(hwnd, kernel::HandleKind::Window);
}

Window* desktop() { return userState().windows.desktop; }
void setDesktop(Window* window) { userState().windows.desktop = window; }

HWND allocWindowHandle(Window* window) {
    window->handle = kernel::allocHandle(kernel::HandleKind::Window, window);
    // Counted up before use, so the first window gets 1 and the serial 0 of an empty WindowRef
    // belongs to no window.
    window->serial = ++userState().windows.windowsMade;
    return window->handle;
}

void freeWindowHandle(Window* window) {
    if (window->handle)
        kernel::freeHandle(window->handle, kernel::HandleKind::Window);
    // Cleared so that a second call frees nothing.
    window->handle = 0;
}

WindowRef refTo(const Window* window) { return window ? WindowRef{window->handle, window->serial} : WindowRef{}; }

Window* windowOf(const WindowRef& ref) {
    Window* w = windowOf(ref.handle);
    // A reused handle value finds the newer window, whose serial differs, so the old reference
    // gives nullptr.
    return w && w->serial == ref.serial ? w : nullptr;
}

void linkWindow(Window* window, Window* parent, HWND insertAfter) {
    window->parent = parent;
    if (parent)
        placeInZOrder(window, insertAfter);
}

// The parent pointer keeps its value; linkWindow sets the next one.
void unlinkWindow(Window* window) {
    if (!window->parent)
        return;
    auto& siblings = window->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
}

void placeInZOrder(Window* window, HWND insertAfter) {
    Window* parent = window->parent;
    if (!parent)
        return;
    auto& siblings = parent->children;
    // Taken out first, so the indexes worked out below count the other siblings alone.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    if (insertAfter == HWND_TOPMOST) {
        window->exStyle |= WS_EX_TOPMOST;
        insertAt(siblings, 0, window);
        return;
    }
    if (insertAfter == HWND_NOTOPMOST) {
        window->exStyle &= ~DWORD(WS_EX_TOPMOST);
        insertAt(siblings, firstNonTopmost(siblings), window);
        return;
    }
    if (insertAfter == HWND_TOP) {
        insertAt(siblings, isTopmost(window) ? 0 : firstNonTopmost(siblings), window);
        return;
    }
    if (insertAfter == HWND_BOTTOM) {
        // A topmost window at the bottom would stand below ordinary ones, so it loses the topmost
        // bit.
        window->exStyle &= ~DWORD(WS_EX_TOPMOST);
        siblings.push_back(window);
        return;
    }
    Window* after = windowOf(insertAfter);
    auto it = after ? std::find(siblings.begin(), siblings.end(), after) : siblings.end();
    // A handle that names no sibling is treated like HWND_TOP.
    if (it == siblings.end()) {
        insertAt(siblings, isTopmost(window) ? 0 : firstNonTopmost(siblings), window);
        return;
    }
    // With siblings T1, T2, A, B, where the first two are topmost, inserting after T1 gives index
    // 1. A window that is not topmost is moved on to index 2, just above A.
    size_t index = size_t(it - siblings.begin()) + 1;
    // A window that is not topmost never goes above a topmost one.
    if (!isTopmost(window))
        index = std::max(index, firstNonTopmost(siblings));
    insertAt(siblings, index, window);
}

void bringOwnedGroupToTop(Window* window) {
    if (!window->parent)
        return;
    placeInZOrder(window, HWND_TOP);
    if (window->isChild())
        return;
    // Owned popups go above their owner, keeping their own order: collect
    // them bottom first and put each on top in turn.
    std::vector<Window*> owned;
    // With P1 above P2, the list becomes P2, P1; raising them in that order leaves P1 on top
    // again. They are collected first because raising one rearranges the vector being walked.
    for (auto it = window->parent->children.rbegin(); it != window->parent->children.rend(); ++it)
        if ((*it)->owner == window)
            owned.push_back(*it);
    // Each popup brings its own popups along. The recursion ends because SetWindowWord refuses an
    // owner that would close a loop.
    for (Window* popup : owned)
        bringOwnedGroupToTop(popup);
}

// Climbs until the parent is the desktop; a null window gives nullptr.
Window* topLevelOf(Window* window) {
    Window* root = desktop();
    while (window && window->parent && window->parent != root)
        window = window->parent;
    if (window == root)
        return nullptr;
    return window;
}

// A window counts as its own ancestor, which SetParent relies on to refuse a window as its own
// parent.
bool isAncestor(const Window* ancestor, const Window* window) {
    for (const Window* w = window; w; w = w->parent)
        if (w == ancestor)
            return true;
    return false;
}

bool isReallyVisible(const Window* window) {
    for (const Window* w = window; w; w = w->parent)
        if (!w->isVisibleFlag())
            return false;
    return true;
}

// Each clientRect is relative to the parent's client area, so the offsets add up: 10 inside a
// parent at 4 gives 14.
POINT clientOriginOnScreen(const Window* window) {
    int x = 0, y = 0;
    for (const Window* w = window; w; w = w->parent) {
        x += w->clientRect.left;
        y += w->clientRect.top;
    }
    return POINT{INT(x), INT(y)};
}

// The walk starts at the parent, since windowRect is already in the parent's client coordinates.
gdi::IntRect windowRectOnScreen(const Window* window) {
    POINT origin = window->parent ? clientOriginOnScreen(window->parent) : POINT{0, 0};
    const RECT& r = window->windowRect;
    return {origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom};
}

gdi::IntRect clientRectOnScreen(const Window* window) {
    POINT origin = window->parent ? clientOriginOnScreen(window->parent) : POINT{0, 0};
    const RECT& r = window->clientRect;
    return {origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom};
}

gdi::IntRect toIntRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

RECT toRect(const gdi::IntRect& rect) {
    // Coordinates are limited to the signed 16-bit range instead of wrapping: 40000 becomes 32767.
    auto clamp16 = [](int32_t v) { return INT(std::clamp<int32_t>(v, -32768, 32767)); };
    return RECT{clamp16(rect.left), clamp16(rect.top), clamp16(rect.right), clamp16(rect.bottom)};
}

} // namespace user
