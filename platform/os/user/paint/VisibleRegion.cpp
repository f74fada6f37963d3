/*
 * Works out which part of a window can be seen, as a region in screen coordinates. It starts from
 * the client or window rectangle, cuts it to the client area of each ancestor, then takes away the
 * siblings lying above and, on request, the window's own children. An empty region means that
 * nothing shows.
 */
#include "platform/os/user/paint/Painting.h"
#include "platform/os/windows.h"

#include "platform/os/user/window/Window.h"

namespace user {

gdi::Region visibleRegion(const Window* window, Area area, bool clipChildren) {
    if (!isReallyVisible(window))
        return {};
    // A minimized ancestor shows no children; the window itself may be minimized and still have a
    // region.
    for (const Window* p = window->parent; p; p = p->parent)
        if (p->isMinimized())
            return {};
    gdi::IntRect bounds = area == Area::Client ? clientRectOnScreen(window) : windowRectOnScreen(window);
    for (const Window* p = window->parent; p; p = p->parent) {
        gdi::IntRect c = clientRectOnScreen(p);
        bounds = {std::max(bounds.left, c.left), std::max(bounds.top, c.top), std::min(bounds.right, c.right),
                  std::min(bounds.bottom, c.bottom)};
    }
    if (bounds.isEmpty())
        return {};
    gdi::Region region(bounds);
    // Siblings above the window, and above each of its ancestors.
    for (const Window* w = window; w->parent; w = w->parent) {
        // A window that is not a child is cut by the siblings above it whatever its style; a child
        // only with WS_CLIPSIBLINGS.
        bool clipsSiblings = !w->isChild() || (w->style & WS_CLIPSIBLINGS);
        if (!clipsSiblings)
            continue;
        for (const Window* sibling : w->parent->children) {
            // The list runs from the top down, so the siblings after this one lie below it and
            // cover nothing.
            if (sibling == w)
                break;
            if (!sibling->isVisibleFlag())
                continue;
            gdi::IntRect s = windowRectOnScreen(sibling);
            if (region.intersects(s))
                region.subtract(s);
        }
        if (region.isEmpty())
            return region;
    }
    if (clipChildren && !window->isMinimized()) {
        for (const Window* child : window->children) {
            if (!child->isVisibleFlag())
                continue;
            gdi::IntRect c = windowRectOnScreen(child);
            if (region.intersects(c))
                region.subtract(c);
        }
    }
    return region;
}

} // namespace user
