// ScrollWindow: the contents of the client area (or of a rectangle of it)
// move by (dx, dy) on the screen, and what the move uncovers, or brings in
// from where nothing valid could be seen, is invalidated for the window to
// paint. Nothing outside the scrolled rectangle (and the clipping rectangle)
// changes. Without a rectangle the whole client area scrolls: the update
// region moves with it, and so do the child windows (each gets WM_MOVE).
#include "platform/os/user/paint/Painting.h"
#include "platform/os/windows.h"

#include "platform/os/user/window/Window.h"

#include <algorithm>
#include <vector>

namespace user {

namespace {

gdi::IntRect clientBounds(const Window* w) {
    return {0, 0, w->clientRect.right - w->clientRect.left, w->clientRect.bottom - w->clientRect.top};
}

gdi::IntRect intersection(const gdi::IntRect& a, const gdi::IntRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Copies the destination's pixels from dx, dy back. Each rectangle is taken
// in the order in which none overwrites the source of one that comes later:
// against the direction of the move, by bands and then within a band.
void movePixels(HWND hwnd, const gdi::Region& destination, int dx, int dy) {
    std::vector<gdi::IntRect> rects = destination.rects();
    std::sort(rects.begin(), rects.end(), [dx, dy](const gdi::IntRect& a, const gdi::IntRect& b) {
        if (a.top != b.top)
            return dy > 0 ? a.top > b.top : a.top < b.top;
        return dx > 0 ? a.left > b.left : a.left < b.left;
    });
    HDC dc = GetDC(hwnd);
    if (!dc)
        return;
    for (const gdi::IntRect& r : rects)
        BitBlt(dc, INT(r.left), INT(r.top), INT(r.right - r.left), INT(r.bottom - r.top), dc, INT(r.left - dx),
               INT(r.top - dy), SRCCOPY);
    ReleaseDC(hwnd, dc);
}

// The children move with the contents, as far as they lie.
void moveChildren(Window* w, int dx, int dy) {
    std::vector<HWND> children;
    for (Window* c : w->children)
        children.push_back(c->handle);
    for (HWND h : children)
        if (Window* c = windowOf(h); c && c->parent == w)
            SetWindowPos(h, 0, INT(c->windowRect.left + dx), INT(c->windowRect.top + dy), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

} // namespace

} // namespace user

void ScrollWindow(HWND hwnd, INT dx, INT dy, const RECT* lprcScroll, const RECT* lprcClip) {
    user::Window* w = user::windowOf(hwnd);
    if (!w || w->isMinimized() || (dx == 0 && dy == 0))
        return;
    gdi::IntRect area = user::clientBounds(w);
    if (lprcScroll)
        area = user::intersection(area, user::toIntRect(*lprcScroll));
    if (lprcClip)
        area = user::intersection(area, user::toIntRect(*lprcClip));
    const bool withChildren = lprcScroll == nullptr;
    const bool clipsChildren = (w->style & WS_CLIPCHILDREN) != 0;

    // Pixels move only from where the window's own DC sees valid ones, to
    // where it sees too.
    gdi::Region visible = user::visibleRegion(w, user::Area::Client, clipsChildren);
    POINT origin = user::clientOriginOnScreen(w);
    visible.offset(-origin.x, -origin.y);
    visible.intersect(area);
    gdi::Region moved = visible;
    moved.subtract(w->update);
    moved.offset(dx, dy);
    moved.intersect(visible);
    if (!moved.isEmpty())
        user::movePixels(hwnd, moved, dx, dy);

    // What was to be painted in the area is still to be painted where it
    // has moved to.
    gdi::Region pending = w->update;
    pending.intersect(area);
    w->update.subtract(area);
    pending.offset(dx, dy);
    pending.intersect(area);
    w->update.unite(pending);

    if (withChildren) {
        user::moveChildren(w, dx, dy);
        if (!(w = user::windowOf(hwnd)))
            return;
    }
    gdi::Region uncovered(area);
    uncovered.subtract(moved);
    user::invalidateClient(w, uncovered, true, true);
    // A parent that clips its children moved none of their pixels: they
    // paint again where they went.
    if (withChildren && clipsChildren)
        for (user::Window* c : w->children)
            if (c->isVisibleFlag())
                user::invalidateWhole(c);
    user::refreshOpenDCs();
}
