// Fonts, text metrics and extents, glyph pixels and DrawText's layout.
#include "GdiFixture.h"
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/objects/Font.h"
#include "platform/os/gdi/text/FontFace.h"
#include "platform/os/gdi/text/GlyphInk.h"
#include "platform/os/gdi/text/TextRenderer.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

// Most layout tests here draw the same thing in two ways on the canvases a_ and b_ and expect no
// differing pixel. The tests that do so call twoCanvases first and dropCanvases before they delete
// the font.
class Text : public GdiFixture {
protected:
    HFONT dialogFont() {
        return CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    }
    // Two white DCs with the same font, to compare a call with the output it
    // should equal.
    void twoCanvases(HFONT font, int w, int h) {
        w_ = w;
        h_ = h;
        a_ = memoryDC(w, h);
        // The fixture's old_ belongs to the DC made last, so the second memoryDC call would
        // overwrite the first one's value. Afterwards old_ goes with a_ and oldB_ with b_.
        HGDIOBJ keep = old_;
        b_ = memoryDC(w, h);
        oldB_ = old_;
        old_ = keep;
        SelectObject(a_, font);
        SelectObject(b_, font);
    }
    void dropCanvases() {
        // The stock font takes the place of the test's font in both DCs, so that the caller can
        // delete its font afterwards.
        SelectObject(a_, GetStockObject(SYSTEM_FONT));
        SelectObject(b_, GetStockObject(SYSTEM_FONT));
        release(a_);
        // release works with old_, so b_'s value has to be put there between the two calls.
        old_ = oldB_;
        release(b_);
    }
    // Lists the coordinates of unequal pixels. Comparing the result with an empty string makes a
    // failure show where the canvases differ.
    std::string differences() {
        std::string out;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (GetPixel(a_, x, y) != GetPixel(b_, x, y))
                    out += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        return out;
    }
    void clear() {
        RECT all{0, 0, static_cast<INT>(w_), static_cast<INT>(h_)};
        FillRect(a_, &all, GetStockObject(WHITE_BRUSH));
        FillRect(b_, &all, GetStockObject(WHITE_BRUSH));
    }
    // The extent packs the width into the low word and the height into the high word.
    int width(HDC dc, const char* text) { return LOWORD(GetTextExtent(dc, text, static_cast<INT>(std::strlen(text)))); }

    HDC a_ = 0, b_ = 0;
    HGDIOBJ oldB_ = 0;
    int w_ = 0, h_ = 0;
};

TEST_F(Text, FaceTableMetrics) {
    struct Case {
        const char* face;
        int height, weight;
        int tmHeight, tmAscent, minAverage, maxAverage;
        const char* shownFace;
        bool fixed;
    };
    // A negative height asks for the character height and a positive one for the whole cell, so
    // -11 and 13 reach the same 13-pixel face. Helv also shows that an alias reports the real
    // face's name. A tmHeight of 0 marks a scalable or less exact case.
    const Case cases[] = {
        {"MS Sans Serif", -11, FW_NORMAL, 13, 11, 5, 6, "MS Sans Serif", false},
        {"Helv", 13, FW_NORMAL, 13, 11, 5, 6, "MS Sans Serif", false},
        {"System", 0, FW_BOLD, 16, 13, 7, 7, "System", false},
        {"Courier", -13, FW_NORMAL, 0, 0, 6, 9, "Courier", true},
        {"Times New Roman", -40, FW_NORMAL, 0, 0, 10, 30, "Times New Roman", false},
    };
    HDC dc = CreateCompatibleDC(0);
    for (const Case& c : cases) {
        HFONT font = CreateFont(c.height, 0, 0, 0, c.weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, c.face);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(dc, &tm));
        if (c.tmHeight) {
            EXPECT_EQ(tm.tmHeight, c.tmHeight) << c.face;
            EXPECT_EQ(tm.tmAscent, c.tmAscent) << c.face;
        } else {
            // The cell without its internal leading is the character height asked for, give or
            // take one pixel: for -40 it must be 39 to 41.
            EXPECT_GE(tm.tmHeight - tm.tmInternalLeading, -c.height - 1) << c.face;
            EXPECT_LE(tm.tmHeight - tm.tmInternalLeading, -c.height + 1) << c.face;
        }
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent) << c.face;
        EXPECT_GE(tm.tmAveCharWidth, c.minAverage) << c.face;
        EXPECT_LE(tm.tmAveCharWidth, c.maxAverage) << c.face;
        // Despite its name, TMPF_FIXED_PITCH is set for faces of variable pitch, so a clear bit
        // means fixed.
        EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, c.fixed) << c.face;
        char name[LF_FACESIZE];
        GetTextFace(dc, sizeof name, name);
        EXPECT_STREQ(name, c.shownFace);
        SelectObject(dc, old);
        DeleteObject(font);
    }
    // A new DC starts with the system font.
    TEXTMETRIC tm;
    // The loop has selected the DC's first font back each time, so this reads the font the DC was
    // created with.
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    DeleteDC(dc);
}

TEST_F(Text, ExtentsAddUpAndGlyphHasItsShape) {
    HFONT font = dialogFont();
    twoCanvases(font, 40, 16);
    DWORD extent = GetTextExtent(a_, "Test", 4);
    EXPECT_EQ(HIWORD(extent), 13);
    EXPECT_EQ(LOWORD(extent), width(a_, "T") + width(a_, "e") + width(a_, "s") + width(a_, "t"));
    // An empty string has no width but still the height of a line.
    EXPECT_EQ(GetTextExtent(a_, "", 0), static_cast<DWORD>(MAKELONG(0, 13)));

    // Without the cell's background, black pixels on the canvas are the glyph's ink alone.
    SetBkMode(a_, TRANSPARENT);
    TextOut(a_, 2, 1, "H", 1);
    // 'H': two full-height stems and one crossbar row joining them.
    int longestRun = 0, stems = 0;
    for (int y = 0; y < 16; ++y) {
        int run = 0;
        for (int x = 0; x < 40; ++x) {
            // The run starts again at each pixel that is not black, so the longest one is the
            // crossbar together with the stems it joins.
            run = GetPixel(a_, x, y) == Black ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    for (int x = 0; x < 40; ++x) {
        int ink = 0;
        for (int y = 0; y < 16; ++y)
            ink += GetPixel(a_, x, y) == Black;
        // A column with at least 8 black pixels counts as a stem. The crossbar alone gives a
        // column too few.
        stems += ink >= 8;
        for (int y = 0; y < 16; ++y)
            if (GetPixel(a_, x, y) == Black) {
                // The text starts at (2, 1) and the ascent is 11, so the ink must stay within the
                // advance width, from row 2 to row 11.
                EXPECT_GE(x, 2);
                EXPECT_LT(x, 2 + width(a_, "H"));
                EXPECT_GE(y, 1 + 13 - 11 - 1) << "glyph top near the ascent";
                EXPECT_LT(y, 1 + 11) << "no ink below the baseline";
            }
    }
    EXPECT_GE(longestRun, 5);
    EXPECT_EQ(stems, 2);
    dropCanvases();
    DeleteObject(font);
}

// Bytes reach the fonts' Unicode maps through the code page: the curly
// quotes are two glyphs of a scalable face, and the five bytes the code page
// leaves unassigned all draw the face's missing character.
TEST_F(Text, CodePageBytesFindTheirGlyphs) {
    // Returns the 24 x 24 canvas as a string of ink and blank, so that glyphs can be compared as
    // strings. Each call uses a fresh DC and takes the font out of it again, which lets the font
    // be deleted later.
    auto drawn = [&](HFONT font, const char* byte) {
        HDC dc = memoryDC(24, 24);
        SelectObject(dc, font);
        TextOut(dc, 2, 2, byte, 1);
        std::string ink;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                ink += GetPixel(dc, x, y) == Black ? '#' : '.';
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        release(dc);
        return ink;
    };
    HFONT scalable = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    EXPECT_NE(drawn(scalable, "\x93"), drawn(scalable, "\x94"));
    // 0x81 is one of the unassigned bytes, so this tells a real quote from the missing character.
    // Without it, the quotes could pass while one of them is not found.
    EXPECT_NE(drawn(scalable, "\x93"), drawn(scalable, "\x81"));
    HFONT screenFace = dialogFont();
    const std::string missing = drawn(screenFace, "\x81");
    // 0x81 gave the reference picture, and these are the other four unassigned bytes.
    for (const char* hole : {"\x8D", "\x8F", "\x90", "\x9D"})
        EXPECT_EQ(drawn(screenFace, hole), missing) << static_cast<int>(static_cast<uint8_t>(hole[0]));
    DeleteObject(scalable);
    DeleteObject(screenFace);
}

TEST_F(Text, OpaqueCellAndExtTextOutClipping) {
    HFONT font = dialogFont();
    twoCanvases(font, 40, 20);
    SetBkColor(a_, RGB(0, 0, 255));
    TextOut(a_, 0, 0, "ii", 2);
    int w = width(a_, "ii");
    // The cell is w wide and 13 high. This is a pixel of its last column and last row, and the
    // next two checks look just past its right and bottom edges.
    EXPECT_EQ(GetPixel(a_, w - 1, 12), RGB(0, 0, 255)) << "cell filled in opaque mode";
    EXPECT_EQ(GetPixel(a_, w, 0), White);
    EXPECT_EQ(GetPixel(a_, 0, 13), White);

    RECT box{2, 2, 6, 18};
    SetBkColor(b_, RGB(0, 255, 0));
    // ETO_OPAQUE fills the box even in transparent mode, since the flag and not the mode decides
    // about the rectangle.
    SetBkMode(b_, TRANSPARENT);
    ExtTextOut(b_, 0, 4, ETO_OPAQUE | ETO_CLIPPED, &box, "WWW", 3, nullptr);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            COLORREF c = GetPixel(b_, x, y);
            bool inBox = x >= 2 && x < 6 && y >= 2 && y < 18;
            // The text starts left of the box and is far wider than its four columns, so any ink
            // outside would mean that the clip was not applied.
            if (!inBox)
                EXPECT_EQ(c, White) << x << "," << y;
            else
                EXPECT_TRUE(c == Black || c == RGB(0, 255, 0)) << x << "," << y;
        }
    dropCanvases();
    DeleteObject(font);
}

// Glyphs cut by every edge of the bitmap, by ExtTextOut's clip rectangle
// and by a clip region of several rectangles, on 32-bit, 8-bit and 1-bit
// surfaces, in a small face and in one whose glyphs are wider than 64
// pixels: each ink pixel lands where drawing the cached glyphs one pixel at
// a time puts it, and nothing else changes.
TEST_F(Text, GlyphsLandAsDrawnOnePixelAtATime) {
    std::mt19937 rng(1234);
    for (host::PixelFormat screenFormat : {host::PixelFormat::Rgb32, host::PixelFormat::Indexed8}) {
        // The screen is started again for each format, so the DC and the fonts are made after it,
        // inside the loop.
        startWith(screenFormat);
        for (bool mono : {false, true}) {
            const int w = 150, h = 90;
            HDC dc = memoryDC(w, h, mono);
            HFONT fonts[] = {dialogFont(),
                             CreateFont(-110, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman")};
            SetBkMode(dc, TRANSPARENT);
            const COLORREF ink = mono ? Black : RGB(200, 30, 60);
            SetTextColor(dc, ink);
            gdi::DeviceContext& context = *gdi::dcOf(dc);
            // The reference is to the pixels of the bitmap selected into dc, so it may be used
            // only until release.
            gdi::Surface& surface = *context.surface();
            const uint32_t inkPixel = context.pixelFor(ink);
            for (HFONT font : fonts) {
                HGDIOBJ oldFont = SelectObject(dc, font);
                // The face is the one selected at this moment, so it has to be fetched after
                // SelectObject.
                gdi::FontFace& face = gdi::selectedFont(context).face();
                for (int round = 0; round < 40; ++round) {
                    RECT all{0, 0, w, h};
                    // Each round begins on white, so a wrong pixel cannot carry over into later
                    // rounds.
                    FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
                    const gdi::Surface before = surface.clone();
                    std::string text;
                    for (int n = 1 + static_cast<int>(rng() % 8); n > 0; --n)
                        text += static_cast<char>(33 + rng() % 94);
                    // x runs from -40 to 169 and y from -30 to 99 on a 150 x 90 bitmap, so glyphs
                    // are cut at each edge and some texts miss the bitmap entirely.
                    const int x = static_cast<int>(rng() % (w + 60)) - 40, y = static_cast<int>(rng() % (h + 40)) - 30;
                    // A rectangle to clip to, and now and then a region of
                    // two rectangles side by side with a gap between them.
                    const RECT box{static_cast<INT>(rng() % 60), static_cast<INT>(rng() % 40),
                                   static_cast<INT>(60 + rng() % 100), static_cast<INT>(40 + rng() % 60)};
                    // The two conditions meet in rounds 10, 22 and 34, where both clips apply
                    // together.
                    const bool clipped = round % 3 == 1;
                    const bool region = round % 4 == 2;
                    if (region) {
                        HRGN left = CreateRectRgn(0, 10, 50, 70), right = CreateRectRgn(60, 0, 140, 80);
                        CombineRgn(left, left, right, RGN_OR);
                        SelectClipRgn(dc, left);
                        // SelectClipRgn keeps a copy of the region, so both handles can be deleted
                        // at once.
                        DeleteObject(left);
                        DeleteObject(right);
                    }
                    ExtTextOut(dc, x, y, clipped ? ETO_CLIPPED : 0, &box, text.data(), static_cast<UINT>(text.size()),
                               nullptr);
                    // The clip is removed again, or the next round's white fill would leave old
                    // ink outside it.
                    SelectClipRgn(dc, 0);
                    auto inside = [&](int px, int py) {
                        if (px < 0 || py < 0 || px >= w || py >= h)
                            return false;
                        if (clipped && !(px >= box.left && px < box.right && py >= box.top && py < box.bottom))
                            return false;
                        // The same two rectangles as in the region above, with columns 50 to 59 as
                        // the gap. The bottom of both lies above the bitmap's.
                        if (region && !((px < 50 && py >= 10 && py < 70) || (px >= 60 && px < 140 && py < 80)))
                            return false;
                        return true;
                    };
                    gdi::Surface expected = before.clone();
                    int penX = x;
                    // y is the top of the text cell, so the baseline lies one ascent below it.
                    const int baseline = y + face.metrics().ascent;
                    for (char c : text) {
                        const gdi::Glyph& g = face.glyph(static_cast<uint8_t>(c));
                        for (int gy = 0; gy < g.rows; ++gy)
                            for (int gx = 0; gx < g.width; ++gx) {
                                // The glyph's top counts rows upwards from the baseline: with the
                                // baseline at 12 and a top of 9, its first row lands on 3.
                                const int px = penX + g.left + gx, py = baseline - g.top + gy;
                                if (g.inkAt(gx, gy) && inside(px, py))
                                    expected.setPixel(px, py, inkPixel);
                            }
                        // The pen moves on even if the glyph was clipped away, since later glyphs
                        // may still be visible.
                        penX += g.advance;
                    }
                    // The whole surface is compared, so pixels changed outside the text are caught
                    // as well.
                    for (int py = 0; py < h; ++py)
                        for (int px = 0; px < w; ++px)
                            ASSERT_EQ(surface.pixel(px, py), expected.pixel(px, py))
                                << "\"" << text << "\" at " << x << "," << y << " pixel " << px << "," << py
                                << " round " << round << " mono " << mono;
                }
                SelectObject(dc, oldFont);
                DeleteObject(font);
            }
            release(dc);
        }
    }
}

// Each instruction set's ink loop over pieces cut anywhere out of glyphs of
// one to three mask words, onto 32-bit and 8-bit rows: the value lands on
// exactly the set bits of the piece.
template <class T> void checkInkLoops(gdi::RowIsa isa) {
    std::mt19937 rng(77);
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + static_cast<int>(rng() % 150), rows = 1 + static_cast<int>(rng() % 4);
        // Rounds up to whole words: 64 columns take one word, 65 take two and 150 take three.
        const int words = (width + 63) / 64;
        std::vector<uint64_t> ink(static_cast<size_t>(words * rows));
        // Bits beyond the glyph's width are random too, so a loop that goes past the end of the
        // piece would write visible pixels.
        for (uint64_t& word : ink)
            word = (uint64_t{rng()} << 32) | rng();
        // The piece [first, end) holds at least one column and never passes the width, so it can
        // begin and stop anywhere within a word.
        const int first = static_cast<int>(rng() % static_cast<unsigned>(width));
        const int end = first + 1 + static_cast<int>(rng() % static_cast<unsigned>(width - first));
        // The three extra pixels per row are guards. Drawing starts at index 1, which leaves one
        // before the piece and at least two behind it.
        const int pitch = width + 3;
        std::vector<T> pixels(static_cast<size_t>(pitch * rows), T{0x5A});
        // On 8-bit rows the cast keeps the low byte 0xF0, which still differs from the background
        // 0x5A.
        const T value = static_cast<T>(0xC3A5F0u);
        gdi::InkPiece<T> piece{
            pixels.data() + 1, static_cast<ptrdiff_t>(pitch * sizeof(T)), ink.data(), words, rows, first, end};
        gdi::inkLoop<T>(isa)(piece, value);
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < pitch; ++i) {
                const int column = first + i - 1;
                // The tests before the bit access matter: at i = 0 the column can be -1, and from
                // end on it can lie past the row's words. Column 70 is bit 6 of the row's second
                // word.
                const bool set = i >= 1 && column < end &&
                                 ((ink[static_cast<size_t>(r * words + column / 64)] >> (column % 64)) & 1);
                ASSERT_EQ(pixels[static_cast<size_t>(r * pitch + i)], set ? value : T{0x5A})
                    << "isa " << static_cast<int>(isa) << " width " << width << " piece " << first << "-" << end
                    << " row " << r << " at " << i;
            }
    }
}

TEST(GlyphInk, LoopsOfEveryInstructionSetWriteExactlyTheInk) {
    for (gdi::RowIsa isa : {gdi::RowIsa::Baseline, gdi::RowIsa::Avx2, gdi::RowIsa::Avx512}) {
        // Running the code of an instruction set that the processor lacks would end the test
        // program, so it is left out.
        if (!gdi::rowIsaAvailable(isa))
            continue;
        checkInkLoops<uint32_t>(isa);
        checkInkLoops<uint8_t>(isa);
    }
}

TEST_F(Text, DrawTextPlacesLinesLikeTextOut) {
    HFONT font = dialogFont();
    twoCanvases(font, 120, 60);
    // Transparent mode leaves only the ink to compare, so differences in filling the background do
    // not matter here.
    SetBkMode(a_, TRANSPARENT);
    SetBkMode(b_, TRANSPARENT);
    const int lineHeight = 13;
    int ab = width(a_, "ab");
    struct Case {
        const char* text;
        UINT format;
        RECT rect;
        // The TextOut calls that draw the same: text, x, y.
        struct Out {
            const char* text;
            int x, y;
        } outs[3];
    };
    const int spaceW = width(a_, " ");
    (void)spaceW;
    const Case cases[] = {
        {"ab", DT_SINGLELINE | DT_CENTER, {0, 0, 100, 30}, {{"ab", (100 - ab) / 2, 0}}},
        {"ab", DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, {0, 0, 100, 30}, {{"ab", 100 - ab, 30 - lineHeight}}},
        {"ab", DT_SINGLELINE | DT_VCENTER, {10, 5, 100, 30}, {{"ab", 10, 5 + (25 - lineHeight) / 2}}},
        {"ab\r\ncd\nef", DT_LEFT, {0, 0, 100, 60}, {{"ab", 0, 0}, {"cd", 0, lineHeight}, {"ef", 0, 2 * lineHeight}}},
        {"A&&B", DT_SINGLELINE, {0, 0, 100, 30}, {{"A&B", 0, 0}}},
        {"A&&B", DT_SINGLELINE | DT_NOPREFIX, {0, 0, 100, 30}, {{"A&&B", 0, 0}}},
    };
    for (const Case& c : cases) {
        clear();
        // DrawText takes a rectangle it may write to, so it gets a copy of the table's.
        RECT r = c.rect;
        DrawText(a_, c.text, -1, &r, c.format);
        for (const auto& out : c.outs)
            if (out.text)
                TextOut(b_, static_cast<INT>(out.x), static_cast<INT>(out.y), out.text,
                        static_cast<INT>(std::strlen(out.text)));
        EXPECT_EQ(differences(), "") << c.text << " format " << c.format;
    }

    // A mnemonic underlines its letter just below the baseline.
    clear();
    RECT r{0, 0, 100, 30};
    DrawText(a_, "&File", -1, &r, DT_SINGLELINE);
    TextOut(b_, 0, 0, "File", 4);
    MoveTo(b_, 0, 12);
    // LineTo leaves out its end point, so the line covers columns 0 to width - 1, exactly the
    // letter's advance.
    LineTo(b_, width(b_, "F"), 12);
    EXPECT_EQ(differences(), "");

    // Tabs expand to eight average character widths.
    clear();
    TEXTMETRIC tm;
    GetTextMetrics(a_, &tm);
    DrawText(a_, "a\tb", -1, &r, DT_SINGLELINE | DT_EXPANDTABS);
    TextOut(b_, 0, 0, "a", 1);
    // The tab leads to a stop measured from the start of the line, not from the end of the a, so
    // the b's position does not depend on that letter's width.
    TextOut(b_, static_cast<INT>(8 * tm.tmAveCharWidth), 0, "b", 1);
    EXPECT_EQ(differences(), "");
    dropCanvases();
    DeleteObject(font);
}

TEST_F(Text, WordBreakAndCalcRect) {
    HFONT font = dialogFont();
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, font);
    // Widths are measured with the font itself, so the cases sit exactly on the limit: threeWords
    // still fits on one line, and one pixel less moves the last word down.
    int twoWords = width(dc, "aaa bbb"), threeWords = width(dc, "aaa bbb ccc");
    struct Case {
        const char* text;
        int boxWidth;
        int lines;
        int widest;
    };
    const Case cases[] = {
        {"aaa bbb ccc", threeWords, 1, threeWords},
        {"aaa bbb ccc", threeWords - 1, 2, twoWords},
        {"aaa bbb ccc", twoWords, 2, twoWords},
        {"aaa bbb ccc", 1, 3, std::max({width(dc, "aaa"), width(dc, "bbb"), width(dc, "ccc")})}, // never split
        {"aaa   bbb", width(dc, "aaa"), 2, std::max(width(dc, "aaa"), width(dc, "bbb"))},        // blanks vanish
        {"aaa\nbbb ccc", 1000, 2, width(dc, "bbb ccc")},
        {"", 100, 1, 0},
    };
    for (const Case& c : cases) {
        // The box is only one pixel high, so a correct bottom must come from the lines and not
        // from the rectangle passed in.
        RECT r{5, 7, static_cast<INT>(5 + c.boxWidth), 8};
        int height = DrawText(dc, c.text, -1, &r, DT_WORDBREAK | DT_CALCRECT);
        // The return value is the height and the bottom is a coordinate: two lines give 26 and 7 +
        // 26 = 33. Empty text still counts as one line.
        EXPECT_EQ(height, 13 * c.lines) << c.text << " in " << c.boxWidth;
        EXPECT_EQ(r.bottom, 7 + 13 * c.lines) << c.text;
        // The right edge moves to the widest line in both directions: inwards when the text is
        // narrower, outwards when a single word is wider than the box.
        EXPECT_EQ(r.right - r.left, c.widest) << c.text << " in " << c.boxWidth;
        EXPECT_EQ(r.left, 5);
        EXPECT_EQ(r.top, 7);
    }
    RECT r{0, 0, 10, 10};
    EXPECT_EQ(DrawText(dc, "&Abc", 4, &r, DT_SINGLELINE | DT_CALCRECT), 13);
    // The prefix character is counted in the length of 4 but takes no room in the measured width.
    EXPECT_EQ(r.right, width(dc, "Abc"));
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
}

} // namespace
