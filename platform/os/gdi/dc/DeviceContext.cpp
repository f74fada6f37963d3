/*
 * Keeps a DC's state in step with what is derived from it, and counts the selections of the
 * objects it names. A new mapping or place on the screen recomputes the transform at once, whereas
 * a new clip only marks the drawable area stale until rebuildDrawable intersects the surface, the
 * visible region and the clip. Creating, saving, restoring and destroying DCs must keep
 * retainState and releaseState in balance.
 */
#include "platform/os/gdi/dc/DeviceContext.h"

#include "platform/os/gdi/objects/Bitmap.h"
#include "platform/os/gdi/palette/Palette.h"
#include "platform/os/gdi/startup/GdiState.h"

#include <algorithm>

namespace gdi {

// createDC may drop a DC that got no handle, and then there is none to free.
DeviceContext::~DeviceContext() {
    if (handle)
        kernel::freeHandle(handle, Kind);
}

void retainHandle(HANDLE handle) {
    if (GdiObject* object = anyObject(handle))
        object->addSelection();
}

void releaseHandle(HANDLE handle) {
    if (GdiObject* object = anyObject(handle))
        object->removeSelection();
}

Surface* DeviceContext::lookUpSurface() {
    if (isScreen())
        return &gdiState().screen;
    // A memory DC whose bitmap cannot be found has no surface. The handle and the pointer are
    // cleared together, and callers must expect null.
    Bitmap* bitmap = lookup<Bitmap>(state.bitmap);
    surfaceBitmap_ = bitmap ? state.bitmap : 0;
    surface_ = bitmap ? &bitmap->surface : nullptr;
    return surface_;
}

PixelFormat DeviceContext::format() {
    Surface* s = surface();
    return s ? s->format() : PixelFormat::Mono;
}

void DeviceContext::setMapping(const Mapping& mapping) {
    // The drawable area stays valid: the clip is held in device coordinates and does not follow
    // the mapping.
    state.mapping = mapping;
    updateTransform();
}

void DeviceContext::restoreState(DCState&& saved) {
    // The mapping and the clip are both replaced here without their setters, so both derived
    // values must be renewed.
    state = std::move(saved);
    cacheValid_ = false;
    updateTransform();
}

void DeviceContext::placeOnScreen(POINT origin, const Region& visible) {
    origin_ = origin;
    visible_ = visible;
    cacheValid_ = false;
    updateTransform();
}

void DeviceContext::updateTransform() { transform_ = CoordinateTransform(state.mapping, origin_.x, origin_.y); }

const Region& DeviceContext::rebuildDrawable() {
    const Surface* s = surface();
    IntRect bounds = s ? s->bounds() : IntRect{};
    drawable_ = Region(bounds);
    if (isScreen())
        drawable_.intersect(visible_);
    // The clip is moved by the origin at each rebuild, so it follows its window: with the origin
    // at (100, 50), a clip from (0, 0) to (10, 10) covers (100, 50) to (110, 60).
    if (state.hasClip)
        drawable_.intersect(transform_.deviceRegionOnSurface(state.clip));
    cachedSurface_ = s;
    cachedSurfaceBounds_ = bounds;
    cacheValid_ = true;
    return drawable_;
}

void DeviceContext::setClip(const Region& device) {
    state.hasClip = true;
    state.clip = device;
    cacheValid_ = false;
}

void DeviceContext::removeClip() {
    state.hasClip = false;
    state.clip.clear();
    cacheValid_ = false;
}

Region& DeviceContext::clipForChange() {
    // What "no clip region" means when a clip operation starts from it:
    // every device pixel a 16-bit coordinate can name, and more.
    constexpr IntRect Everything{-(1 << 29), -(1 << 29), 1 << 29, 1 << 29};
    if (!state.hasClip) {
        state.clip = Region(Everything);
        state.hasClip = true;
    }
    // The caller changes the returned clip in place, so the cached area is given up beforehand.
    cacheValid_ = false;
    return state.clip;
}

void DeviceContext::intersectClip(const IntRect& device) { clipForChange().intersect(device); }

void DeviceContext::excludeClip(const IntRect& device) { clipForChange().subtract(device); }

void DeviceContext::offsetClip(int32_t dx, int32_t dy) {
    // Without a clip there is nothing to move, and none is created.
    if (!state.hasClip)
        return;
    state.clip.offset(dx, dy);
    cacheValid_ = false;
}

Palette* DeviceContext::selectedPalette() { return lookup<Palette>(state.palette); }

DeviceColors DeviceContext::colors() { return DeviceColors(format(), selectedPalette(), gdiState().systemPalette); }

uint32_t DeviceContext::pixelForColor(COLORREF color) { return colors().pixelFor(color); }

COLORREF DeviceContext::colorOfPixelValue(uint32_t pixel) { return colors().colorOf(pixel); }

void DeviceContext::markDrawn(const IntRect& surfaceArea) {
    if (isScreen())
        addScreenDirty(surfaceArea);
}

DeviceContext* dcOf(HDC dc) { return lookup<DeviceContext>(dc); }

void retainState(HDC dc, const DCState& state) {
    for (HANDLE h : {state.pen, state.brush, state.font, state.palette})
        retainHandle(h);
    // Bitmaps also record the DC that holds them. The default bitmap gets no owner, since every
    // new memory DC starts with it.
    if (Bitmap* bitmap = lookup<Bitmap>(state.bitmap)) {
        bitmap->addSelection();
        if (bitmap->handle() != gdiState().defaultBitmap)
            bitmap->owner = dc;
    }
}

void releaseState(const DCState& state) {
    for (HANDLE h : {state.pen, state.brush, state.font, state.palette})
        releaseHandle(h);
    if (Bitmap* bitmap = lookup<Bitmap>(state.bitmap)) {
        bitmap->removeSelection();
        // A saved state may still hold the bitmap, so the owner is cleared only with the last
        // selection.
        if (!bitmap->isSelected())
            bitmap->owner = 0;
    }
}

HDC createDC(DeviceContext::Type type, HWND owner) {
    auto made = std::make_unique<DeviceContext>(type, owner);
    DeviceContext* dc = made.get();
    HDC handle = kernel::allocHandle(DeviceContext::Kind, dc);
    if (handle == 0)
        return 0;
    dc->handle = handle;
    // Kept before anything is selected: when memory runs out here, the DC
    // goes with its handle and no selection is left counted.
    GdiState& g = gdiState();
    g.dcs.emplace(dc, std::move(made));
    dc->state.pen = g.stock[BLACK_PEN];
    dc->state.brush = g.stock[WHITE_BRUSH];
    dc->state.font = g.stock[SYSTEM_FONT];
    dc->state.palette = g.stock[DEFAULT_PALETTE];
    if (type == DeviceContext::Type::Memory)
        dc->state.bitmap = g.defaultBitmap;
    // This must follow the assignments above, so that destroyDC later releases exactly what was
    // counted.
    retainState(handle, dc->state);
    return handle;
}

void destroyDC(DeviceContext* dc) {
    if (!dc)
        return;
    // The live state and each saved one hold counts of their own. They are released before the
    // erase, which destroys the DC and leaves the pointer dangling.
    releaseState(dc->state);
    for (const DCState& s : dc->saved)
        releaseState(s);
    gdiState().dcs.erase(dc);
}

} // namespace gdi
