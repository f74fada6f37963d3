#include "platform/os/gdi/text/TextRenderer.h"

#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/objects/Font.h"
#include "platform/os/gdi/raster/RasterOp.h"
#include "platform/os/gdi/startup/GdiState.h"

#include <algorithm>

namespace gdi {

namespace {

constexpr uint8_t PatCopy = rop3Index(PATCOPY);

int advanceAt(FontFace& face, const TextLine& line, int i) {
    return line.widths ? line.widths[i] : face.advance(static_cast<uint8_t>(line.text[i]));
}

// Pixels of one line go through the drawable area captured once; for the
// usual single-rectangle area a bounds test is all it takes.
class InkWriter {
public:
    InkWriter(DeviceContext& dc, Region area, uint32_t value)
        : surface_(dc.surface()), area_(std::move(area)), bounds_(area_.bounds()), simple_(area_.rects().size() == 1),
          value_(value) {}
    void put(int32_t x, int32_t y) {
        if (!surface_ || !bounds_.contains(x, y) || (!simple_ && !area_.contains(x, y)))
            return;
        surface_->setPixel(x, y, value_);
    }
    void span(int32_t x0, int32_t x1, int32_t y) {
        for (int32_t x = x0; x < x1; ++x)
            put(x, y);
    }

private:
    Surface* surface_;
    Region area_;
    IntRect bounds_;
    bool simple_;
    uint32_t value_;
};

} // namespace

Font& selectedFont(DeviceContext& dc) {
    Font* font = lookup<Font>(dc.state.font);
    if (!font)
        font = lookup<Font>(gdiState().stock[SYSTEM_FONT]);
    return *font;
}

int32_t lineWidth(FontFace& face, const TextLine& line) {
    int32_t width = 0;
    for (int i = 0; i < line.count; ++i)
        width += advanceAt(face, line, i);
    return width;
}

void drawLine(DeviceContext& dc, Font& font, int32_t x, int32_t y, const TextLine& line, bool opaqueCell,
              const IntRect* clip) {
    FontFace& face = font.faceFor(dc.transform());
    const FaceMetrics& m = face.metrics();
    int32_t width = lineWidth(face, line);
    IntRect cell{x, y, x + width, y + m.height};
    if (opaqueCell) {
        Pattern paper = Pattern::solidValue(dc.pixelFor(dc.state.bkColor));
        IntRect area = cell;
        if (clip) {
            area.left = std::max(area.left, clip->left);
            area.top = std::max(area.top, clip->top);
            area.right = std::min(area.right, clip->right);
            area.bottom = std::min(area.bottom, clip->bottom);
        }
        paintRect(dc, area, &paper, PatCopy);
    }
    Region area = dc.drawable();
    if (clip)
        area.intersect(*clip);
    if (area.isEmpty())
        return;
    InkWriter ink(dc, area, dc.pixelFor(dc.state.textColor));
    const int32_t baseline = y + m.ascent;
    // The underline sits just below the baseline, inside the cell.
    const int32_t underlineY = baseline + 1 < cell.bottom ? baseline + 1 : cell.bottom - 1;
    int32_t penX = x;
    for (int i = 0; i < line.count; ++i) {
        const Glyph& g = face.glyph(static_cast<uint8_t>(line.text[i]));
        int32_t gx = penX + g.left, gy = baseline - g.top;
        for (int row = 0; row < g.rows; ++row)
            for (int col = 0; col < g.width; ++col)
                if (g.bits[static_cast<size_t>(row * g.width + col)])
                    ink.put(gx + col, gy + row);
        int advance = advanceAt(face, line, i);
        if (i == line.underlined)
            ink.span(penX, penX + advance, underlineY);
        penX += advance;
    }
    if (font.logical.lfUnderline)
        ink.span(x, x + width, underlineY);
    if (font.logical.lfStrikeOut)
        ink.span(x, x + width, baseline - (m.ascent - m.internalLeading) / 3);
    dc.markDrawn(cell);
}

} // namespace gdi
