/*
 * Records what windows still have to paint and sends the messages that paint it. The invalidating
 * functions only mark state on the window: an update region in its own client coordinates, and
 * flags for erasing and for the frame. They work down the tree, shifting the region into each
 * child's coordinates as they go. Painting happens later, when windowNeedingPaint names the next
 * window, or at once through updateNow. Both of these send messages, and a handler may destroy
 * windows, so pointers are looked up again afterwards.
 */
#include "platform/os/user/paint/Painting.h"
#include "platform/os/windows.h"

#include "platform/os/user/window/Window.h"

namespace user {

namespace {
// The client area moved to start at 0,0, the coordinates the update region is kept in; clientRect
// itself is in the parent's client coordinates.
gdi::IntRect clientBounds(const Window* w) {
    return {0, 0, w->clientRect.right - w->clientRect.left, w->clientRect.bottom - w->clientRect.top};
}

bool hasNonClientArea(const Window* w) {
    return w->windowRect.left != w->clientRect.left || w->windowRect.top != w->clientRect.top ||
           w->windowRect.right != w->clientRect.right || w->windowRect.bottom != w->clientRect.bottom;
}

// The part of a parent-client region over a child, in the child's client
// coordinates; frame says whether it touches the child's frame.
gdi::Region childPart(const Window* child, const gdi::Region& parentRegion, bool& frame) {
    gdi::Region part = parentRegion;
    part.intersect(toIntRect(child->windowRect));
    frame = false;
    // Here frame is still false. When only the frame is touched, the result further down is empty
    // too, but frame is true, so callers must test the two separately.
    if (part.isEmpty())
        return part;
    gdi::Region clientPart = part;
    clientPart.intersect(toIntRect(child->clientRect));
    // Whatever clipping to the client area took away lay on the frame. With a window rectangle of
    // 10,10,110,60, a client rectangle of 11,11,109,59 and a region of 0,0,50,30, the part is
    // 10,10,50,30 and the client part 11,11,50,30. They differ, so frame is set, and the result is
    // 0,0,39,19.
    frame = hasNonClientArea(child) && !clientPart.samePixels(part);
    clientPart.offset(-child->clientRect.left, -child->clientRect.top);
    return clientPart;
}

// Searches depth first, a parent before its children, and a hidden window hides its whole subtree.
// A minimized window can be found itself, but its children are not searched.
Window* findNeedingPaint(Window* w, HWND filter, bool inFilter) {
    if (!w->isVisibleFlag())
        return nullptr;
    // Once the filter window is met, its descendants count as well; windows outside it are still
    // walked through to reach it. A filter of 0 accepts the root at once.
    inFilter = inFilter || filter == 0 || w->handle == filter;
    if (inFilter && (!w->update.isEmpty() || w->internalPaint))
        return w;
    if (w->isMinimized())
        return nullptr;
    for (Window* child : w->children)
        if (Window* found = findNeedingPaint(child, filter, inFilter))
            return found;
    return nullptr;
}

Window* findFrameOnly(Window* w) {
    if (!w->isVisibleFlag())
        return nullptr;
    // A window with client painting pending is passed over, as findNeedingPaint looks for those,
    // but its children are still searched.
    if (w->frameNeedsPaint && w->update.isEmpty() && !w->internalPaint)
        return w;
    if (w->isMinimized())
        return nullptr;
    for (Window* child : w->children)
        if (Window* found = findFrameOnly(child))
            return found;
    return nullptr;
}
} // namespace

void invalidateClient(Window* window, const gdi::Region& region, bool erase, bool children) {
    gdi::Region r = region;
    r.intersect(clientBounds(window));
    if (!r.isEmpty()) {
        window->update.unite(r);
        if (erase)
            window->erasePending = true;
    }
    // With WS_CLIPCHILDREN the window does not draw under its children, so they keep what they
    // show.
    if (!children || (window->style & WS_CLIPCHILDREN) || window->isMinimized())
        return;
    invalidateChildrenUnder(window, region, erase);
}

void invalidateChildrenUnder(Window* window, const gdi::Region& region, bool erase) {
    for (Window* child : window->children) {
        if (!child->isVisibleFlag())
            continue;
        bool frame = false;
        gdi::Region part = childPart(child, region, frame);
        // Set apart from the test below, because an area over the frame alone gives an empty
        // client part.
        if (frame)
            child->frameNeedsPaint = true;
        if (!part.isEmpty())
            invalidateClient(child, part, erase, true);
    }
}

void validateClient(Window* window, const gdi::Region& region, bool children) {
    // No clipping to the client area is needed, since subtracting can only shrink the update
    // region.
    window->update.subtract(region);
    if (window->update.isEmpty())
        window->erasePending = false;
    if (!children)
        return;
    for (Window* child : window->children) {
        // Filled in only because childPart asks for it: validating the client leaves
        // frameNeedsPaint as it was.
        bool frame = false;
        gdi::Region part = childPart(child, region, frame);
        if (!part.isEmpty())
            validateClient(child, part, true);
    }
}

void invalidateWhole(Window* window) {
    forEachWindow(window, [](Window* w) {
        // Replaces the update region instead of adding to it, as the full client area covers
        // whatever was pending.
        w->update = gdi::Region(clientBounds(w));
        if (w->update.isEmpty())
            w->update.clear();
        w->erasePending = true;
        if (hasNonClientArea(w))
            w->frameNeedsPaint = true;
    });
}

void invalidateScreenArea(const gdi::Region& screenArea) {
    if (screenArea.isEmpty() || !desktop())
        return;
    // The bounds serve only for the quick test that skips windows; the exact region decides what
    // is marked.
    gdi::IntRect area = screenArea.bounds();
    // Windows whose rectangle misses the area are skipped with their children.
    struct Walker {
        const gdi::Region& screenArea;
        gdi::IntRect area;
        void visit(Window* w) {
            if (!w->isVisibleFlag())
                return;
            gdi::IntRect wr = windowRectOnScreen(w);
            // Right and bottom edges are exclusive, so a window that ends at x = 100 misses an
            // area that starts at 100.
            if (wr.right <= area.left || wr.left >= area.right || wr.bottom <= area.top || wr.top >= area.bottom)
                return;
            // Under children only where the window draws under them.
            gdi::Region part = visibleRegion(w, Area::Window, (w->style & WS_CLIPCHILDREN) != 0);
            part.intersect(screenArea);
            if (!part.isEmpty()) {
                gdi::IntRect cr = clientRectOnScreen(w);
                gdi::Region clientPart = part;
                clientPart.intersect(cr);
                if (hasNonClientArea(w) && !clientPart.samePixels(part))
                    w->frameNeedsPaint = true;
                if (!clientPart.isEmpty()) {
                    // From screen to client coordinates, as the update region requires.
                    clientPart.offset(-cr.left, -cr.top);
                    w->update.unite(clientPart);
                    w->erasePending = true;
                }
            }
            if (w->isMinimized())
                return;
            for (Window* child : w->children)
                visit(child);
        }
    };
    Walker{screenArea, area}.visit(desktop());
}

bool needsPaint(const Window* window) {
    // The frame alone is enough here, so updateNow sends WM_PAINT even when the client area has
    // nothing pending.
    return isReallyVisible(window) && (!window->update.isEmpty() || window->internalPaint || window->frameNeedsPaint);
}

HWND windowNeedingPaint(HWND filter) {
    Window* root = desktop();
    if (!root)
        return 0;
    // Frames that need painting while their client does not are painted
    // here, without a WM_PAINT for the client.
    for (int guard = 0; guard < 10000; ++guard) {
        // The search covers the whole desktop whatever the filter is. The loop's limit ends it
        // should handlers keep marking frames again.
        Window* w = findFrameOnly(root);
        if (!w)
            break;
        // Cleared before sending, or the next search could find the same window again and never
        // get past it.
        w->frameNeedsPaint = false;
        SendMessage(w->handle, WM_NCPAINT, 1, 0);
        root = desktop();
        if (!root)
            return 0;
    }
    Window* w = findNeedingPaint(root, filter, false);
    return w ? w->handle : 0;
}

void updateNow(Window* window, bool children) {
    HWND h = window->handle;
    if (needsPaint(window))
        SendMessage(h, WM_PAINT, 0, 0);
    // The WM_PAINT handler may have destroyed the window, so only the handle is kept across the
    // call.
    Window* w = windowOf(h);
    if (!children || !w)
        return;
    // Handles are copied first, because painting one child may change the list or destroy its
    // siblings.
    std::vector<HWND> kids;
    for (Window* c : w->children)
        kids.push_back(c->handle);
    for (HWND k : kids)
        if (Window* c = windowOf(k))
            updateNow(c, true);
}

} // namespace user
