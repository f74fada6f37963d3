// A device context: where drawing goes (the screen through a window's
// visible region, or the bitmap of a memory DC), how logical coordinates map
// to the device, and the selected objects and attributes.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dc/CoordinateTransform.h"
#include "platform/os/gdi/dc/DCState.h"
#include "platform/os/gdi/objects/GdiObject.h"
#include "platform/os/gdi/palette/DeviceColors.h"
#include "platform/os/gdi/surface/Surface.h"

#include <vector>

namespace gdi {

class Palette;

class DeviceContext {
public:
    static constexpr kernel::HandleKind Kind = kernel::HandleKind::DeviceContext;
    enum class Type { Screen, Memory };

    DeviceContext(Type type, HWND owner) : type_(type), owner_(owner) {}
    // Frees the handle, when the DC has one.
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Type type() const { return type_; }
    bool isScreen() const { return type_ == Type::Screen; }
    HWND owner() const { return owner_; }
    HDC handle = 0;

    DCState state;
    std::vector<DCState> saved;
    // SelectPalette's last forceBackground, for RealizePalette.
    bool paletteInBackground = false;

    // The pixels drawing goes to: the screen, or the selected bitmap's.
    Surface* surface() {
        if (isScreen() || state.bitmap != surfaceBitmap_)
            return lookUpSurface();
        return surface_;
    }
    PixelFormat format();

    // Logical coordinates to the surface's pixels; every drawing call
    // converts through it.
    const CoordinateTransform& transform() const { return transform_; }
    void setMapping(const Mapping& mapping);
    // RestoreDC: the saved attributes, the mapping among them.
    void restoreState(DCState&& saved);
    // Screen DCs: the screen position of device (0, 0) and the visible
    // region in screen coordinates.
    void placeOnScreen(POINT origin, const Region& visible);

    // Where drawing may change pixels, in surface coordinates: the surface,
    // the visible region of a screen DC and the clip region. Kept until one
    // of them changes, so that a call costs a look at the cache.
    const Region& drawable() {
        const Surface* s = surface();
        if (cacheValid_ && s == cachedSurface_ && (!s || s->bounds() == cachedSurfaceBounds_))
            return drawable_;
        return rebuildDrawable();
    }

    // The clip region, in device coordinates; every change goes through
    // these so that the drawable area follows.
    bool hasClip() const { return state.hasClip; }
    const Region& clip() const { return state.clip; }
    void setClip(const Region& device);
    void removeClip();
    // IntersectClipRect, ExcludeClipRect, OffsetClipRgn: no clip region
    // counts as one that holds everything.
    void intersectClip(const IntRect& device);
    void excludeClip(const IntRect& device);
    void offsetClip(int32_t dx, int32_t dy);

    // A colour as a pixel value of the surface's format, and back.
    DeviceColors colors();
    uint32_t pixelFor(COLORREF color) {
        // A plain RGB colour on a true-colour surface needs no palette.
        if ((color >> 24) == 0) {
            const Surface* s = surface();
            if (s && s->format() == PixelFormat::Rgb32)
                return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
        }
        return pixelForColor(color);
    }
    COLORREF colorOf(uint32_t pixel) {
        const Surface* s = surface();
        if (s && s->format() == PixelFormat::Rgb32)
            return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
        return colorOfPixelValue(pixel);
    }

    // Records drawing on the screen for the next flush.
    void markDrawn(const IntRect& surfaceArea);

    Palette* selectedPalette();

private:
    void updateTransform();
    Region& clipForChange();
    Surface* lookUpSurface();
    const Region& rebuildDrawable();
    uint32_t pixelForColor(COLORREF color);
    COLORREF colorOfPixelValue(uint32_t pixel);

    Type type_;
    HWND owner_;
    POINT origin_{0, 0};
    Region visible_;
    CoordinateTransform transform_;

    // The drawable area as last worked out, and what it was worked out
    // from: stale when the clip, the visible region or the place changed
    // (cacheValid_) or another bitmap, with another surface, is selected.
    Region drawable_;
    bool cacheValid_ = false;
    // The selected bitmap's surface: while a bitmap is selected it cannot be
    // deleted, so its handle names the same surface.
    HBITMAP surfaceBitmap_ = 0;
    Surface* surface_ = nullptr;
    const Surface* cachedSurface_ = nullptr;
    IntRect cachedSurfaceBounds_{};
};

// The DC a handle names, or nullptr.
DeviceContext* dcOf(HDC dc);

// Selections of a state's objects, counted so that DeleteObject refuses
// objects in use; release undoes retain.
void retainState(HDC dc, const DCState& state);
void releaseState(const DCState& state);
// One pen, brush, font or palette handle of a state.
void retainHandle(HANDLE handle);
void releaseHandle(HANDLE handle);

// A new DC with the default attributes and objects, kept in the layer's
// state; 0 when no handle is left.
HDC createDC(DeviceContext::Type type, HWND owner);
// Releases the DC's selections, then frees it and its handle.
void destroyDC(DeviceContext* dc);

} // namespace gdi
