// RedrawWindow: invalidating and validating a window's area, frame and
// internal paint, for the window alone or with its children, and painting
// or erasing it before the call returns.
//
// The windows a call reaches: the window, and its children where the area
// covers them, unless RDW_NOCHILDREN; a window with WS_CLIPCHILDREN keeps
// its children out, unless RDW_ALLCHILDREN. RDW_ERASE and RDW_FRAME go with
// RDW_INVALIDATE; RDW_INTERNALPAINT asks for a WM_PAINT whatever is invalid;
// RDW_NOERASE, RDW_NOFRAME and RDW_NOINTERNALPAINT take back what is
// pending. RDW_UPDATENOW paints the windows reached now (WM_NCPAINT,
// WM_ERASEBKGND, WM_PAINT); RDW_ERASENOW only what comes before WM_PAINT,
// which comes later.
#include "platform/os/user/paint/Painting.h"
#include "platform/os/windows.h"

#include "platform/os/user/window/Window.h"

#include <vector>

namespace user {

namespace {

gdi::IntRect clientBounds(const Window* w) {
    return {0, 0, w->clientRect.right - w->clientRect.left, w->clientRect.bottom - w->clientRect.top};
}

// The window's rectangle in its own client coordinates.
gdi::IntRect windowInClient(const Window* w) {
    return {w->windowRect.left - w->clientRect.left, w->windowRect.top - w->clientRect.top,
            w->windowRect.right - w->clientRect.left, w->windowRect.bottom - w->clientRect.top};
}

// Whether the area (client coordinates) reaches the window's frame.
bool touchesFrame(const Window* w, const gdi::Region& area) {
    gdi::Region frame(windowInClient(w));
    frame.subtract(clientBounds(w));
    frame.intersect(area);
    return !frame.isEmpty();
}

class Redraw {
public:
    explicit Redraw(UINT flags) : flags_(flags) {}

    // The window gets the area (its client coordinates) and passes on the
    // parts over its children.
    void apply(Window* w, const gdi::Region& area, bool child = false) {
        reached_.push_back(w->handle);
        change(w, area, child);
        if ((flags_ & RDW_NOCHILDREN) || w->isMinimized())
            return;
        if ((w->style & WS_CLIPCHILDREN) && !(flags_ & RDW_ALLCHILDREN))
            return;
        for (Window* child : w->children) {
            if (!child->isVisibleFlag())
                continue;
            gdi::Region part = area;
            part.offset(-child->clientRect.left, -child->clientRect.top);
            gdi::Region over(windowInClient(child));
            over.intersect(part);
            if (!over.isEmpty())
                apply(child, over, true);
        }
    }

    // The painting of RDW_UPDATENOW or RDW_ERASENOW, parents first.
    void paintNow() {
        for (HWND h : reached_) {
            Window* w = windowOf(h);
            if (!w || !isReallyVisible(w))
                continue;
            if (flags_ & RDW_UPDATENOW) {
                if (needsPaint(w))
                    SendMessage(h, WM_PAINT, 0, 0);
            } else {
                eraseNow(w);
            }
        }
    }

private:
    // A child's frame lies in its parent's client area and is drawn over
    // with it, so a child repaints the part of its frame that is reached.
    void change(Window* w, const gdi::Region& area, bool child) {
        gdi::Region client = area;
        client.intersect(clientBounds(w));
        if (flags_ & RDW_INVALIDATE) {
            if (!client.isEmpty()) {
                w->update.unite(client);
                if (flags_ & RDW_ERASE)
                    w->erasePending = true;
            }
            if ((child || (flags_ & RDW_FRAME)) && touchesFrame(w, area))
                w->frameNeedsPaint = true;
        }
        if (flags_ & RDW_INTERNALPAINT)
            w->internalPaint = true;
        if (flags_ & RDW_VALIDATE) {
            w->update.subtract(client);
            if (w->update.isEmpty())
                w->erasePending = false;
        }
        if (flags_ & RDW_NOERASE)
            w->erasePending = false;
        if (flags_ & RDW_NOFRAME)
            w->frameNeedsPaint = false;
        if (flags_ & RDW_NOINTERNALPAINT)
            w->internalPaint = false;
    }

    UINT flags_;
    std::vector<HWND> reached_;
};

} // namespace

} // namespace user

BOOL RedrawWindow(HWND hwnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT fuRedraw) {
    user::Window* w = user::windowOrDesktop(hwnd);
    if (!w)
        return FALSE;
    // Without a rectangle or a region the whole window is meant, its frame
    // with it.
    gdi::Region area = (lprcUpdate || hrgnUpdate) ? user::regionFromParameters(w, lprcUpdate, hrgnUpdate)
                                                  : gdi::Region(user::windowInClient(w));
    user::Redraw redraw(fuRedraw);
    redraw.apply(w, area);
    if (fuRedraw & (RDW_UPDATENOW | RDW_ERASENOW))
        redraw.paintNow();
    return TRUE;
}
