// Text output and measurement.
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/objects/Font.h"
#include "platform/os/gdi/raster/RasterOp.h"
#include "platform/os/gdi/text/FontFace.h"
#include "platform/os/gdi/text/TextRenderer.h"

#include <algorithm>
#include <cstring>

using namespace gdi;

namespace {

// Where the cell's top-left corner goes for a reference point, by the DC's
// text alignment; the reference point is in surface coordinates.
void alignCell(UINT align, const FaceMetrics& m, int32_t width, int32_t& x, int32_t& y) {
    // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the full mask
    // is compared first; the other order would take centred text for right-aligned. With x 100 and
    // width 50, centring gives 75 and right alignment 50.
    if ((align & TA_CENTER) == TA_CENTER)
        x -= width / 2;
    else if (align & TA_RIGHT)
        x -= width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        y -= m.ascent;
    else if (align & TA_BOTTOM)
        y -= m.height;
}

// The common body of TextOut and ExtTextOut. The line is measured before anything is drawn,
// because both the alignment and the new current position depend on its width. A count of 0 is
// valid even with null text: the opaque rectangle is still painted and the result is TRUE.
BOOL outputText(HDC handle, INT x, INT y, UINT options, LPCRECT rect, LPCSTR text, int count, LPINT widths) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || count < 0 || (count > 0 && !text))
        return FALSE;
    Font& font = selectedFont(*dc);
    FontFace& face = font.faceFor(dc->transform());
    TextLine line{text, count, widths, -1};
    int32_t width = lineWidth(face, line);

    const CoordinateTransform& t = dc->transform();
    IntRect box{};
    if (rect)
        box = t.orderedRect(rect->left, rect->top, rect->right, rect->bottom);
    // The whole rectangle is filled, however little of it the text covers, and before the glyphs,
    // which would otherwise be painted over.
    if (rect && (options & ETO_OPAQUE)) {
        Pattern paper = Pattern::solidValue(dc->pixelFor(dc->state.bkColor));
        paintRect(*dc, box, &paper, rop3Index(PATCOPY));
    }

    UINT align = dc->state.textAlign;
    bool updateCp = align & TA_UPDATECP;
    // With TA_UPDATECP the current position replaces the caller's x and y.
    POINT reference = updateCp ? dc->state.position : POINT{x, y};
    // Kept apart from left, which alignCell moves: the new current position is counted from the
    // reference point, not from the cell's corner.
    const int32_t referenceX = t.x(reference.x);
    int32_t left = referenceX, top = t.y(reference.y);
    alignCell(align, face.metrics(), width, left, top);
    const IntRect* clip = rect && (options & ETO_CLIPPED) ? &box : nullptr;
    if (count > 0)
        drawLine(*dc, font, left, top, line, dc->state.bkMode == OPAQUE, clip);
    if (updateCp) {
        // Centred text leaves the position alone. From surface x 100 with width 30, right-aligned
        // text moves it to the logical place of 70, left-aligned text to that of 130; y stays as
        // it was.
        if ((align & TA_CENTER) == TA_CENTER) {
        } else if (align & TA_RIGHT) {
            dc->state.position.x = static_cast<INT>(t.horizontal().fromSurface(referenceX - width));
        } else {
            dc->state.position.x = static_cast<INT>(t.horizontal().fromSurface(referenceX + width));
        }
    }
    return TRUE;
}

} // namespace

BOOL TextOut(HDC dc, INT x, INT y, LPCSTR text, INT count) {
    return outputText(dc, x, y, 0, nullptr, text, count, nullptr);
}

BOOL ExtTextOut(HDC dc, INT x, INT y, UINT options, LPCRECT rect, LPCSTR text, UINT count, LPINT widths) {
    return outputText(dc, x, y, options, rect, text, count, widths);
}

// Packs the width into the low word and the height into the high one. Failure is 0, while valid
// empty text has width 0 but still the height of the face.
DWORD GetTextExtent(HDC handle, LPCSTR text, INT count) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || count < 0 || (count > 0 && !text))
        return 0;
    const CoordinateTransform& t = dc->transform();
    FontFace& face = selectedFont(*dc).faceFor(t);
    int32_t width = lineWidth(face, TextLine{text, count, nullptr, -1});
    // In logical units, as the mapping measures them.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(t.horizontal().lengthToLogical(width)),
                                       static_cast<WORD>(t.vertical().lengthToLogical(face.metrics().height))));
}

// Checks the arguments itself, so that a bad call returns FALSE and leaves size untouched instead
// of unpacking the 0 that GetTextExtent gives on failure.
BOOL GetTextExtentPoint(HDC handle, LPCSTR text, INT count, LPSIZE size) {
    if (!dcOf(handle) || !size || count < 0 || (count > 0 && !text))
        return FALSE;
    const DWORD extent = GetTextExtent(handle, text, count);
    size->cx = static_cast<INT>(LOWORD(extent));
    size->cy = static_cast<INT>(HIWORD(extent));
    return TRUE;
}

// widths must have room for last - first + 1 entries: 65 to 67 fills widths[0] to widths[2]. The
// limit of 0xFF keeps each code within one byte.
BOOL GetCharWidth(HDC handle, UINT first, UINT last, LPINT widths) {
    if (!dcOf(handle) || !widths || first > last || last > 0xFF)
        return FALSE;
    // Each the extent of the character alone, so that they measure as the
    // text does.
    for (UINT c = first; c <= last; ++c) {
        const char ch = static_cast<char>(c);
        widths[c - first] = static_cast<INT>(LOWORD(GetTextExtent(handle, &ch, 1)));
    }
    return TRUE;
}

BOOL GetTextMetrics(HDC handle, LPTEXTMETRIC metrics) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !metrics)
        return FALSE;
    const CoordinateTransform& t = dc->transform();
    Font& font = selectedFont(*dc);
    // A copy, so that the conversions below leave the face's own metrics in pixels.
    TEXTMETRIC tm = font.faceFor(t).textMetrics();
    // In logical units, as the mapping measures them.
    auto across = [&](INT v) { return static_cast<INT>(t.horizontal().lengthToLogical(v)); };
    auto down = [&](INT v) { return static_cast<INT>(t.vertical().lengthToLogical(v)); };
    tm.tmHeight = down(tm.tmHeight);
    tm.tmAscent = down(tm.tmAscent);
    tm.tmDescent = down(tm.tmDescent);
    tm.tmInternalLeading = down(tm.tmInternalLeading);
    tm.tmExternalLeading = down(tm.tmExternalLeading);
    tm.tmAveCharWidth = across(tm.tmAveCharWidth);
    tm.tmMaxCharWidth = across(tm.tmMaxCharWidth);
    tm.tmOverhang = across(tm.tmOverhang);
    // Both flags come from the logical font, since drawInk adds these lines as spans and they are
    // not part of the glyphs.
    tm.tmUnderlined = font.logical.lfUnderline ? 1 : 0;
    tm.tmStruckOut = font.logical.lfStrikeOut ? 1 : 0;
    *metrics = tm;
    return TRUE;
}

// Gives the name of the face in use, which may differ from the one the logical font asks for. The
// result leaves out the terminator: "Courier" with a count of 5 becomes "Cour" and returns 4, and
// a count of 1 stores just the terminator and returns 0.
INT GetTextFace(HDC handle, INT count, LPSTR faceName) {
    DeviceContext* dc = dcOf(handle);
    if (!dc || !faceName || count <= 0)
        return 0;
    const std::string& name = selectedFont(*dc).faceFor(dc->transform()).name();
    size_t n = std::min(name.size(), static_cast<size_t>(count - 1));
    std::memcpy(faceName, name.data(), n);
    faceName[n] = '\0';
    return static_cast<INT>(n);
}
