/*
 * Measures and draws one line of text on a DC's surface. drawLine fills the cell if asked, works
 * out the baseline and underline rows, then picks drawInk for the surface's pixel size. drawInk
 * moves a pen along the line and passes glyphs and rules to an InkWriter, which cuts them to the
 * drawable area and writes them through the loop from inkLoop. Measuring and drawing must agree on
 * the advances, or rules and background would not match the glyphs.
 */
#include "platform/os/gdi/text/TextRenderer.h"

#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/objects/Font.h"
#include "platform/os/gdi/raster/RasterOp.h"
#include "platform/os/gdi/startup/GdiState.h"
#include "platform/os/gdi/text/GlyphInk.h"

#include <algorithm>

namespace gdi {

namespace {

constexpr uint8_t PatCopy = rop3Index(PATCOPY);

// The cast to uint8_t keeps characters above 127 from becoming negative where char is signed.
int advanceAt(FontFace& face, const TextLine& line, int i) {
    return line.widths ? line.widths[i] : face.advance(static_cast<uint8_t>(line.text[i]));
}

// The ink of one line in the text colour, through the drawable area (and
// the call's clip rectangle): each glyph's box is clipped once against each
// rectangle of the area, and what is left is written a row at a time.
template <class T> class InkWriter {
public:
    // Without a clip the area's own bounds stand in, which cut nothing off. Surface and area are
    // held by reference and must outlive the writer.
    InkWriter(Surface& surface, const Region& area, const IntRect* clip, uint32_t value)
        : surface_(surface), area_(area), clip_(clip ? *clip : area.bounds()), value_(static_cast<T>(value)),
          loop_(inkLoop<T>()) {}

    // The glyph with its bitmap's top-left corner at (x, y).
    void glyph(const Glyph& g, int32_t x, int32_t y) {
        forEachPiece({x, y, x + g.width, y + g.rows}, [&](const IntRect& r) {
            // The surface pointer starts at the piece's corner, while ink skips the glyph rows
            // above it and the columns count from the glyph's left edge. A glyph at x 100 cut to
            // [103, 108) gives first 3 and end 8.
            InkPiece<T> piece{surface_.template rowAs<T>(r.top) + r.left,
                              surface_.pitch(),
                              g.ink.data() + static_cast<size_t>(r.top - y) * g.inkWords,
                              g.inkWords,
                              r.bottom - r.top,
                              r.left - x,
                              r.right - x};
            loop_(piece, value_);
        });
    }
    void span(int32_t x0, int32_t x1, int32_t y) {
        forEachPiece({x0, y, x1, y + 1}, [&](const IntRect& r) {
            std::fill(surface_.template rowAs<T>(y) + r.left, surface_.template rowAs<T>(y) + r.right, value_);
        });
    }

private:
    template <class F> void forEachPiece(const IntRect& box, F&& write) {
        const IntRect clipped = box.intersection(clip_);
        if (!clipped.isEmpty())
            area_.forEachIn(clipped, write);
    }

    Surface& surface_;
    const Region& area_;
    IntRect clip_;
    T value_;
    InkLoop<T> loop_;
};

template <class T>
void drawInk(DeviceContext& dc, Surface& surface, const Region& area, const IntRect* clip, FontFace& face,
             const Font& font, int32_t x, int32_t baseline, int32_t width, int32_t underlineY, const TextLine& line) {
    InkWriter<T> ink(surface, area, clip, dc.pixelFor(dc.state.textColor));
    int32_t penX = x;
    for (int i = 0; i < line.count; ++i) {
        const Glyph& g = face.glyph(static_cast<uint8_t>(line.text[i]));
        // left and top are offsets from the pen and the baseline to the bitmap's corner; top
        // counts upwards, hence the subtraction.
        ink.glyph(g, penX + g.left, baseline - g.top);
        // The same choice as in advanceAt, with the glyph already at hand.
        int advance = line.widths ? line.widths[i] : g.advance;
        if (i == line.underlined)
            ink.span(penX, penX + advance, underlineY);
        penX += advance;
    }
    const FaceMetrics& m = face.metrics();
    if (font.logical.lfUnderline)
        ink.span(x, x + width, underlineY);
    if (font.logical.lfStrikeOut)
        ink.span(x, x + width, baseline - (m.ascent - m.internalLeading) / 3);
}

} // namespace

Font& selectedFont(DeviceContext& dc) {
    Font* font = lookup<Font>(dc.state.font);
    if (!font)
        font = lookup<Font>(gdiState().stock[SYSTEM_FONT]);
    return *font;
}

// Sums advances, not ink, so a glyph may reach beyond this width.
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
    // The background goes first, as the ink is drawn over it.
    if (opaqueCell) {
        Pattern paper = Pattern::solidValue(dc.pixelFor(dc.state.bkColor));
        paintRect(dc, clip ? cell.intersection(*clip) : cell, &paper, PatCopy);
    }
    Surface* surface = dc.surface();
    const Region& area = dc.drawable();
    if (!surface || area.isEmpty())
        return;
    // With y 0 and ascent 13, a cell 16 high has its underline on row 14; in one 14 high that row
    // is outside, so it moves up to 13.
    const int32_t baseline = y + m.ascent;
    // The underline sits just below the baseline, inside the cell.
    const int32_t underlineY = baseline + 1 < cell.bottom ? baseline + 1 : cell.bottom - 1;
    if (surface->format() == PixelFormat::Rgb32)
        drawInk<uint32_t>(dc, *surface, area, clip, face, font, x, baseline, width, underlineY, line);
    else
        drawInk<uint8_t>(dc, *surface, area, clip, face, font, x, baseline, width, underlineY, line);
    dc.markDrawn(cell);
}

} // namespace gdi
