/*
 * Turns a FreeType face and a table description into pixel metrics and one-bit glyphs. The
 * constructor gives the shared face a size object of its own and measures it as a screen or a
 * scalable face; when that fails it drops the face and works out metrics from the description.
 * Glyphs are rendered on first use, thickened and then slanted where the style has to be made, and
 * kept. Because other FontFaces use the same FT_Face, their own size must be activated before
 * glyphs are loaded or the size is set.
 */
#include "platform/os/gdi/text/FontFace.h"

#include "platform/host/text/CodePage1252.h"
#include "platform/os/gdi/text/FaceTable.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

namespace gdi {

namespace {

// Measuring and drawing share these flags, so the metrics come from the same monochrome hinting as
// the glyphs that are drawn.
constexpr FT_Int32 LoadFlags = FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;

// A slanted glyph leans one column for every this many rows.
constexpr int SlantRows = 3;

// These bounds serve both the measuring loop and the reported character range. Control bytes below
// 0x20 can still be drawn but do not widen the metrics.
constexpr uint8_t FirstChar = 0x20;
constexpr uint8_t LastChar = 0xFF;

// FreeType's 26.6 values have 64 units to a pixel. For 65 units ceil26 gives 2, floor26 gives 1
// and round26 gives 1; round26 reaches 2 at 96.
int ceil26(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }
int floor26(FT_Pos v) { return static_cast<int>(v >> 6); }
int round26(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

// Rounds down for negative a too, where plain division would round toward zero: floorDiv(-1, 3) is
// -1. Without that, the rows just above and just below the baseline would share one shift and the
// slant would have a step twice as long. b must be positive.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The columns a slanted glyph's row moves right, by its distance above the
// baseline (0 for the row just above it).
int slantShift(int rowsAboveBaseline) { return floorDiv(rowsAboveBaseline, SlantRows); }

// Lays the ink out anew at width columns, column x of row y inked where
// inkAt(x, y) says.
template <class InkAt> void redrawInk(Glyph& g, int width, InkAt inkAt) {
    // Rows start on a word boundary, so 65 columns take two words a row. The glyph's fields change
    // only after the loop, and rows stays as it is.
    const int words = (width + 63) / 64;
    std::vector<uint64_t> ink(static_cast<size_t>(words) * static_cast<size_t>(g.rows), 0);
    for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < width; ++x)
            if (inkAt(x, y))
                ink[static_cast<size_t>(y * words + x / 64)] |= uint64_t{1} << (x % 64);
    g.width = width;
    g.inkWords = words;
    g.ink = std::move(ink);
}

// Ors the glyph with itself moved one column right: a stem in columns 2 and 3 becomes 2 to 4. The
// advance grows before the test for ink, so that a space widens like the other characters and
// matches the extra column measureCodePage adds.
void embolden(Glyph& g) {
    ++g.advance;
    if (g.width == 0)
        return;
    const Glyph old = g;
    redrawInk(g, g.width + 1,
              [&](int x, int y) { return (x < old.width && old.inkAt(x, y)) || (x > 0 && old.inkAt(x - 1, y)); });
}

// Moves each row by its height above the baseline and widens the bitmap to hold the result. With
// top 9 and 12 rows the shifts run from 2 down to -1, so the width grows by 3. The advance stays,
// which is why a slanted face has an overhang.
void slant(Glyph& g) {
    if (g.width == 0 || g.rows == 0)
        return;
    const int lowest = slantShift(g.top - g.rows), highest = slantShift(g.top - 1);
    const Glyph old = g;
    redrawInk(g, g.width + highest - lowest, [&](int x, int y) {
        // Works backwards from the new column to the old one. Subtracting lowest keeps each shift
        // at 0 or more; in the example above the first row moves 2 - (-1) = 3 columns.
        const int from = x - (slantShift(old.top - 1 - y) - lowest);
        return from >= 0 && from < old.width && old.inkAt(from, y);
    });
    // Gives back the offset taken out of the rows, so rows at the baseline keep their place
    // relative to the pen.
    g.left += lowest;
}

} // namespace

FontFace::FontFace(FT_FaceRec_* face, FaceDescription description) : face_(face), description_(std::move(description)) {
    // These fields are filled before measuring because advanceOf reads fixedPitch while the code
    // page is measured.
    FaceMetrics& m = metrics_;
    m.weight = description_.weight;
    m.italic = description_.italic;
    m.family = description_.pitchAndFamily & 0xF0;
    m.fixedPitch = (description_.pitchAndFamily & 3) == FIXED_PITCH;
    m.scalable = description_.scalable;
    if (face_ && FT_New_Size(face_, &size_) != 0)
        size_ = nullptr;
    if (face_ && size_ && description_.scalable)
        measureScalableFace();
    else if (face_ && size_)
        measureScreenFace();
    // The measuring methods report failure by clearing size_. After this block face_ and size_ are
    // either both set or both null, and loadGlyph relies on that to test face_ alone.
    if (!size_) {
        face_ = nullptr;
        measureWithoutFile();
    }
    // Needs the final ascent: with 13 rows above the baseline the top row moves 12 / 3 = 4
    // columns.
    if (description_.slanted)
        m.overhang = slantShift(m.ascent - 1);
}

// Frees the size but not the FT_Face, which belongs to the font library and must still be open at
// this point.
FontFace::~FontFace() {
    if (size_)
        FT_Done_Size(size_);
}

// FreeType loads glyphs at the face's active size, and another FontFace on the same file may have
// changed it since the last call.
bool FontFace::activate() { return size_ && FT_Activate_Size(size_) == 0; }

void FontFace::measureScreenFace() {
    FaceMetrics& m = metrics_;
    if (!activate() || face_->num_fixed_sizes < 1 || FT_Select_Size(face_, 0) != 0) {
        FT_Done_Size(size_);
        size_ = nullptr;
        return;
    }
    // The cell is the table's, which covers every glyph of the size's styles.
    m.ascent = description_.ascent;
    m.descent = description_.descent;
    m.height = m.ascent + m.descent;
    // What the cell has beyond the character height: a cell of 16 with a character height of 13
    // gives 3.
    m.internalLeading = std::max(0, m.height - description_.characterHeight);
    // Goes through the glyph cache, so 'x' is already loaded and kept here, and its advance
    // includes the column added to an emboldened face.
    m.aveCharWidth = advance('x');
    m.maxCharWidth = std::max(measureCodePage().widest, m.aveCharWidth);
    m.unitsPerEm = description_.characterHeight;
    m.cellUnits = m.height;
    m.averageWidthUnits = m.aveCharWidth;
}

void FontFace::measureScalableFace() {
    FaceMetrics& m = metrics_;
    // The platform measures outlines by the ascent and descent of their
    // OS/2 table, which bound every glyph; hhea's where a font lacks it.
    long ascentUnits = face_->ascender, descentUnits = -face_->descender;
    // Version 0xFFFF is FreeType's mark for a missing OS/2 table. A table whose ascent and descent
    // are both 0 is passed over too, leaving the hhea values.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascentUnits = os2->usWinAscent;
        descentUnits = os2->usWinDescent;
        m.averageWidthUnits = os2->xAvgCharWidth;
    }
    const long span = std::max(1L, ascentUnits + descentUnits);
    // A negative height is the em itself. A positive one is a cell, scaled to an em with rounding:
    // 16 pixels, 2048 units per em and a span of 2355 give 14. Height 0 ends up as an em of 1.
    int em = description_.height < 0 ? -description_.height : 0;
    if (description_.height > 0)
        em = static_cast<int>((static_cast<long>(description_.height) * face_->units_per_EM + span / 2) / span);
    em = std::max(em, 1);
    // FT_Set_Pixel_Sizes changes the active size, so without activating first it would resize
    // another FontFace of the same file.
    if (!activate() || FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(em)) != 0) {
        FT_Done_Size(size_);
        size_ = nullptr;
        return;
    }
    const FT_Size_Metrics& size = size_->metrics;
    // Hinting may lift a glyph a pixel beyond the outline's ascent or
    // descent; the cell takes in every glyph of the code page.
    const CodePageExtent glyphs = measureCodePage();
    // Ascent and descent are each rounded up to whole pixels, so the cell may come out taller than
    // the height asked for.
    m.ascent = std::max(ceil26(FT_MulFix(ascentUnits, size.y_scale)), glyphs.top);
    m.descent = std::max(ceil26(FT_MulFix(descentUnits, size.y_scale)), glyphs.bottom);
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - static_cast<int>(size.y_ppem));
    m.externalLeading = std::max(0, round26(size.height) - (ceil26(size.ascender) - floor26(size.descender)));
    m.aveCharWidth = advance('x');
    m.maxCharWidth = std::max(glyphs.widest, m.aveCharWidth);
    m.unitsPerEm = face_->units_per_EM;
    m.cellUnits = static_cast<int>(span);
    // Only when the OS/2 table gave no average: turns the pixel width back into design units, so 7
    // pixels at an em of 14 and 2048 units give 1024.
    if (m.averageWidthUnits == 0)
        m.averageWidthUnits = static_cast<int>(static_cast<long>(m.aveCharWidth) * face_->units_per_EM / em);
}

// Invents metrics from the description alone. A character height of -12 becomes a cell of 12 + 3 =
// 15, split into ascent 12 and descent 3; a positive height is the cell as it stands.
void FontFace::measureWithoutFile() {
    FaceMetrics& m = metrics_;
    if (description_.scalable) {
        const int h = description_.height;
        m.height = h > 0 ? h : -h + (-h) / 4;
        m.ascent = m.height * 4 / 5;
        m.descent = m.height - m.ascent;
    } else {
        m.ascent = description_.ascent;
        m.descent = description_.descent;
        m.height = m.ascent + m.descent;
    }
    // A cell of no height would leave text without extent, so a fixed 11 + 2 cell takes its place.
    if (m.height <= 0) {
        m.height = 13;
        m.ascent = 11;
        m.descent = 2;
    }
    // Half the height, rounded up: 7 for a cell of 13. The emboldened column is added here because
    // loadedGlyph does not embolden when there is no face.
    m.aveCharWidth = m.maxCharWidth = (m.height + 1) / 2 + (description_.emboldened ? 1 : 0);
    m.unitsPerEm = m.height;
    m.cellUnits = m.height;
    m.averageWidthUnits = m.aveCharWidth;
}

unsigned FontFace::glyphIndex(uint8_t ch) const {
    // The character maps are Unicode. A byte the code page leaves unassigned
    // gets glyph 0, the face's missing character; it must not be looked up
    // as U+0000, which the screen faces draw.
    const char32_t codePoint = host::cp1252::codePoint(ch);
    return codePoint != 0 || ch == 0 ? FT_Get_Char_Index(face_, codePoint) : 0;
}

// Loads every glyph of the range without rendering or caching it, so the caller must have
// activated and set the size. A glyph that fails to load is skipped, and one without ink counts
// for the width only.
FontFace::CodePageExtent FontFace::measureCodePage() {
    CodePageExtent e;
    for (int ch = FirstChar; ch <= LastChar; ++ch) {
        if (FT_Load_Glyph(face_, glyphIndex(static_cast<uint8_t>(ch)), LoadFlags) != 0)
            continue;
        const FT_GlyphSlot slot = face_->glyph;
        e.widest = std::max(e.widest, advanceOf(slot));
        if (slot->metrics.height > 0) {
            e.top = std::max(e.top, ceil26(slot->metrics.horiBearingY));
            e.bottom = std::max(e.bottom, ceil26(slot->metrics.height - slot->metrics.horiBearingY));
        }
    }
    e.widest += description_.emboldened ? 1 : 0;
    return e;
}

// The linear advance is in 16.16 pixels, where 0x8000 is half a pixel: 8.4 gives 8. The hinted
// advance is in 26.6 units.
int FontFace::advanceOf(const FT_GlyphSlotRec_* slot) const {
    // Hinting may widen a glyph of a fixed-pitch outline by a pixel; its
    // characters keep one advance, the outline's own.
    if (description_.scalable && metrics_.fixedPitch)
        return static_cast<int>((slot->linearHoriAdvance + 0x8000) >> 16);
    return round26(slot->advance.x);
}

// The slot is filled before loading, so a glyph that fails is kept blank and not tried again.
// Emboldening comes before slanting, while the stems are still upright. The reference stays good
// for the life of the FontFace.
const Glyph& FontFace::loadedGlyph(uint8_t ch) {
    auto& slot = glyphs_[ch];
    slot = std::make_unique<Glyph>();
    loadGlyph(ch, *slot);
    if (description_.emboldened && face_)
        embolden(*slot);
    if (description_.slanted)
        slant(*slot);
    return *slot;
}

void FontFace::loadGlyph(uint8_t ch, Glyph& out) {
    if (!face_) {
        out.advance = metrics_.aveCharWidth;
        return;
    }
    if (!activate() || FT_Load_Glyph(face_, glyphIndex(ch), FT_LOAD_RENDER | LoadFlags) != 0)
        return;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
        return;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.advance = advanceOf(slot);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.inkWords = (out.width + 63) / 64;
    out.ink.assign(static_cast<size_t>(out.inkWords) * static_cast<size_t>(out.rows), 0);
    // A negative pitch means the rows are stored bottom first: with 10 rows, row 0 is read from
    // the tenth in the buffer.
    int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    for (int y = 0; y < out.rows; ++y) {
        const unsigned char* row =
            bitmap.buffer + static_cast<ptrdiff_t>(bitmap.pitch < 0 ? out.rows - 1 - y : y) * pitch;
        for (int x = 0; x < out.width; ++x) {
            bool ink = false;
            // FreeType puts the leftmost pixel in a byte's high bit, the ink masks in a word's low
            // bit. Column 10 is read from bit 5 of byte 1 and stored as bit 10 of word 0.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                ink = (row[x / 8] >> (7 - x % 8)) & 1;
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                ink = row[x] >= 128;
            if (ink)
                out.ink[static_cast<size_t>(y * out.inkWords + x / 64)] |= uint64_t{1} << (x % 64);
        }
    }
}

TEXTMETRIC FontFace::textMetrics() const {
    const FaceMetrics& m = metrics_;
    TEXTMETRIC tm{};
    tm.tmHeight = static_cast<INT>(m.height);
    tm.tmAscent = static_cast<INT>(m.ascent);
    tm.tmDescent = static_cast<INT>(m.descent);
    tm.tmInternalLeading = static_cast<INT>(m.internalLeading);
    tm.tmExternalLeading = static_cast<INT>(m.externalLeading);
    tm.tmAveCharWidth = static_cast<INT>(m.aveCharWidth);
    tm.tmMaxCharWidth = static_cast<INT>(m.maxCharWidth);
    tm.tmWeight = static_cast<INT>(m.weight);
    // Set for a made slant as well, since makeFace marks the description italic in both cases.
    tm.tmItalic = m.italic ? 1 : 0;
    tm.tmFirstChar = FirstChar;
    tm.tmLastChar = LastChar;
    tm.tmDefaultChar = 0x80;
    tm.tmBreakChar = 0x20;
    // The low bit is set for variable pitch, as the platform defines it.
    tm.tmPitchAndFamily = static_cast<BYTE>(m.family | (m.fixedPitch ? 0 : TMPF_FIXED_PITCH) |
                                            (m.scalable ? TMPF_VECTOR | TMPF_TRUETYPE : 0));
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmOverhang = static_cast<INT>(m.overhang);
    tm.tmDigitizedAspectX = kScreenPixelsPerInch;
    tm.tmDigitizedAspectY = kScreenPixelsPerInch;
    return tm;
}

} // namespace gdi
