// Drawing device-independent bitmaps on a device context, one to one
// (SetDIBitsToDevice) and stretched (StretchDIBits).
//
// DIB coordinates of a bottom-up bitmap count rows from the bottom: a source
// rectangle (x, y, width, height) is the rows [y, y + height) from the
// bottom, whose top row lands on the destination's top row. Top-down
// bitmaps count from the top.
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/dib/DibImage.h"
#include "platform/os/gdi/dib/DibPainter.h"
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/raster/RasterOp.h"

#include <algorithm>

using namespace gdi;

namespace {

constexpr uint8_t SourceCopy = 0xCC;

// The picture rows [top, bottom) of DIB rows [y0, y1), rows of a bottom-up
// bitmap counted from its bottom.
void toPictureRows(const DibInfo& info, int32_t y0, int32_t y1, int32_t& top, int32_t& bottom) {
    if (info.topDown) {
        top = y0;
        bottom = y1;
        return;
    }
    top = info.height - y1;
    bottom = info.height - y0;
}

// Runs the paint on the DC, or only the pattern and destination part of the
// operation where it does not read the source.
bool paintOnDC(DeviceContext& dc, const DibImage& image, DibPaint paint) {
    Surface* surface = dc.surface();
    if (!surface)
        return false;
    Pattern pattern;
    if (rop3UsesPattern(paint.rop)) {
        if (!realizeBrush(dc, dc.state.brush, pattern))
            return true;
        paint.pattern = &pattern;
    }
    if (!rop3UsesSource(paint.rop)) {
        paintRect(dc, paint.geometry.dest, paint.pattern, paint.rop);
        return true;
    }
    IntRect drawn = paintDib(*surface, dc.drawable(), dc.colors(), image, paint);
    if (!drawn.isEmpty())
        dc.markDrawn(drawn);
    return true;
}

StretchMode stretchModeOf(const DeviceContext& dc) { return static_cast<StretchMode>(dc.state.stretchMode); }

} // namespace

INT SetDIBitsToDevice(HDC handle, INT x, INT y, INT width, INT height, INT sourceX, INT sourceY, UINT start, UINT lines,
                      LPCVOID bits, const BITMAPINFO* info, UINT colorUse) {
    DeviceContext* dc = dcOf(handle);
    DibImage image;
    if (!dc || !readDibParts(info, bits, colorUse, image))
        return 0;
    const DibInfo& dib = image.info;
    int32_t band = start < static_cast<UINT>(dib.height)
                       ? static_cast<int32_t>(std::min<uint32_t>(lines, static_cast<uint32_t>(dib.height) - start))
                       : 0;
    if (!image.holdsRows(band))
        return 0;
    if (band == 0 || width <= 0 || height <= 0)
        return static_cast<INT>(band);
    // The bitmap is not scaled: the destination's origin maps, its size is
    // in device pixels.
    int32_t left = dc->transform().x(x), top = dc->transform().y(y);
    DibPaint paint;
    paint.geometry.dest = {left, top, left + width, top + height};
    int32_t sourceTop = 0, sourceBottom = 0;
    toPictureRows(dib, sourceY, int32_t{sourceY} + height, sourceTop, sourceBottom);
    paint.geometry.source = {sourceX, sourceTop, int32_t{sourceX} + width, sourceBottom};
    paint.rop = SourceCopy;
    paint.firstStored = static_cast<int32_t>(start);
    paint.storedCount = band;
    paintOnDC(*dc, image, paint);
    return static_cast<INT>(band);
}

INT StretchDIBits(HDC handle, INT x, INT y, INT width, INT height, INT sourceX, INT sourceY, INT sourceWidth,
                  INT sourceHeight, LPCVOID bits, const BITMAPINFO* info, UINT colorUse, DWORD rop) {
    DeviceContext* dc = dcOf(handle);
    DibImage image;
    if (!dc || !readDibParts(info, bits, colorUse, image) || !image.holdsRows(image.info.height))
        return 0;
    const DibInfo& dib = image.info;
    DibPaint paint;
    // Both extents keep their signs: where they differ the picture mirrors.
    if (!StretchGeometry::fromCorners(dc->transform().x(x), dc->transform().y(y), dc->transform().x(int32_t{x} + width),
                                      dc->transform().y(int32_t{y} + height), sourceX, sourceY,
                                      int32_t{sourceX} + sourceWidth, int32_t{sourceY} + sourceHeight, paint.geometry))
        return static_cast<INT>(dib.height);
    // The signs were compared in the bitmap's own rows, which grow upwards
    // in a bottom-up bitmap; its rectangle's top row goes to the top.
    IntRect& source = paint.geometry.source;
    int32_t rows0 = source.top, rows1 = source.bottom;
    toPictureRows(dib, rows0, rows1, source.top, source.bottom);
    paint.mode = stretchModeOf(*dc);
    paint.rop = rop3Index(rop);
    paintOnDC(*dc, image, paint);
    return static_cast<INT>(dib.height);
}
