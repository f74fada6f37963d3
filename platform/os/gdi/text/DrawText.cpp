// DrawText: formatted text in a rectangle.
#include "platform/os/gdi/objects/Font.h"
#include "platform/os/gdi/text/FontFace.h"
#include "platform/os/gdi/text/TextLayout.h"
#include "platform/os/gdi/text/TextRenderer.h"

#include <algorithm>
#include <cstring>

using namespace gdi;

INT DrawText(HDC handle, LPCSTR text, INT count, LPRECT rect, UINT format) {
    DeviceContext* dc = dcOf(handle);
    // Null text is accepted only with a count of 0, and is then laid out as an empty string.
    if (!dc || !rect || (!text && count != 0))
        return 0;
    // A negative count means the text ends at its terminator, searched for within 32767 bytes; any
    // other count is taken as given.
    int length = count < 0 ? static_cast<int>(strnlen(text, 0x7FFF)) : count;
    Font& font = selectedFont(*dc);
    FontFace& face = font.faceFor(dc->transform());
    const FaceMetrics& m = face.metrics();
    // Laid out in the pixels of the surface, inside the rectangle as given.
    const CoordinateTransform& t = dc->transform();
    const IntRect box = t.rect(*rect);
    int32_t lineHeight = m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);
    int32_t boxWidth = box.right - box.left;
    std::vector<LayoutLine> lines = layoutText(face, text ? text : "", length, format, boxWidth);
    int32_t totalHeight = lineHeight * static_cast<int32_t>(lines.size());

    if (format & DT_CALCRECT) {
        int32_t widest = 0;
        for (const LayoutLine& line : lines)
            widest = std::max(widest, line.width);
        // The extent is added to the box in surface pixels and then mapped back to logical units.
        // Only right and bottom change; left and top stay as the caller set them.
        rect->right = static_cast<INT>(t.horizontal().fromSurface(box.left + widest));
        rect->bottom = static_cast<INT>(t.vertical().fromSurface(box.top + totalHeight));
        return static_cast<INT>(totalHeight);
    }

    int32_t y = box.top;
    // Vertical alignment applies to single-line text only, and centring wins over bottom. A
    // 16-pixel line in a 100-pixel box starts (100 - 16) / 2 = 42 below its top.
    if (format & DT_SINGLELINE) {
        int32_t boxHeight = box.bottom - box.top;
        if (format & DT_VCENTER)
            y = box.top + (boxHeight - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = box.bottom - lineHeight;
    }
    const IntRect* clip = (format & DT_NOCLIP) ? nullptr : &box;
    bool opaque = dc->state.bkMode == OPAQUE;
    for (const LayoutLine& line : lines) {
        int32_t x = box.left;
        // A line wider than the box gives a negative offset here and so starts left of it.
        if (format & DT_CENTER)
            x = box.left + (boxWidth - line.width) / 2;
        else if (format & DT_RIGHT)
            x = box.right - line.width;
        // The run only points into the line's text and advances, so lines must stay unchanged
        // while it is drawn.
        TextLine run{line.text.data(), static_cast<int>(line.text.size()), line.advances.data(), line.underlined};
        drawLine(*dc, font, x, y, run, opaque, clip);
        y += lineHeight;
    }
    return static_cast<INT>(totalHeight);
}
