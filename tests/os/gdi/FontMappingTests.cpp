// Logical fonts against the face, size and style they stand for, and every
// font of the face table against the glyphs it draws.
#include "FontTestSupport.h"
#include "GdiFixture.h"

#include "platform/os/gdi/text/FaceTable.h"
#include "platform/os/gdi/text/FontFace.h"
#include "platform/os/gdi/text/FontLibrary.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Creates fonts from LOGFONTs and checks which face, size and style come out, by the metrics a DC
// reports and by the pixels that text leaves. Requests are built by logFont(), measured by
// selecting the font into a short-lived DC, and drawn on a Canvas, which returns its one-bit
// bitmap as one byte a pixel. The walk over the face table sends the same request through both
// ways, so metrics and glyphs are held against each other. The last tests compare whole glyph
// shapes: slanted with upright, thickened with plain, and lines running through text.
LOGFONT logFont(const char* face, int height, int weight = FW_DONTCARE, bool italic = false, BYTE pitchAndFamily = 0,
                BYTE outPrecision = OUT_DEFAULT_PRECIS) {
    LOGFONT lf{};
    lf.lfHeight = static_cast<INT>(height);
    lf.lfWeight = static_cast<INT>(weight);
    lf.lfItalic = italic ? 1 : 0;
    lf.lfPitchAndFamily = pitchAndFamily;
    lf.lfOutPrecision = outPrecision;
    // At most 31 bytes are copied and the structure started as zeros, so the last byte stays a
    // terminator and longer names are cut. A name that fills all 32 bytes has to be written with
    // memcpy.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// What a font turned out to be once selected, held as copies that outlive the font and the DC.
struct Measured {
    std::string face;
    TEXTMETRIC tm{};
    // The height that a negative lfHeight asks for: a cell of 13 with an internal leading of 2
    // gives 11, which answers a request of -11.
    int character() const { return tm.tmHeight - tm.tmInternalLeading; }
};

// A monochrome canvas with a font selected, read back whole.
class Canvas {
public:
    // The font is only borrowed: the canvas selects it and puts the old one back, but the caller
    // deletes it.
    Canvas(HFONT font, int width, int height) : width_(width), height_(height) {
        dc_ = CreateCompatibleDC(0);
        bitmap_ = CreateBitmap(static_cast<INT>(width), static_cast<INT>(height), 1, 1, nullptr);
        oldBitmap_ = SelectObject(dc_, bitmap_);
        oldFont_ = SelectObject(dc_, font);
        RECT all{0, 0, static_cast<INT>(width), static_cast<INT>(height)};
        // The bitmap was created without bits, so its contents are undefined until this fill. It
        // must come before any text, since draw() takes every pixel that is not white for ink.
        FillRect(dc_, &all, GetStockObject(WHITE_BRUSH));
        // With an opaque background the text would paint its cells too; this way only the glyphs
        // change pixels.
        SetBkMode(dc_, TRANSPARENT);
    }
    ~Canvas() {
        // Both old objects go back before anything is deleted, because a bitmap still selected
        // into a DC cannot be deleted.
        SelectObject(dc_, oldFont_);
        SelectObject(dc_, oldBitmap_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    HDC dc() const { return dc_; }
    // Draws and answers the ink, one byte a pixel, rows of width.
    std::vector<uint8_t> draw(int x, int y, const std::string& text) {
        // Nothing is cleared here, so a second call on the same canvas would return the ink of
        // both texts.
        TextOut(dc_, static_cast<INT>(x), static_cast<INT>(y), text.data(), static_cast<INT>(text.size()));
        // Bitmap rows are padded to 16 bits: 40 pixels fill 5 bytes but take (40 + 15) / 16 * 2 =
        // 6.
        const int stride = (width_ + 15) / 16 * 2;
        std::vector<uint8_t> bits(static_cast<size_t>(stride * height_));
        GetBitmapBits(bitmap_, static_cast<LONG>(bits.size()), bits.data());
        std::vector<uint8_t> ink(static_cast<size_t>(width_ * height_));
        // The leftmost pixel is the highest bit of its byte, so column 10 is bit 5 of byte 1. A
        // white pixel is a 1 bit, hence ink is where the bit is 0.
        for (int row = 0; row < height_; ++row)
            for (int col = 0; col < width_; ++col)
                ink[static_cast<size_t>(row * width_ + col)] =
                    ((bits[static_cast<size_t>(row * stride + col / 8)] >> (7 - col % 8)) & 1) == 0;
        return ink;
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ oldBitmap_, oldFont_;
};

class FontMapping : public GdiFixture {
protected:
    // Selects the font into a DC of its own, reads name and metrics while it is there, then undoes
    // everything, so calls do not affect one another.
    Measured measure(const LOGFONT& lf) {
        Measured m;
        HDC dc = CreateCompatibleDC(0);
        HFONT font = CreateFontIndirect(&lf);
        EXPECT_NE(font, 0);
        HGDIOBJ old = SelectObject(dc, font);
        EXPECT_TRUE(GetTextMetrics(dc, &m.tm));
        char name[LF_FACESIZE] = {};
        GetTextFace(dc, sizeof name, name);
        m.face = name;
        SelectObject(dc, old);
        DeleteObject(font);
        DeleteDC(dc);
        return m;
    }
    int logicalInch() {
        HDC dc = CreateCompatibleDC(0);
        int inch = GetDeviceCaps(dc, LOGPIXELSY);
        DeleteDC(dc);
        return inch;
    }
    // The glyphs of the whole code page stay inside the cell, rest on the
    // baseline, and measure as the text does.
    void checkGlyphs(const LOGFONT& lf, const std::string& what) {
        HFONT font = CreateFontIndirect(&lf);
        std::string all;
        // The counter is an int because a byte could not pass 0xFF and the loop would not end.
        for (int c = 0x20; c <= 0xFF; ++c)
            all += static_cast<char>(c);
        {
            // The canvas needs its size when it is built, so the text is measured on a separate DC
            // first.
            HDC probe = CreateCompatibleDC(0);
            HGDIOBJ old = SelectObject(probe, font);
            TEXTMETRIC tm;
            GetTextMetrics(probe, &tm);
            const int extent = LOWORD(GetTextExtent(probe, all.data(), static_cast<INT>(all.size())));
            SelectObject(probe, old);
            DeleteDC(probe);

            // A margin on every side, wider for fonts with an overhang, so that ink outside the
            // cell lands in the bitmap and is noticed instead of being clipped away.
            const int pad = 8 + tm.tmOverhang;
            Canvas canvas(font, extent + 2 * pad, tm.tmHeight + 2 * pad);
            const int width = extent + 2 * pad;
            std::vector<uint8_t> ink = canvas.draw(pad, pad, all);
            // The top is set once, at the first inked row, and the bottom moves on with each later
            // one. If nothing is drawn, top stays -1 and the first check below fails.
            int top = -1, bottom = -1;
            for (int row = 0; row < tm.tmHeight + 2 * pad; ++row)
                for (int col = 0; col < width; ++col)
                    if (ink[static_cast<size_t>(row * width + col)]) {
                        if (top < 0)
                            top = row;
                        bottom = row;
                    }
            EXPECT_GE(top, pad) << what << ": ink above the cell";
            EXPECT_LT(bottom, pad + tm.tmHeight) << what << ": ink below the cell";

            // One width for each code from 0x20 to 0xFF: 0xFF - 0x20 + 1 = 224.
            std::vector<INT> widths(224);
            ASSERT_TRUE(GetCharWidth(canvas.dc(), 0x20, 0xFF, widths.data())) << what;
            int sum = 0;
            for (size_t i = 0; i < widths.size(); ++i) {
                sum += widths[i];
                EXPECT_LE(widths[i], tm.tmMaxCharWidth) << what << " char " << i + 0x20;
                // The flag means the opposite of its name: the bit is set for variable pitch and
                // clear for fixed pitch. In a fixed-pitch font every character must therefore have
                // the average width.
                if (!(tm.tmPitchAndFamily & TMPF_FIXED_PITCH)) {
                    EXPECT_EQ(widths[i], tm.tmAveCharWidth) << what << " fixed pitch, char " << i + 0x20;
                }
            }
            // The extent is the plain sum of the advances, with no kerning and no overhang added.
            EXPECT_EQ(sum, extent) << what;
            // The average width is expected to be that of the letter x, found at index 0x78 - 0x20
            // = 88.
            EXPECT_EQ(widths['x' - 0x20], tm.tmAveCharWidth) << what;
            SIZE size{};
            ASSERT_TRUE(GetTextExtentPoint(canvas.dc(), all.data(), static_cast<INT>(all.size()), &size));
            EXPECT_EQ(size.cx, extent);
            EXPECT_EQ(size.cy, tm.tmHeight);
        }
        {
            // 'H' stands on the baseline: its last row is the ascent's.
            HDC probe = CreateCompatibleDC(0);
            HGDIOBJ old = SelectObject(probe, font);
            TEXTMETRIC tm;
            GetTextMetrics(probe, &tm);
            SelectObject(probe, old);
            DeleteDC(probe);
            const int width = 3 * tm.tmMaxCharWidth + 16, height = tm.tmHeight + 8;
            Canvas canvas(font, width, height);
            std::vector<uint8_t> ink = canvas.draw(8, 4, "H");
            int bottom = -1;
            for (int row = 0; row < height; ++row)
                for (int col = 0; col < width; ++col)
                    if (ink[static_cast<size_t>(row * width + col)])
                        bottom = row;
            // Drawn at row 4 with an ascent of, say, 11, the rows above the baseline are 4 to 14,
            // so the last inked row must be 14.
            EXPECT_EQ(bottom, 4 + tm.tmAscent - 1) << what;
        }
        DeleteObject(font);
    }
};

TEST_F(FontMapping, LogicalFontsGetTheNearestFaceAndSize) {
    // 32 bytes of name and no terminator.
    LOGFONT unterminated = logFont("", -11);
    // The literal has exactly 32 characters and its terminator is not copied. The row that uses
    // this expects the same result as the missing face at -11.
    std::memcpy(unterminated.lfFaceName, "MS Sans Serif MS Sans Serif MS S", LF_FACESIZE);
    // A positive lfHeight asks for a cell height, a negative one for a character height. A 0 in
    // cell or character leaves that check out, as the outline rows do for the cell.
    struct Case {
        const char* what;
        LOGFONT lf;
        const char* face;
        int cell;      // tmHeight, or 0
        int character; // tmHeight - tmInternalLeading, or 0
        int weight;
        bool italic;
    };
    // For a screen face the size expected is the largest not above the request, or the smallest if
    // none fits. A height of -15 gives 13, since the next size, 12 points, already needs 16; a
    // cell of 6 gives the smallest cell, 13. Weights come out as 400 or 700 only: -300 gives 400,
    // while 600 and 32767 give 700.
    const Case cases[] = {
        {"dialog face", logFont("MS Sans Serif", -11), "MS Sans Serif", 13, 11, 400, false},
        {"any case, cell height", logFont("ms sans serif", 13), "MS Sans Serif", 13, 11, 400, false},
        {"smaller than every size", logFont("MS Sans Serif", 6), "MS Sans Serif", 13, 11, 400, false},
        {"default size", logFont("MS Sans Serif", 0), "MS Sans Serif", 13, 11, 400, false},
        {"largest size not larger", logFont("MS Sans Serif", 19), "MS Sans Serif", 17, 13, 400, false},
        {"character height between", logFont("MS Sans Serif", -15), "MS Sans Serif", 17, 13, 400, false},
        {"beyond the largest", logFont("MS Sans Serif", -40), "MS Sans Serif", 38, 32, 400, false},
        {"16-bit cell", logFont("MS Sans Serif", 32767), "MS Sans Serif", 38, 32, 400, false},
        {"16-bit character", logFont("MS Sans Serif", -32768), "MS Sans Serif", 38, 32, 400, false},
        {"negative weight", logFont("MS Sans Serif", -11, -300), "MS Sans Serif", 13, 11, 400, false},
        {"huge weight", logFont("MS Sans Serif", -11, 32767), "MS Sans Serif", 13, 11, 700, false},
        {"renamed face", logFont("Helv", -11), "MS Sans Serif", 13, 11, 400, false},
        {"renamed serif", logFont("Tms Rmn", -13), "MS Serif", 18, 13, 400, false},
        {"substituted", logFont("Helvetica", -20), "Arial", 0, 20, 400, false},
        {"substituted, any case", logFont("times", -20, FW_BOLD, true), "Times New Roman", 0, 20, 700, true},
        {"system", logFont("System", 0), "System", 16, 13, 700, false},
        {"system has one size", logFont("SYSTEM", 40, FW_NORMAL), "System", 16, 13, 700, false},
        {"nothing asked", logFont("", 0), "System", 16, 13, 700, false},
        {"swiss at a screen size", logFont("", -11, 0, false, FF_SWISS), "MS Sans Serif", 13, 11, 400, false},
        {"swiss beyond the screen sizes", logFont("", -30, 0, false, FF_SWISS), "Arial", 0, 30, 400, false},
        {"roman", logFont("", -13, 0, false, FF_ROMAN), "MS Serif", 18, 13, 400, false},
        {"fixed pitch", logFont("", -13, 0, false, FIXED_PITCH), "Courier", 16, 13, 400, false},
        {"fixed pitch, default size", logFont("", 0, 0, false, FIXED_PITCH), "Courier", 16, 13, 400, false},
        {"outline asked for", logFont("", -13, 0, false, FF_MODERN, OUT_TT_PRECIS), "Courier New", 0, 13, 400, false},
        {"outline only", logFont("MS Sans Serif", -11, 0, false, 0, OUT_TT_ONLY_PRECIS), "Arial", 0, 11, 400, false},
        {"missing face", logFont("Bogus Face", -11), "MS Sans Serif", 13, 11, 400, false},
        {"missing face, default size", logFont("Bogus Face", 0), "MS Sans Serif", 13, 11, 400, false},
        {"missing fixed face", logFont("Lucida Console", -11), "Courier", 11, 11, 400, false},
        {"missing serif face", logFont("Bookman Old Style", -19), "MS Serif", 23, 19, 400, false},
        {"missing face of a family", logFont("Bogus", -50, 0, false, FF_ROMAN), "Times New Roman", 0, 50, 400, false},
        {"outline size beyond the largest", logFont("Arial", -32768), "Arial", 0, gdi::kScalableMaxHeight, 400, false},
        {"outline semibold italic", logFont("Arial", -16, FW_SEMIBOLD, true), "Arial", 0, 16, 700, true},
        {"name without terminator", unterminated, "MS Sans Serif", 13, 11, 400, false},
    };
    // The rows share the checks below, so each message carries the row's description to tell which
    // one failed.
    for (const Case& c : cases) {
        const Measured m = measure(c.lf);
        EXPECT_EQ(m.face, c.face) << c.what;
        if (c.cell) {
            EXPECT_EQ(m.tm.tmHeight, c.cell) << c.what;
        }
        if (c.character) {
            EXPECT_EQ(m.character(), c.character) << c.what;
        }
        EXPECT_EQ(m.tm.tmWeight, c.weight) << c.what;
        EXPECT_EQ(m.tm.tmItalic != 0, c.italic) << c.what;
        EXPECT_EQ(m.tm.tmHeight, m.tm.tmAscent + m.tm.tmDescent) << c.what;
    }
}

TEST_F(FontMapping, FontKeepsItsLogicalFontAsGiven) {
    // Values far out of the usual range, and a name that fills its field without a terminator.
    // Whatever the mapping makes of them, GetObject must return them byte for byte.
    LOGFONT lf{};
    lf.lfHeight = -32768;
    lf.lfWidth = 7;
    lf.lfEscapement = 900;
    lf.lfWeight = -5;
    lf.lfItalic = 0xFF;
    lf.lfCharSet = SYMBOL_CHARSET;
    lf.lfPitchAndFamily = 0xFF;
    std::memset(lf.lfFaceName, 'M', LF_FACESIZE);
    HFONT font = CreateFontIndirect(&lf);
    ASSERT_NE(font, 0);
    LOGFONT back;
    // The 16-bit layout: five 2-byte integers, eight single bytes and 32 bytes of name make 50.
    ASSERT_EQ(GetObject(font, sizeof back, &back), 50);
    EXPECT_EQ(std::memcmp(&back, &lf, sizeof lf), 0);

    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, font);
    char name[LF_FACESIZE];
    EXPECT_GT(GetTextFace(dc, sizeof name, name), 0);
    // A buffer of 4 holds three characters and the terminator, and the count returned leaves the
    // terminator out.
    EXPECT_EQ(GetTextFace(dc, 4, name), 3) << "cut to the buffer";
    EXPECT_EQ(std::strlen(name), 3u);
    // Drawing must still work with such a font, not just asking for its name.
    EXPECT_TRUE(TextOut(dc, 0, 0, "x", 1));
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
}

// Every face, size and style: the size its points ask for (as a program
// computes the height from LOGPIXELSY, and the font dialog the points back),
// the style, and the glyphs against the metrics.
TEST_F(FontMapping, EveryFontOfTheFaceTable) {
    const int inch = logicalInch();
    EXPECT_EQ(inch, gdi::kScreenPixelsPerInch);
    for (const gdi::FaceEntry& face : gdi::faceTable()) {
        std::vector<int> points;
        // Screen faces are tried at the sizes of their own table, pushed in table order, so
        // points[i] and face.sizes[i] below speak of the same size. Outline faces share one list
        // of sizes.
        if (face.isScreen())
            for (const gdi::ScreenSize& s : face.sizes)
                points.push_back(s.points);
        else
            points.assign(gdi::scalablePointSizes().begin(), gdi::scalablePointSizes().end());
        for (size_t i = 0; i < points.size(); ++i)
            for (int style = 0; style < gdi::kStyleCount; ++style) {
                const bool bold = style & gdi::kBoldStyle, italic = style & gdi::kItalicStyle;
                const std::string what =
                    std::string(face.name) + " " + std::to_string(points[i]) + " pt " + gdi::styleName(style);
                // The minus sign asks for a character height: 10 points at 96 pixels an inch are
                // 13.33, so -13. The check on the points goes back the other way, 13 * 72 / 96 =
                // 9.75, which rounds to 10 again.
                const LOGFONT lf = logFont(face.name, -MulDiv(static_cast<INT>(points[i]), static_cast<INT>(inch), 72),
                                           bold ? FW_BOLD : FW_NORMAL, italic);
                const Measured m = measure(lf);
                EXPECT_EQ(m.face, face.name) << what;
                EXPECT_EQ(MulDiv(static_cast<INT>(m.character()), 72, static_cast<INT>(inch)), points[i]) << what;
                // A face without the regular style reports bold even when normal weight was asked
                // for, as the cases above expect of System.
                EXPECT_EQ(m.tm.tmWeight, bold || !face.hasStyle(0) ? FW_BOLD : FW_NORMAL) << what;
                EXPECT_EQ(m.tm.tmItalic != 0, italic) << what;
                // A clear bit means fixed pitch, hence the comparison with 0.
                EXPECT_EQ((m.tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, face.fixedPitch()) << what;
                EXPECT_EQ((m.tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0, !face.isScreen()) << what;
                // The family is in the upper four bits; the lower four hold the pitch and
                // technology flags tested above.
                EXPECT_EQ(m.tm.tmPitchAndFamily & 0xF0, face.family()) << what;
                EXPECT_EQ(m.tm.tmHeight, m.tm.tmAscent + m.tm.tmDescent) << what;
                EXPECT_GE(m.tm.tmInternalLeading, 0) << what;
                if (face.isScreen()) {
                    // The cell height asks for the same size.
                    EXPECT_EQ(m.tm.tmHeight, face.sizes[i].cellHeight()) << what;
                    const Measured byCell = measure(logFont(face.name, m.tm.tmHeight, lf.lfWeight, italic));
                    EXPECT_EQ(textMetricsDifference(byCell.tm, m.tm), "") << what;
                }
                // Screen faces at every size; outlines at a few, which take
                // long to draw whole.
                if (face.isScreen() || points[i] == 8 || points[i] == 12 || points[i] == 36)
                    checkGlyphs(lf, what);
            }
    }
}

// Both heights must rise strictly from size to size, so that a request by cell or by character
// height has one best answer. The loop compares with the size before, so a face with fewer than
// two sizes adds no check.
TEST_F(FontMapping, ScreenSizesGrowInCellAndCharacter) {
    for (const gdi::FaceEntry& face : gdi::faceTable())
        for (size_t i = 1; i < face.sizes.size(); ++i) {
            EXPECT_GT(face.sizes[i].cellHeight(), face.sizes[i - 1].cellHeight()) << face.name << " " << i;
            EXPECT_GT(face.sizes[i].characterHeight(), face.sizes[i - 1].characterHeight()) << face.name << " " << i;
            EXPECT_GE(face.sizes[i].cellHeight(), face.sizes[i].characterHeight()) << face.name << " " << i;
        }
}

// A style the face lacks is made from the nearest it has: the slant leans
// each row one column per three above the baseline, the thickening adds a
// column to each glyph and its advance.
TEST_F(FontMapping, MissingStylesAreMadeFromAnother) {
    // The two requests differ only in the sixth argument, the italic flag. A height of 0 gives
    // both the default size.
    HFONT upright = CreateFont(0, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "System");
    HFONT italic = CreateFont(0, 0, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "System");
    TEXTMETRIC tm;
    {
        HDC dc = CreateCompatibleDC(0);
        HGDIOBJ old = SelectObject(dc, upright);
        const DWORD uprightExtent = GetTextExtent(dc, "Hello", 5);
        SelectObject(dc, italic);
        GetTextMetrics(dc, &tm);
        EXPECT_EQ(tm.tmItalic, 1);
        // The top row lies tmAscent - 1 rows above the baseline row and leans furthest: an ascent
        // of 13 would give 12 / 3 = 4 columns.
        EXPECT_EQ(tm.tmOverhang, (tm.tmAscent - 1) / 3);
        EXPECT_EQ(GetTextExtent(dc, "Hello", 5), uprightExtent) << "the slant keeps the advances";
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    const int width = 40, height = tm.tmHeight + 8;
    Canvas a(upright, width, height), b(italic, width, height);
    const std::vector<uint8_t> straight = a.draw(8, 4, "H"), leaning = b.draw(8, 4, "H");
    int inkRows = 0;
    for (int row = 0; row < height; ++row) {
        // Counts rows up from the last row of the ascent, which is 0 and does not move; rows of
        // the descent are negative.
        const int above = 4 + tm.tmAscent - 1 - row;
        // Division in C++ rounds towards zero, so rows below the baseline are written to round
        // down instead: -1 and -3 both give -1, and -4 gives -2. A plain above / 3 would leave the
        // first two rows below unshifted.
        const int shift = above >= 0 ? above / 3 : -((-above + 2) / 3);
        for (int col = 0; col < width; ++col) {
            // A leaning pixel at col must come from the upright one shift columns to its left;
            // sources outside the canvas count as blank.
            const int from = col - shift;
            const bool expected = from >= 0 && from < width && straight[static_cast<size_t>(row * width + from)];
            EXPECT_EQ(leaning[static_cast<size_t>(row * width + col)] != 0, expected)
                << "row " << row << " col " << col;
        }
        inkRows += std::count(straight.begin() + row * width, straight.begin() + (row + 1) * width, 1) > 0;
    }
    // Two blank canvases would match pixel for pixel, so enough rows must really hold ink.
    EXPECT_GE(inkRows, 8);
    DeleteObject(upright);
    DeleteObject(italic);

    // Thickening, as a face without bold would get it.
    gdi::FontChoice regular{gdi::findFace("MS Sans Serif"), 0, false, false, 0, 0};
    gdi::FontChoice thick = regular;
    thick.emboldened = true;
    // Both references are used together below, so realizing the second font must leave the first
    // one valid.
    gdi::FontFace& plain = gdi::realizeFont(regular);
    gdi::FontFace& bold = gdi::realizeFont(thick);
    EXPECT_EQ(bold.metrics().weight, FW_BOLD);
    EXPECT_EQ(bold.metrics().aveCharWidth, plain.metrics().aveCharWidth + 1);
    for (uint8_t ch : {'H', 'i', ' ', 'W'}) {
        const gdi::Glyph& p = plain.glyph(ch);
        const gdi::Glyph& t = bold.glyph(ch);
        EXPECT_EQ(t.advance, p.advance + 1) << ch;
        // A glyph without columns has no ink to thicken; only its advance grows.
        if (p.width == 0)
            continue;
        ASSERT_EQ(t.width, p.width + 1) << ch;
        ASSERT_EQ(t.rows, p.rows) << ch;
        for (int y = 0; y < p.rows; ++y)
            for (int x = 0; x < t.width; ++x) {
                // Answers no ink outside the plain glyph, so the test below works at both edges:
                // column 0 depends on the plain column 0 alone, and the added last column on the
                // plain glyph's last one.
                auto at = [&](int col) { return col >= 0 && col < p.width && p.inkAt(col, y); };
                EXPECT_EQ(t.inkAt(x, y), at(x) || at(x - 1)) << ch;
            }
    }
}

TEST_F(FontMapping, UnderlineAndStrikeOutRunAcrossTheText) {
    // One screen face and one outline face, as the lines must come out the same way for both.
    for (const char* face : {"MS Sans Serif", "Arial"}) {
        HFONT font = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 1, 1, ANSI_CHARSET, 0, 0, 0, 0, face);
        TEXTMETRIC tm;
        int extent;
        {
            HDC dc = CreateCompatibleDC(0);
            HGDIOBJ old = SelectObject(dc, font);
            GetTextMetrics(dc, &tm);
            extent = LOWORD(GetTextExtent(dc, "ab", 2));
            SelectObject(dc, old);
            DeleteDC(dc);
        }
        EXPECT_EQ(tm.tmUnderlined, 1);
        EXPECT_EQ(tm.tmStruckOut, 1);
        const int width = extent + 8, height = tm.tmHeight + 8;
        Canvas canvas(font, width, height);
        const std::vector<uint8_t> ink = canvas.draw(4, 4, "ab");
        // The letters a and b leave gaps in their rows, so a row inked over the whole extent can
        // only be one of the lines. Exactly one such row on each side of the baseline also means
        // that each line is one pixel thick.
        int fullAbove = 0, fullBelow = 0;
        for (int row = 0; row < height; ++row) {
            bool full = true;
            for (int col = 4; col < 4 + extent; ++col)
                full = full && ink[static_cast<size_t>(row * width + col)];
            if (full)
                (row < 4 + tm.tmAscent ? fullAbove : fullBelow)++;
        }
        EXPECT_EQ(fullAbove, 1) << face << ": the strike-out";
        EXPECT_EQ(fullBelow, 1) << face << ": the underline";
        DeleteObject(font);
    }
}

} // namespace
