#include "platform/os/gdi/text/FontFace.h"

#include "platform/host/text/CodePage1252.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace gdi {

namespace {

int ceil26(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }
int floor26(FT_Pos v) { return static_cast<int>(v >> 6); }
int round26(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

} // namespace

FontFace::FontFace(FT_FaceRec_* face, std::string name, int extraAscent, int extraDescent, int weight, bool italic,
                   int family, int fallbackHeight)
    : face_(face), name_(std::move(name)) {
    FaceMetrics& m = metrics_;
    m.weight = weight;
    m.italic = italic;
    m.family = family & 0xF0;
    if (!face_) {
        m.height = fallbackHeight > 0 ? fallbackHeight : 13;
        m.ascent = m.height * 4 / 5;
        m.descent = m.height - m.ascent;
        m.aveCharWidth = m.maxCharWidth = (m.height + 1) / 2;
        return;
    }
    const FT_Size_Metrics& size = face_->size->metrics;
    m.ascent = ceil26(size.ascender) + extraAscent;
    m.descent = -floor26(size.descender) + extraDescent;
    m.height = m.ascent + m.descent;
    m.internalLeading = m.height - size.y_ppem;
    if (m.internalLeading < 0)
        m.internalLeading = 0;
    m.fixedPitch = FT_IS_FIXED_WIDTH(face_);
    m.aveCharWidth = advance('x');
    int widest = round26(size.max_advance);
    m.maxCharWidth = widest > m.aveCharWidth ? widest : m.aveCharWidth;
}

const Glyph& FontFace::glyph(uint8_t ch) {
    auto& slot = glyphs_[ch];
    if (!slot) {
        slot = std::make_unique<Glyph>();
        loadGlyph(ch, *slot);
    }
    return *slot;
}

void FontFace::loadGlyph(uint8_t ch, Glyph& out) {
    if (!face_) {
        out.advance = metrics_.aveCharWidth;
        return;
    }
    // The character maps are Unicode. A byte the code page leaves unassigned
    // gets glyph 0, the face's missing character; it must not be looked up
    // as U+0000, which the screen faces draw.
    const char32_t codePoint = host::cp1252::codePoint(ch);
    FT_UInt index = codePoint != 0 || ch == 0 ? FT_Get_Char_Index(face_, codePoint) : 0;
    if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0)
        return;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
        return;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.advance = round26(slot->advance.x);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.bits.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.rows), 0);
    int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    for (int y = 0; y < out.rows; ++y) {
        const unsigned char* row =
            bitmap.buffer + static_cast<ptrdiff_t>(bitmap.pitch < 0 ? out.rows - 1 - y : y) * pitch;
        for (int x = 0; x < out.width; ++x) {
            bool ink = false;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                ink = (row[x / 8] >> (7 - x % 8)) & 1;
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                ink = row[x] >= 128;
            out.bits[static_cast<size_t>(y * out.width + x)] = ink ? 1 : 0;
        }
    }
}

} // namespace gdi
