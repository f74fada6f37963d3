// Start-up of the graphics layer and the screen DCs of the window manager.
#include "platform/os/gdi/internal.h"

#include "platform/host/Host.h"
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/display/GdiState.h"
#include "platform/os/gdi/icon/IconObject.h"
#include "platform/os/gdi/objects/StockObjects.h"
#include "platform/os/gdi/text/FaceTable.h"

#include <algorithm>

namespace gdi {

GdiState& gdiState() {
    static GdiState state;
    return state;
}

PixelFormat screenFormat() { return gdiState().started ? gdiState().screen.format() : PixelFormat::Rgb32; }

void addScreenDirty(const IntRect& area) {
    IntRect clipped = area;
    IntRect screen = gdiState().screen.bounds();
    clipped.left = std::max(clipped.left, screen.left);
    clipped.top = std::max(clipped.top, screen.top);
    clipped.right = std::min(clipped.right, screen.right);
    clipped.bottom = std::min(clipped.bottom, screen.bottom);
    if (clipped.isEmpty())
        return;
    IntRect& dirty = gdiState().dirty;
    if (dirty.isEmpty()) {
        dirty = clipped;
        return;
    }
    dirty.left = std::min(dirty.left, clipped.left);
    dirty.top = std::min(dirty.top, clipped.top);
    dirty.right = std::max(dirty.right, clipped.right);
    dirty.bottom = std::max(dirty.bottom, clipped.bottom);
}

void startup() {
    if (gdiState().started)
        shutdown();
    GdiState& g = gdiState();
    g.screen = Surface::wrap(host::current().screen());
    g.systemPalette = SystemPalette();
    g.dirty = {};
    g.started = true;
    createStockObjects();
    if (g.screen.format() == PixelFormat::Indexed8)
        g.systemPalette.publish();
}

void shutdown() {
    GdiState& g = gdiState();
    destroyAllDCs();
    destroyAllObjects();
    clearSharedImages();
    releaseFaces();
    g = GdiState();
}

HDC openScreenDC(HWND owner, POINT origin, const Region& visible) {
    if (!gdiState().started)
        return 0;
    HDC handle = createDC(DeviceContext::Type::Screen, owner);
    if (DeviceContext* dc = dcOf(handle))
        dc->placeOnScreen(origin, visible);
    return handle;
}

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

IntRect takeScreenDirty() {
    IntRect dirty = gdiState().dirty;
    gdiState().dirty = {};
    return dirty;
}

void flushScreen() {
    if (!gdiState().started)
        return;
    IntRect dirty = takeScreenDirty();
    if (dirty.isEmpty())
        return;
    host::current().present({dirty.left, dirty.top, dirty.right, dirty.bottom});
}

} // namespace gdi
