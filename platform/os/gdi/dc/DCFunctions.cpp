// Creating and saving DCs, their attributes and the logical mapping.
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/startup/GdiState.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace gdi;

namespace {

// The screen's logical inch: what the metric modes, HORZSIZE and VERTSIZE
// are measured by.
constexpr int ScreenPixelsPerInch = 96;

// Each coordinate keeps only its low 16 bits, x in the low word and y in the high: (-1, 2) becomes
// 0x0002FFFF. A result of 0 can be the point (0, 0) as well as a failed call.
DWORD packPoint(POINT p) { return static_cast<DWORD>(MAKELONG(p.x, p.y)); }
DWORD packSize(SIZE s) { return static_cast<DWORD>(MAKELONG(s.cx, s.cy)); }

// The device's logical resolution, pixels per inch on each axis.
struct Resolution {
    int x, y;
};

Resolution resolutionOf(const DeviceContext&) { return {ScreenPixelsPerInch, ScreenPixelsPerInch}; }

// Only these two modes let a program choose the extents; in the others the extent setters return 0
// and change nothing.
bool hasFreeExtents(const Mapping& m) { return m.mode == MM_ISOTROPIC || m.mode == MM_ANISOTROPIC; }

// The range is symmetric, so an extent fits a signed 16-bit word, as packSize needs, and so does
// its negative.
INT clampExtent(int64_t v) { return static_cast<INT>(std::clamp<int64_t>(v, -0x7FFF, 0x7FFF)); }

// In MM_ISOTROPIC a logical unit is as wide as it is high on the device:
// the viewport extent of the axis whose unit comes out larger is narrowed
// to match the other, keeping its sign.
Mapping adjustedForMode(Mapping m, Resolution r) {
    if (m.mode != MM_ISOTROPIC)
        return m;
    const int64_t wx = std::abs(int64_t{m.windowExt.cx}), wy = std::abs(int64_t{m.windowExt.cy});
    const int64_t vx = std::abs(int64_t{m.viewportExt.cx}), vy = std::abs(int64_t{m.viewportExt.cy});
    // A unit's size on each axis is in proportion to these.
    const int64_t across = vx * wy * r.y, down = vy * wx * r.x;
    if (across > down) {
        // At least 1 is kept, because an extent of 0 would make the axis a plain translation. The
        // sign is put back afterwards, so a viewport width of -200 in the example becomes -50.
        int64_t x = std::max<int64_t>(1, scaleRounded(vy * wx, r.x, static_cast<int32_t>(wy * r.y)));
        m.viewportExt.cx = clampExtent(m.viewportExt.cx < 0 ? -x : x);
    } else if (down > across) {
        int64_t y = std::max<int64_t>(1, scaleRounded(vx * wy, r.y, static_cast<int32_t>(wx * r.x)));
        m.viewportExt.cy = clampExtent(m.viewportExt.cy < 0 ? -y : y);
    }
    return m;
}

// The fixed modes set both extents: logical units per inch against the
// device's pixels per inch, y growing upward.
Mapping withMode(Mapping m, int mode, Resolution r) {
    // The origins pass through unchanged in every mode; only the mode and the extents are worked
    // on here.
    m.mode = mode;
    int unitsPerInch = 0;
    switch (mode) {
    case MM_TEXT:
        m.windowExt = {1, 1};
        m.viewportExt = {1, 1};
        return m;
    // An inch is 25.4 mm, so tenths of a millimetre give 254 units and hundredths 2540. A twip is
    // a twentieth of a point, and 72 points of 20 give 1440.
    case MM_LOMETRIC:
        unitsPerInch = 254;
        break;
    case MM_HIMETRIC:
        unitsPerInch = 2540;
        break;
    case MM_LOENGLISH:
        unitsPerInch = 100;
        break;
    case MM_HIENGLISH:
        unitsPerInch = 1000;
        break;
    case MM_TWIPS:
        unitsPerInch = 1440;
        break;
    // SetMapMode has already checked the range, so only MM_ISOTROPIC and MM_ANISOTROPIC come here.
    // After MM_LOMETRIC they begin with a window of 254 by 254 and a viewport of 96 by -96.
    default:
        // The free modes start from the extents the DC has.
        return adjustedForMode(m, r);
    }
    m.windowExt = {static_cast<INT>(unitsPerInch), static_cast<INT>(unitsPerInch)};
    m.viewportExt = {static_cast<INT>(r.x), static_cast<INT>(-r.y)};
    return m;
}

bool scaleExtent(SIZE extent, INT xNumerator, INT xDenominator, INT yNumerator, INT yDenominator, SIZE& out) {
    // Both denominators are checked before either axis is worked out, so a failure leaves out
    // untouched.
    if (xDenominator == 0 || yDenominator == 0)
        return false;
    // Multiplying in 64 bits before dividing keeps the precision: 100 * 2 / 3 is 66. The quotient
    // is cut toward zero, so an extent of 1 halved becomes 0 and the whole call is refused.
    int64_t x = int64_t{extent.cx} * xNumerator / xDenominator, y = int64_t{extent.cy} * yNumerator / yDenominator;
    if (x == 0 || y == 0)
        return false;
    out = {clampExtent(x), clampExtent(y)};
    return true;
}

} // namespace

HDC CreateCompatibleDC(HDC dc) {
    // A dc of 0 is accepted, but any other value must name a live DC. It serves only as a check:
    // the new memory DC takes nothing from it and starts with the default objects.
    if (!isStarted() || (dc != 0 && !dcOf(dc)))
        return 0;
    return createDC(DeviceContext::Type::Memory, 0);
}

BOOL DeleteDC(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    // Screen DCs are refused here; only memory DCs can be deleted by this call.
    if (!dc || dc->isScreen())
        return FALSE;
    destroyDC(dc);
    return TRUE;
}

INT SaveDC(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    // The level returned must fit a positive 16-bit integer. Levels count from 1, which leaves 0
    // to mean failure.
    if (!dc || dc->saved.size() >= 0x7FFF)
        return 0;
    dc->saved.push_back(dc->state);
    // The live state and the saved copy now both name the same objects, so each object is counted
    // once more. RestoreDC or destroyDC takes that count off again.
    retainState(handle, dc->state);
    return static_cast<INT>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, INT savedLevel) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return FALSE;
    int count = static_cast<int>(dc->saved.size());
    // A negative level counts back from the newest: with three saved states, -1 is level 3 and -3
    // is level 1, while -4 gives 0 and is refused.
    int level = savedLevel < 0 ? count + savedLevel + 1 : savedLevel;
    if (level < 1 || level > count)
        return FALSE;
    // The counts of the state being replaced are dropped. The saved state brings along the counts
    // SaveDC took for it, so it must not be retained again.
    releaseState(dc->state);
    dc->restoreState(std::move(dc->saved[static_cast<size_t>(level - 1)]));
    // States newer than the restored one are thrown away and their counts with them. With three
    // saved and level 2, index 1 has been moved out and is skipped, index 2 is released, and one
    // state remains.
    for (int i = level; i < count; ++i)
        releaseState(dc->saved[static_cast<size_t>(i)]);
    dc->saved.resize(static_cast<size_t>(level - 1));
    return TRUE;
}

INT GetDeviceCaps(HDC handle, INT index) {
    // The handle is only checked: the answers describe the screen even for a memory DC with a
    // monochrome bitmap.
    if (!dcOf(handle))
        return 0;
    const Surface& screen = gdiState().screen;
    bool palette = screen.format() == PixelFormat::Indexed8;
    switch (index) {
    case DRIVERVERSION:
        return 0x030A;
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZSIZE:
        // Pixels become millimetres at 25.4 to the inch, multiplied first to keep precision: a
        // width of 640 gives 640 * 254 / 960, cut to 169.
        return static_cast<INT>(screen.width() * 254 / (10 * ScreenPixelsPerInch));
    case VERTSIZE:
        return static_cast<INT>(screen.height() * 254 / (10 * ScreenPixelsPerInch));
    case HORZRES:
        return static_cast<INT>(screen.width());
    case VERTRES:
        return static_cast<INT>(screen.height());
    case BITSPIXEL:
        return static_cast<INT>(platformBitsPerPixel(screen.format()));
    case PLANES:
        return 1;
    case NUMBRUSHES:
    case NUMPENS:
        return -1;
    case NUMFONTS:
        return 0;
    case NUMCOLORS:
        return palette ? SystemPalette::StaticCount : -1;
    case CLIPCAPS:
        return CP_RECTANGLE;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB |
               RC_FLOODFILL | (palette ? RC_PALETTE : 0);
    case ASPECTX:
    case ASPECTY:
        return 36;
    // The diagonal of the two values above: the square root of 36 * 36 + 36 * 36 is about 50.9.
    case ASPECTXY:
        return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return ScreenPixelsPerInch;
    case SIZEPALETTE:
        return palette ? SystemPalette::Size : 0;
    case NUMRESERVED:
        return palette ? SystemPalette::StaticCount : 0;
    case COLORRES:
        return palette ? 18 : 24;
    }
    // An index not listed is answered with 0, as a bad handle is.
    return 0;
}

COLORREF SetTextColor(HDC handle, COLORREF color) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return CLR_INVALID;
    COLORREF previous = dc->state.textColor;
    // Neither the transform nor the drawable area depends on this attribute, so it is stored
    // directly with nothing to work out again. The other simple attributes here are set the same
    // way.
    dc->state.textColor = color;
    return previous;
}

COLORREF GetTextColor(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    // A bad handle gives 0, which is also the value of black; SetTextColor reports it as
    // CLR_INVALID instead.
    return dc ? dc->state.textColor : 0;
}

COLORREF SetBkColor(HDC handle, COLORREF color) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return CLR_INVALID;
    COLORREF previous = dc->state.bkColor;
    dc->state.bkColor = color;
    return previous;
}

COLORREF GetBkColor(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? dc->state.bkColor : 0;
}

INT SetBkMode(HDC handle, INT mode) {
    DeviceContext* dc = dcOf(handle);
    // Both valid modes are non-zero, so a result of 0 means the call failed and the mode stayed as
    // it was.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    INT previous = static_cast<INT>(dc->state.bkMode);
    dc->state.bkMode = mode;
    return previous;
}

INT GetBkMode(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? static_cast<INT>(dc->state.bkMode) : 0;
}

INT SetROP2(HDC handle, INT mode) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    INT previous = static_cast<INT>(dc->state.rop2);
    dc->state.rop2 = mode;
    return previous;
}

INT GetROP2(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? static_cast<INT>(dc->state.rop2) : 0;
}

UINT SetTextAlign(HDC handle, UINT align) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return 0;
    UINT previous = dc->state.textAlign;
    // The flags are stored unchecked. The default alignment is itself 0, so the previous value may
    // be 0 on success too.
    dc->state.textAlign = align;
    return previous;
}

UINT GetTextAlign(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? dc->state.textAlign : 0;
}

INT SetMapMode(HDC handle, INT mode) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    INT previous = static_cast<INT>(dc->state.mapping.mode);
    // The mapping goes through setMapping rather than straight into the state, or the transform
    // would go on converting by the old mode.
    dc->setMapping(withMode(dc->state.mapping, mode, resolutionOf(*dc)));
    return previous;
}

INT GetMapMode(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? static_cast<INT>(dc->state.mapping.mode) : 0;
}

DWORD SetWindowExt(HDC handle, INT x, INT y) {
    DeviceContext* dc = dcOf(handle);
    // A zero extent is refused because the extents are divisors in one direction of the conversion
    // or the other.
    if (!dc || !hasFreeExtents(dc->state.mapping) || x == 0 || y == 0)
        return 0;
    Mapping mapping = dc->state.mapping;
    // The change is made on a copy, so the DC never holds a new window extent with an unadjusted
    // viewport.
    SIZE previous = std::exchange(mapping.windowExt, SIZE{x, y});
    // In MM_ISOTROPIC this can shrink the viewport: a window of 100 by 50 with a viewport of 96 by
    // -96 makes it 96 by -48. A later window extent does not widen it again, so a program sets the
    // window extent first and the viewport extent after it.
    dc->setMapping(adjustedForMode(mapping, resolutionOf(*dc)));
    return packSize(previous);
}

DWORD GetWindowExt(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? packSize(dc->state.mapping.windowExt) : 0;
}

DWORD SetViewportExt(HDC handle, INT x, INT y) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !hasFreeExtents(dc->state.mapping) || x == 0 || y == 0)
        return 0;
    Mapping mapping = dc->state.mapping;
    SIZE previous = std::exchange(mapping.viewportExt, SIZE{x, y});
    dc->setMapping(adjustedForMode(mapping, resolutionOf(*dc)));
    return packSize(previous);
}

DWORD GetViewportExt(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? packSize(dc->state.mapping.viewportExt) : 0;
}

DWORD ScaleWindowExt(HDC handle, INT xNumerator, INT xDenominator, INT yNumerator, INT yDenominator) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !hasFreeExtents(dc->state.mapping))
        return 0;
    SIZE scaled;
    if (!scaleExtent(dc->state.mapping.windowExt, xNumerator, xDenominator, yNumerator, yDenominator, scaled))
        return 0;
    // Going through SetWindowExt applies the isotropic adjustment and returns the extent from
    // before the scaling.
    return SetWindowExt(handle, scaled.cx, scaled.cy);
}

DWORD ScaleViewportExt(HDC handle, INT xNumerator, INT xDenominator, INT yNumerator, INT yDenominator) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !hasFreeExtents(dc->state.mapping))
        return 0;
    SIZE scaled;
    if (!scaleExtent(dc->state.mapping.viewportExt, xNumerator, xDenominator, yNumerator, yDenominator, scaled))
        return 0;
    return SetViewportExt(handle, scaled.cx, scaled.cy);
}

DWORD SetWindowOrg(HDC handle, INT x, INT y) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return 0;
    Mapping mapping = dc->state.mapping;
    // Unlike the extents, the origins can be moved in every mode, MM_TEXT included.
    POINT previous = std::exchange(mapping.windowOrg, POINT{x, y});
    dc->setMapping(mapping);
    return packPoint(previous);
}

DWORD GetWindowOrg(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? packPoint(dc->state.mapping.windowOrg) : 0;
}

DWORD SetViewportOrg(HDC handle, INT x, INT y) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return 0;
    Mapping mapping = dc->state.mapping;
    POINT previous = std::exchange(mapping.viewportOrg, POINT{x, y});
    dc->setMapping(mapping);
    return packPoint(previous);
}

DWORD GetViewportOrg(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? packPoint(dc->state.mapping.viewportOrg) : 0;
}

DWORD OffsetWindowOrg(HDC handle, INT dx, INT dy) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return 0;
    POINT p = dc->state.mapping.windowOrg;
    // The setter returns the origin it replaces, so the caller gets the position before the
    // offset.
    return SetWindowOrg(handle, static_cast<INT>(p.x + dx), static_cast<INT>(p.y + dy));
}

DWORD OffsetViewportOrg(HDC handle, INT dx, INT dy) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return 0;
    POINT p = dc->state.mapping.viewportOrg;
    return SetViewportOrg(handle, static_cast<INT>(p.x + dx), static_cast<INT>(p.y + dy));
}

BOOL DPtoLP(HDC handle, LPPOINT points, INT count) {
    DeviceContext* dc = dcOf(handle);
    // A null array passes when there is nothing to convert; the loop then does not run and the
    // call succeeds.
    if (!dc || (!points && count > 0))
        return FALSE;
    // Device coordinates are relative to the DC's own origin, so the surface origin plays no part
    // in this call or in LPtoDP.
    const CoordinateTransform& t = dc->transform();
    for (INT i = 0; i < count; ++i)
        points[i] = {static_cast<INT>(t.horizontal().toLogical(points[i].x)),
                     static_cast<INT>(t.vertical().toLogical(points[i].y))};
    return TRUE;
}

BOOL LPtoDP(HDC handle, LPPOINT points, INT count) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || (!points && count > 0))
        return FALSE;
    const CoordinateTransform& t = dc->transform();
    // The points are overwritten in place. Rounding can lose detail that DPtoLP does not bring
    // back: x = 1 in MM_LOMETRIC with origins at 0 becomes 0 and returns as 0.
    for (INT i = 0; i < count; ++i)
        points[i] = {static_cast<INT>(t.horizontal().toDevice(points[i].x)),
                     static_cast<INT>(t.vertical().toDevice(points[i].y))};
    return TRUE;
}

DWORD SetBrushOrg(HDC handle, INT x, INT y) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return 0;
    POINT previous = dc->state.brushOrg;
    // The brush origin is kept apart from the mapping, so the transform stays valid, and SaveDC
    // saves it with the rest of the state.
    dc->state.brushOrg = {x, y};
    return packPoint(previous);
}

DWORD GetBrushOrg(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? packPoint(dc->state.brushOrg) : 0;
}
