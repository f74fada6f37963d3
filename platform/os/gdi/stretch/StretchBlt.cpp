// Stretched block transfers between device contexts, and the DC's
// stretching mode.
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/draw/FormatConversion.h"
#include "platform/os/gdi/raster/RasterOp.h"
#include "platform/os/gdi/stretch/StretchRows.h"

#include <algorithm>
#include <cstring>

using namespace gdi;

namespace {

// The pixels of a surface already in the destination's format, as a source
// of StretchRows.
template <class Pixel> class SurfaceRows {
public:
    explicit SurfaceRows(const Surface& surface) : surface_(surface) {}
    int32_t width() const { return surface_.width(); }
    int32_t height() const { return surface_.height(); }
    bool bottomUp() const { return false; }
    // Must come before convert or a gather, which read the row kept here.
    bool select(int32_t y) {
        row_ = surface_.rowAs<Pixel>(y);
        return true;
    }
    void convert(int32_t x, int32_t n, Pixel* out) {
        // n is 0 when no destination column of a combining stretch falls inside the source.
        if (n > 0)
            std::memcpy(out, row_ + x, static_cast<size_t>(n) * sizeof(Pixel));
    }
    // Columns that miss the source arrive as 0, so the row needs at least one pixel; the caller
    // then leaves those destination pixels unwritten.
    void gather(const int32_t* columns, int32_t n, Pixel* out) {
        for (int32_t i = 0; i < n; ++i)
            out[i] = row_[columns[i]];
    }
    void gatherStepped(const ColumnStep& step, int32_t n, Pixel* out) {
        for (int32_t i = 0; i < n; ++i)
            out[i] = row_[step.column(i)];
    }
    const uint8_t* covered() const { return nullptr; }

private:
    const Surface& surface_;
    const Pixel* row_ = nullptr;
};

template <class Pixel>
IntRect stretchAs(Surface& dest, const Region& area, const Surface& source, const StretchGeometry& geometry,
                  StretchMode mode, uint8_t op, const Pattern* pattern) {
    IntRect box = area.bounds();
    // The box may span gaps in the area; the writer still clips each row to the area itself.
    RowWriter<Pixel> writer(dest, area, box.left, box.right, op, pattern);
    SurfaceRows<Pixel> rows(source);
    StretchRows<Pixel, SurfaceRows<Pixel>> stretch(rows, geometry, mode, writer);
    stretch.run(box.top, box.bottom);
    return writer.drawn();
}

// These are the values 1 to 3 that StretchMode names; StretchBlt casts the stored mode without
// testing it again.
bool isStretchMode(int mode) { return mode >= BLACKONWHITE && mode <= COLORONCOLOR; }

} // namespace

INT SetStretchBltMode(HDC handle, INT mode) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !isStretchMode(mode))
        return 0;
    INT previous = static_cast<INT>(dc->state.stretchMode);
    dc->state.stretchMode = mode;
    return previous;
}

INT GetStretchBltMode(HDC handle) {
    DeviceContext* dc = dcOf(handle);
    return dc ? static_cast<INT>(dc->state.stretchMode) : 0;
}

// Turns both rectangles into device corners, copies the usable source pixels into a separate
// surface of the destination's format, then stretches that copy row by row through the drawable
// area. An operation without a source ends early as a plain pattern fill. A transfer that has
// nothing to draw counts as success.
BOOL StretchBlt(HDC destination, INT x, INT y, INT width, INT height, HDC source, INT sourceX, INT sourceY,
                INT sourceWidth, INT sourceHeight, DWORD rop) {
    DeviceContext* dest = dcOf(destination);
    if (!dest)
        return FALSE;
    const uint8_t op = rop3Index(rop);
    const bool usesSource = rop3UsesSource(op);
    // The source handle is not looked up when the operation reads no source, so it may be null.
    DeviceContext* src = usesSource ? dcOf(source) : nullptr;
    Surface* destSurface = dest->surface();
    Surface* srcSurface = src ? src->surface() : nullptr;
    if (!destSurface || (usesSource && !srcSurface))
        return FALSE;

    StretchGeometry geometry;
    int32_t sx0 = src ? src->transform().x(sourceX) : 0, sy0 = src ? src->transform().y(sourceY) : 0;
    // The far corner is transformed instead of the extent, so a negative width shows as swapped
    // corners. Without a source, the 0 to 1 extent keeps fromCorners from refusing the call as
    // empty.
    int32_t sx1 = src ? src->transform().x(int32_t{sourceX} + sourceWidth) : 1;
    int32_t sy1 = src ? src->transform().y(int32_t{sourceY} + sourceHeight) : 1;
    if (!StretchGeometry::fromCorners(dest->transform().x(x), dest->transform().y(y),
                                      dest->transform().x(int32_t{x} + width), dest->transform().y(int32_t{y} + height),
                                      sx0, sy0, sx1, sy1, geometry))
        return TRUE;

    Pattern pattern;
    if (rop3UsesPattern(op) && !realizeBrush(*dest, dest->state.brush, pattern))
        return TRUE;
    if (!usesSource) {
        paintRect(*dest, geometry.dest, &pattern, op);
        return TRUE;
    }
    Region area = dest->drawable();
    area.intersect(geometry.dest);
    if (area.isEmpty())
        return TRUE;

    // The part of the source rectangle that exists, in the destination's
    // format and apart from the destination (which it may be).
    IntRect part = geometry.source;
    IntRect bounds = srcSurface->bounds();
    part = {std::max(part.left, bounds.left), std::max(part.top, bounds.top), std::min(part.right, bounds.right),
            std::min(part.bottom, bounds.bottom)};
    if (part.isEmpty())
        return TRUE;
    Surface copy;
    // Without a copy, an overlapping transfer within one surface could read pixels it had already
    // overwritten.
    if (srcSurface->format() != destSurface->format()) {
        copy = convertForBlit(*srcSurface, part.left, part.top, part.right - part.left, part.bottom - part.top,
                              blitConversion(*dest, *src));
    } else {
        copy = Surface(srcSurface->format(), part.right - part.left, part.bottom - part.top);
        const size_t bytes = static_cast<size_t>(copy.width()) * bytesPerPixel(copy.format());
        for (int32_t row = 0; row < copy.height(); ++row)
            std::memcpy(copy.row(row),
                        srcSurface->row(part.top + row) + static_cast<size_t>(part.left) * bytesPerPixel(copy.format()),
                        bytes);
    }
    // part has pixels here, so an empty copy means no surface could be made.
    if (copy.isEmpty())
        return FALSE;
    // Only the origin moves; the full extent stays so that the scale is unchanged. Source [10, 30)
    // on a surface 25 wide becomes [0, 20) over a copy of 15 columns; stretched to 40 unmirrored,
    // column 35 takes source column 17, past the copy, and is left alone.
    geometry.source.left -= part.left;
    geometry.source.right -= part.left;
    geometry.source.top -= part.top;
    geometry.source.bottom -= part.top;

    const Pattern* usedPattern = rop3UsesPattern(op) ? &pattern : nullptr;
    StretchMode mode = static_cast<StretchMode>(dest->state.stretchMode);
    // Rgb32 is written as 4-byte pixels, any other format as single bytes.
    IntRect drawn = destSurface->format() == PixelFormat::Rgb32
                        ? stretchAs<uint32_t>(*destSurface, area, copy, geometry, mode, op, usedPattern)
                        : stretchAs<uint8_t>(*destSurface, area, copy, geometry, mode, op, usedPattern);
    if (!drawn.isEmpty())
        dest->markDrawn(drawn);
    return TRUE;
}
