// Device contexts of windows, BeginPaint/EndPaint and the invalidation API.
#include "platform/os/gdi/internal.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <vector>

namespace user {

namespace {
// Opens, tracks and closes the DCs that draw on windows, and implements the painting calls on top
// of them. Each DC is an entry in one list in the user state: open adds it, close removes it, and
// refreshOpenDCs recomputes origin and visible region for those still listed. BeginPaint turns a
// window's update region into the clip of a paint DC and EndPaint closes it, while the invalidate
// and validate calls only work out a region and pass it on.
std::vector<OpenDC>& openDCs() { return userState().dcs.list; }

bool clipsChildren(const Window* w) { return (w->style & WS_CLIPCHILDREN) != 0; }

// Computes where a DC's (0,0) lies on the screen and which screen pixels it may touch. Both open
// and refreshOpenDCs use it, so a refreshed DC follows the same rules as a new one.
void placeOf(const OpenDC& o, POINT& origin, gdi::Region& visible) {
    Window* w = windowOf(o.hwnd);
    if (!w || o.wholeScreen) {
        origin = POINT{0, 0};
        visible = gdi::Region(gdi::IntRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
        return;
    }
    gdi::IntRect r = o.area == Area::Client ? clientRectOnScreen(w) : windowRectOnScreen(w);
    origin = POINT{INT(r.left), INT(r.top)};
    visible = visibleRegion(w, o.area, clipsChildren(w));
    if (o.paint) {
        gdi::Region clip = o.paintRegion;
        // The paint region is in client coordinates and the visible region in screen ones. With
        // the client area at (100, 50), a region from (0, 0) to (20, 10) becomes (100, 50) to
        // (120, 60).
        clip.offset(r.left, r.top);
        visible.intersect(clip);
    }
}

// Callers leave dc as 0 in the request; the listed copy gets the real handle. A DC that could not
// be opened is not listed.
HDC open(const OpenDC& request) {
    POINT origin{};
    gdi::Region visible;
    placeOf(request, origin, visible);
    HDC dc = gdi::openScreenDC(request.hwnd, origin, visible);
    if (!dc)
        return 0;
    OpenDC o = request;
    o.dc = dc;
    openDCs().push_back(o);
    return dc;
}

// Only listed DCs are closed, so a second close of the same handle returns false and does nothing.
bool close(HDC dc) {
    auto& dcs = openDCs();
    auto it = std::find_if(dcs.begin(), dcs.end(), [dc](const OpenDC& o) { return o.dc == dc; });
    if (it == dcs.end())
        return false;
    dcs.erase(it);
    gdi::closeScreenDC(dc);
    return true;
}

// The window that BeginPaint opened dc for; 0 for any other DC.
HWND paintWindowOf(HDC dc) {
    for (const OpenDC& o : openDCs())
        if (o.dc == dc)
            return o.paint ? o.hwnd : HWND(0);
    return 0;
}

// The client area moved to its own origin: a clientRect from (10, 20) to (110, 70) gives (0, 0) to
// (100, 50).
gdi::IntRect clientBounds(const Window* w) {
    return {0, 0, w->clientRect.right - w->clientRect.left, w->clientRect.bottom - w->clientRect.top};
}

gdi::Region regionFromRect(const Window* w, const RECT* lprc) {
    if (!lprc)
        return gdi::Region(clientBounds(w));
    return gdi::Region(toIntRect(*lprc));
}

// A handle without a region behind it counts as an empty region, not as the whole client area.
gdi::Region regionFromHandle(HRGN hrgn) {
    const gdi::Region* r = gdi::regionOf(hrgn);
    return r ? *r : gdi::Region();
}

// The window used when a call names no window: the desktop with everything.
Window* targetOf(HWND hwnd) { return hwnd ? windowOf(hwnd) : desktop(); }

// A window that does not clip its children erases over them: they erase
// again after it, even those that had already erased theirs before it
// painted (RDW_ERASENOW on a child of a window still to be painted).
void eraseChildrenAgainUnder(Window* w, const gdi::Region& region) {
    if (!clipsChildren(w) && !w->isMinimized() && !region.isEmpty())
        invalidateChildrenUnder(w, region, true);
}
} // namespace

OpenDCs::~OpenDCs() {
    while (!list.empty()) {
        // The entry leaves the list before its DC is closed, so the list never names a closed DC.
        HDC dc = list.back().dc;
        list.pop_back();
        gdi::closeScreenDC(dc);
    }
}

void refreshOpenDCs() {
    for (const OpenDC& o : openDCs()) {
        POINT origin{};
        gdi::Region visible;
        placeOf(o, origin, visible);
        gdi::setScreenDCArea(o.dc, origin, visible);
    }
}

void closeWindowDCs(HWND hwnd) {
    // The handles are collected first because close erases from the list, which would break a loop
    // running over it.
    std::vector<HDC> dcs;
    for (const OpenDC& o : openDCs())
        if (o.hwnd == hwnd)
            dcs.push_back(o.dc);
    for (HDC dc : dcs)
        close(dc);
}

HDC openWholeScreenDC() {
    Window* d = desktop();
    return open(OpenDC{0, d ? d->handle : HWND(0), Area::Window, true, false, {}});
}

HDC openClippedClientDC(HWND hwnd, const gdi::Region& clip) {
    return open(OpenDC{0, hwnd, Area::Client, false, true, clip});
}

// Each flag is cleared before its message is sent, so a handler that paints again does not get the
// same message twice.
void eraseNow(Window* window) {
    HWND h = window->handle;
    if (window->frameNeedsPaint) {
        window->frameNeedsPaint = false;
        SendMessage(h, WM_NCPAINT, 1, 0);
        // The WM_NCPAINT handler may destroy the window, so the pointer is fetched again from the
        // handle.
        if (!(window = windowOf(h)))
            return;
    }
    // A copy is clipped, so the window's own update region stays whole.
    gdi::Region r = window->update;
    r.intersect(clientBounds(window));
    // With nothing to erase or the window not visible, erasePending is left as it is for a later
    // call.
    if (!window->erasePending || r.isEmpty() || !isReallyVisible(window))
        return;
    window->erasePending = false;
    eraseChildrenAgainUnder(window, r);
    HDC dc = openClippedClientDC(h, r);
    bool icon = window->isMinimized() && window->windowClass && window->windowClass->icon;
    SendMessage(h, icon ? WM_ICONERASEBKGND : WM_ERASEBKGND, dc, 0);
    close(dc);
}

gdi::Region regionFromParameters(Window* window, const RECT* rect, HRGN region) {
    return region ? regionFromHandle(region) : regionFromRect(window, rect);
}

Window* windowOrDesktop(HWND hwnd) { return targetOf(hwnd); }

} // namespace user

using user::Area;
using user::Window;

HDC GetDC(HWND hwnd) {
    if (!hwnd)
        return user::openWholeScreenDC();
    Window* w = user::windowOf(hwnd);
    if (!w)
        return 0;
    return user::open(user::OpenDC{0, hwnd, Area::Client, false, false, {}});
}

HDC GetWindowDC(HWND hwnd) {
    if (!hwnd)
        return user::openWholeScreenDC();
    Window* w = user::windowOf(hwnd);
    if (!w)
        return 0;
    return user::open(user::OpenDC{0, hwnd, Area::Window, false, false, {}});
}

// The DC alone identifies the entry; the window argument is ignored.
INT ReleaseDC(HWND, HDC hdc) { return user::close(hdc) ? 1 : 0; }

// Sends any pending WM_NCPAINT, takes over the update region as the DC's clip, then has the
// background erased through that same DC.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* lpps) {
    Window* w = user::windowOf(hwnd);
    if (!w || !lpps)
        return 0;
    if (w->frameNeedsPaint) {
        w->frameNeedsPaint = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
        if (!(w = user::windowOf(hwnd)))
            return 0;
    }
    gdi::Region region = w->update;
    region.intersect(user::clientBounds(w));
    // The region was copied above and the update state is reset before the erase message, so
    // whatever a handler invalidates from here on is kept for the next WM_PAINT.
    w->update.clear();
    w->internalPaint = false;
    bool erase = w->erasePending;
    w->erasePending = false;
    if (erase)
        user::eraseChildrenAgainUnder(w, region);

    user::hideCaretForPaint(hwnd, region);
    HDC dc = user::open(user::OpenDC{0, hwnd, Area::Client, false, true, region});
    *lpps = PAINTSTRUCT{};
    lpps->hdc = dc;
    // With an empty region rcPaint stays all zeros.
    if (!region.isEmpty())
        lpps->rcPaint = user::toRect(region.bounds());
    if (erase && dc) {
        bool icon = w->isMinimized() && w->windowClass && w->windowClass->icon;
        LRESULT erased = SendMessage(hwnd, icon ? WM_ICONERASEBKGND : WM_ERASEBKGND, dc, 0);
        // fErase tells the program whether the background is still its job: it is TRUE when the
        // erase message returned 0.
        lpps->fErase = erased ? FALSE : TRUE;
    }
    return dc;
}

void EndPaint(HWND, const PAINTSTRUCT* lpps) {
    if (!lpps || !lpps->hdc)
        return;
    // The window has to be found before close, which removes the entry that names it.
    HWND painted = user::paintWindowOf(lpps->hdc);
    if (user::close(lpps->hdc) && painted)
        user::restoreCaretAfterPaint(painted);
}

void InvalidateRect(HWND hwnd, const RECT* lprc, BOOL fErase) {
    // Without a window everything is redrawn, frames and children included, and lprc is not used.
    if (!hwnd) {
        RedrawWindow(0, nullptr, 0, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME | (fErase ? RDW_ERASE : 0));
        return;
    }
    Window* w = user::windowOf(hwnd);
    if (!w)
        return;
    user::invalidateClient(w, user::regionFromRect(w, lprc), fErase != 0, true);
}

void InvalidateRgn(HWND hwnd, HRGN hrgn, BOOL fErase) {
    Window* w = user::targetOf(hwnd);
    if (!w)
        return;
    // A null region means the whole client area, while a handle with no region behind it
    // invalidates nothing.
    gdi::Region r = hrgn ? user::regionFromHandle(hrgn) : gdi::Region(user::clientBounds(w));
    user::invalidateClient(w, r, fErase != 0, true);
}

void ValidateRect(HWND hwnd, const RECT* lprc) {
    Window* w = user::targetOf(hwnd);
    if (!w)
        return;
    // The last argument leaves the children's update regions alone, unlike the invalidate calls,
    // which pass true.
    user::validateClient(w, user::regionFromRect(w, lprc), false);
}

void ValidateRgn(HWND hwnd, HRGN hrgn) {
    Window* w = user::targetOf(hwnd);
    if (!w)
        return;
    gdi::Region r = hrgn ? user::regionFromHandle(hrgn) : gdi::Region(user::clientBounds(w));
    user::validateClient(w, r, false);
}

BOOL GetUpdateRect(HWND hwnd, RECT* lprc, BOOL fErase) {
    Window* w = user::windowOf(hwnd);
    if (!w)
        return FALSE;
    // Works on a copy: asking for the update region does not validate it, so the WM_PAINT is still
    // due even after the erase below.
    gdi::Region r = w->update;
    r.intersect(user::clientBounds(w));
    if (lprc)
        *lprc = r.isEmpty() ? RECT{} : user::toRect(r.bounds());
    if (fErase && w->erasePending && !r.isEmpty()) {
        // Cleared so that the coming BeginPaint does not erase a second time.
        w->erasePending = false;
        user::eraseChildrenAgainUnder(w, r);
        HDC dc = user::open(user::OpenDC{0, hwnd, Area::Client, false, true, r});
        SendMessage(hwnd, WM_ERASEBKGND, dc, 0);
        user::close(dc);
    }
    return r.isEmpty() ? FALSE : TRUE;
}

void UpdateWindow(HWND hwnd) {
    if (Window* w = user::windowOf(hwnd))
        user::updateNow(w, true);
}
