/*
 * Paints a bitmap by chaining a row source that yields converted destination pixels, a scaler that
 * maps them to the destination, and a writer given the clip area and raster operation. paintDib
 * first narrows the clip to the part of the destination rectangle that lies on the surface, then
 * picks the pixel type from the surface's format.
 */
#include "platform/os/gdi/dib/DibPainter.h"

#include "platform/os/gdi/dib/DibRowSource.h"
#include "platform/os/gdi/stretch/StretchRows.h"

namespace gdi {

namespace {

template <class Pixel>
IntRect paintAs(Surface& dest, const Region& area, const DeviceColors& colors, const DibImage& image,
                const DibPaint& paint) {
    IntRect box = area.bounds();
    RowWriter<Pixel> writer(dest, area, box.left, box.right, paint.rop, paint.pattern);
    DibRowSource<Pixel> source(image, colors, paint.firstStored, paint.storedCount);
    StretchRows<Pixel, DibRowSource<Pixel>> rows(source, paint.geometry, paint.mode, writer);
    rows.run(box.top, box.bottom);
    return writer.drawn();
}

} // namespace

IntRect paintDib(Surface& dest, const Region& clip, const DeviceColors& colors, const DibImage& image,
                 const DibPaint& paint) {
    Region area = clip;
    area.intersect(paint.geometry.dest);
    area.intersect(dest.bounds());
    if (area.isEmpty())
        return {};
    if (dest.format() == PixelFormat::Rgb32)
        return paintAs<uint32_t>(dest, area, colors, image, paint);
    return paintAs<uint8_t>(dest, area, colors, image, paint);
}

Surface surfaceOfDib(const DibImage& image, const DeviceColors& colors) {
    Surface surface(colors.format(), image.info.width, image.info.height);
    if (surface.isEmpty())
        return surface;
    // Source and destination are the same rectangle, so the image is copied one to one; the
    // remaining fields keep their defaults.
    DibPaint paint;
    paint.geometry.dest = surface.bounds();
    paint.geometry.source = surface.bounds();
    paintDib(surface, Region(surface.bounds()), colors, image, paint);
    return surface;
}

} // namespace gdi
