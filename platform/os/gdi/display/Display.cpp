// The screen DCs of the window manager and the screen area they drew.
#include "platform/os/gdi/internal.h"

#include "platform/host/Host.h"
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/startup/GdiState.h"

#include <algorithm>
#include <utility>

namespace gdi {

// Keeps one bounding rectangle rather than a list, so two small areas far apart grow into
// everything between them.
void addScreenDirty(const IntRect& area) {
    IntRect& dirty = gdiState().dirty;
    if (dirty.containsRect(area))
        return;
    IntRect clipped = area;
    IntRect screen = gdiState().screen.bounds();
    clipped.left = std::max(clipped.left, screen.left);
    clipped.top = std::max(clipped.top, screen.top);
    clipped.right = std::min(clipped.right, screen.right);
    clipped.bottom = std::min(clipped.bottom, screen.bottom);
    if (clipped.isEmpty())
        return;
    // An empty area must be replaced, not joined, or the union would stretch to the empty
    // rectangle's corners.
    if (dirty.isEmpty()) {
        dirty = clipped;
        return;
    }
    dirty.left = std::min(dirty.left, clipped.left);
    dirty.top = std::min(dirty.top, clipped.top);
    dirty.right = std::max(dirty.right, clipped.right);
    dirty.bottom = std::max(dirty.bottom, clipped.bottom);
}

// Gives 0 before startup. The DC is placed before the caller gets the handle.
HDC openScreenDC(HWND owner, POINT origin, const Region& visible) {
    if (!isStarted())
        return 0;
    HDC handle = createDC(DeviceContext::Type::Screen, owner);
    if (DeviceContext* dc = dcOf(handle))
        dc->placeOnScreen(origin, visible);
    return handle;
}

// A handle that is unknown or not a screen DC is ignored, so a memory DC keeps its area.
void setScreenDCArea(HDC handle, POINT origin, const Region& visible) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !dc->isScreen())
        return;
    dc->placeOnScreen(origin, visible);
}

HWND screenDCOwner(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc && dc->isScreen() ? dc->owner() : 0;
}

void closeScreenDC(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    if (dc && dc->isScreen())
        destroyDC(dc);
}

// Reads and empties the area in one step, so that no area is handed out twice.
IntRect takeScreenDirty() { return isStarted() ? std::exchange(gdiState().dirty, IntRect{}) : IntRect{}; }

// Presents what was drawn since the area was last taken; with nothing drawn the host is not
// called.
void flushScreen() {
    if (!isStarted())
        return;
    IntRect dirty = takeScreenDirty();
    if (dirty.isEmpty())
        return;
    host::current().present({dirty.left, dirty.top, dirty.right, dirty.bottom});
}

} // namespace gdi
