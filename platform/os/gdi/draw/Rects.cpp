// Rectangles: fills, frames, inversion, the focus frame and PatBlt.
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/objects/Brush.h"
#include "platform/os/gdi/raster/RasterOp.h"

namespace gdi {

namespace {

constexpr uint8_t PatCopy = rop3Index(PATCOPY);
constexpr uint8_t PatInvert = rop3Index(PATINVERT);
constexpr uint8_t DstInvert = rop3Index(DSTINVERT);

// The one-pixel border of r as four non-overlapping strips.
Region frameOf(const IntRect& r, int32_t thickness = 1) {
    // Taking the interior out of the whole leaves the border: a 10 x 10 rectangle loses its inner
    // 8 x 8 and keeps 36 pixels.
    Region frame(r);
    frame.subtract(IntRect{r.left + thickness, r.top + thickness, r.right - thickness, r.bottom - thickness});
    return frame;
}

} // namespace

} // namespace gdi

using namespace gdi;

INT FillRect(HDC handle, LPCRECT rect, HBRUSH brush) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !rect)
        return 0;
    Pattern pattern;
    // Two cases end here: a handle that is no brush fails with 0, while a real brush that yields
    // no pattern has nothing to paint and succeeds.
    if (!realizeBrush(*dc, brush, pattern))
        return lookup<Brush>(brush) ? 1 : 0;
    paintRect(*dc, dc->transform().rect(*rect), &pattern, PatCopy);
    return 1;
}

INT FrameRect(HDC handle, LPCRECT rect, HBRUSH brush) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !rect)
        return 0;
    Pattern pattern;
    if (!realizeBrush(*dc, brush, pattern))
        return lookup<Brush>(brush) ? 1 : 0;
    IntRect r = dc->transform().rect(*rect);
    // Has to come before frameOf, which moves the edges inwards and would turn an empty rectangle
    // inside out.
    if (r.isEmpty())
        return 1;
    paintArea(*dc, frameOf(r), &pattern, PatCopy);
    return 1;
}

void InvertRect(HDC handle, LPCRECT rect) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !rect)
        return;
    paintRect(*dc, dc->transform().rect(*rect), nullptr, DstInvert);
}

void DrawFocusRect(HDC handle, LPCRECT rect) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !rect)
        return;
    IntRect r = dc->transform().rect(*rect);
    if (r.isEmpty())
        return;
    // A checkerboard aligned to the surface: every other pixel of the frame
    // is inverted, and drawing the same frame again restores it.
    Pattern dots;
    dots.solid = false;
    // XOR with the surface's full pixel mask flips every bit of a pixel, and the zero cells leave
    // theirs alone.
    uint32_t ink = dc->surface() ? dc->surface()->mask() : 1;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            dots.cells[static_cast<size_t>(y * 8 + x)] = ((x + y) & 1) == 0 ? ink : 0;
    paintArea(*dc, frameOf(r), &dots, PatInvert);
}

BOOL PatBlt(HDC handle, INT x, INT y, INT width, INT height, DWORD rop) {
    DeviceContext* dc = dcOf(handle);
    if (!dc)
        return FALSE;
    uint8_t op = rop3Index(rop);
    // There is no source DC here, so an operation that reads one, such as SRCCOPY, is refused.
    if (rop3UsesSource(op))
        return FALSE;
    IntRect r = dc->transform().orderedRect(x, y, static_cast<int32_t>(x) + width, static_cast<int32_t>(y) + height);
    Pattern pattern;
    // The brush is looked up only when the operation needs it, so DSTINVERT or BLACKNESS works
    // whatever is selected. A needed brush without a pattern draws nothing and still succeeds.
    if (rop3UsesPattern(op) && !realizeBrush(*dc, dc->state.brush, pattern))
        return TRUE;
    paintRect(*dc, r, &pattern, op);
    return TRUE;
}
