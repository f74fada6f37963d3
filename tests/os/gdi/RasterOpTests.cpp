// Every ternary raster operation over seeded random pixels, against a
// per-bit evaluation of the operation's truth table; and the fast paths
// against the generic engine.
#include "platform/os/gdi/raster/BlitEngine.h"
#include "platform/os/gdi/raster/PixelConversion.h"
#include "platform/os/gdi/raster/RasterOp.h"
#include "platform/os/gdi/raster/RopRows.h"
#include "platform/os/gdi/surface/PixelColor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

using gdi::IntRect;
using gdi::Pattern;
using gdi::PixelFormat;
using gdi::Surface;

// The generator comes in by reference, so every draw moves the shared sequence on: adding or
// reordering draws in a test changes the data of everything after it, though a fixed seed still
// gives the same run each time. Values are masked to the surface's own pixel bits.
Surface randomSurface(PixelFormat format, int w, int h, std::mt19937& rng) {
    Surface s(format, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, rng() & s.mask());
    return s;
}

// Value and cells are both filled whether or not the pattern is solid, so an engine that read the
// cells of a solid pattern, or the value of a patterned one, would give visibly different pixels.
// The origin falls in 0 to 7; gaps are left as Pattern sets them up.
Pattern randomPattern(PixelFormat format, bool solid, std::mt19937& rng) {
    Pattern p;
    p.solid = solid;
    p.value = rng() & gdi::pixelMask(format);
    for (uint32_t& cell : p.cells)
        cell = rng() & gdi::pixelMask(format);
    p.originX = static_cast<int>(rng() % 8);
    p.originY = static_cast<int>(rng() % 8);
    return p;
}

// The reference: each bit of the result looked up in the table by the
// bits of pattern, source and destination.
uint32_t referenceBit(uint8_t op, uint32_t p, uint32_t s, uint32_t d, int bits) {
    // Bits from `bits` upwards stay zero, so operands and expected pixels must be confined to the
    // same width for the comparison to hold.
    uint32_t out = 0;
    for (int b = 0; b < bits; ++b) {
        // Pattern is bit 2 of the index, source bit 1, destination bit 0. For op 0xCC (binary
        // 11001100) with p=0, s=1, d=0 the index is 2 and bit 2 of the op is 1; with s=0 the index
        // is 0 and the result 0. The table follows the source whatever p and d are, which is a
        // plain copy.
        unsigned index = (((p >> b) & 1) << 2) | (((s >> b) & 1) << 1) | ((d >> b) & 1);
        out |= ((op >> index) & 1u) << b;
    }
    return out;
}

// Rgb32 evaluates 24 bits, so the expected value has a zero top byte even for operations that
// invert.
int bitsOf(PixelFormat f) { return f == PixelFormat::Mono ? 1 : f == PixelFormat::Indexed8 ? 8 : 24; }

TEST(RasterOps, EveryOperationMatchesTruthTable) {
    std::mt19937 rng(20240531);
    const PixelFormat formats[] = {PixelFormat::Mono, PixelFormat::Indexed8, PixelFormat::Rgb32};
    for (PixelFormat format : formats) {
        for (int op = 0; op < 256; ++op) {
            const int w = 21, h = 9;
            Surface dest = randomSurface(format, w, h, rng);
            // The blit overwrites dest, so the old pixels are kept here: they are the destination
            // operand inside the area and the expected result outside it.
            Surface before = dest.clone();
            Surface source = randomSurface(format, w + 5, h + 3, rng);
            // Even codes get a solid pattern and odd codes a cell pattern, so in this test a given
            // code meets one kind alone.
            Pattern pattern = randomPattern(format, op % 2 == 0, rng);
            // The area is 15 by 6 inside a 21 by 9 surface, leaving a border on every side. The
            // check below walks the whole surface, so a write outside the area is caught as well.
            IntRect area{3, 2, 3 + 15, 2 + 6};
            int sx = 4, sy = 1;
            gdi::blitArea(dest, area, &source, sx, sy, &pattern, static_cast<uint8_t>(op));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    uint32_t expected = before.pixel(x, y);
                    if (area.contains(x, y)) {
                        // Source coordinates are relative to the area's corner: destination (3, 2)
                        // reads source (4, 1), and (5, 4) reads (6, 3). The pattern, by contrast,
                        // is looked up by surface coordinates.
                        uint32_t s = source.pixel(sx + x - area.left, sy + y - area.top);
                        expected =
                            referenceBit(static_cast<uint8_t>(op), pattern.at(x, y), s, expected, bitsOf(format));
                    }
                    ASSERT_EQ(dest.pixel(x, y), expected)
                        << "op " << op << " format " << static_cast<int>(format) << " at " << x << "," << y;
                }
        }
    }
}

TEST(RasterOps, FastPathsMatchGenericEngine) {
    std::mt19937 rng(77);
    for (PixelFormat format : {PixelFormat::Mono, PixelFormat::Indexed8, PixelFormat::Rgb32}) {
        for (int op = 0; op < 256; ++op) {
            for (bool solid : {true, false}) {
                // Widths from 1 to 40 give rows both shorter and longer than a vector, with many
                // different tails.
                int w = 1 + static_cast<int>(rng() % 40), h = 1 + static_cast<int>(rng() % 6);
                Surface a = randomSurface(format, w, h, rng);
                // Both engines must start from identical destinations, since most operations also
                // read what is already there.
                Surface b = a.clone();
                Surface source = randomSurface(format, w, h, rng);
                Pattern pattern = randomPattern(format, solid, rng);
                IntRect area{0, 0, w, h};
                gdi::blitArea(a, area, &source, 0, 0, &pattern, static_cast<uint8_t>(op));
                gdi::blitAreaGeneric(b, area, &source, 0, 0, &pattern, static_cast<uint8_t>(op));
                // Rows are compared over the full pitch and not just the width, so whatever lies
                // beyond the last pixel must also come out the same from both engines.
                for (int y = 0; y < h; ++y)
                    ASSERT_EQ(std::memcmp(a.row(y), b.row(y), static_cast<size_t>(a.pitch())), 0)
                        << "op " << op << " solid " << solid;
            }
        }
    }
}

TEST(RasterOps, OverlappingSourceOnSameSurfaceReadsOriginalPixels) {
    std::mt19937 rng(5);
    for (auto [dx, dy] : {std::pair{3, 0}, {-3, 0}, {0, 2}, {0, -2}, {2, 2}, {-2, -1}}) {
        Surface s = randomSurface(PixelFormat::Rgb32, 20, 12, rng);
        Surface before = s.clone();
        // The area is the 10 by 4 source rectangle at (5, 4) moved by (dx, dy). With dx = 3 a
        // naive left-to-right copy would write column 5 into column 8 before column 8 had been
        // read for column 11, so the direction or a temporary copy matters.
        IntRect area{5 + dx, 4 + dy, 15 + dx, 8 + dy};
        // A source copy does not depend on the pattern, which is why none is passed.
        gdi::blitArea(s, area, &s, 5, 4, nullptr, gdi::rop3Index(0x00CC0020));
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                ASSERT_EQ(s.pixel(x, y), before.pixel(x - dx, y - dy)) << dx << "," << dy;
    }
}

// Each instruction set's row loops, for every code, over rows of every
// length around the vector widths and the masked ends, from unaligned
// starts; nothing past the row is touched.
template <class T> void checkRows(gdi::RowIsa isa, T mask, int bits) {
    // The mask and the bit count must describe the same width, such as 0xFF with 8; otherwise the
    // reference and the row loop would be evaluating different bits.
    std::mt19937 rng(91);
    for (int op = 0; op < 256; ++op) {
        gdi::RopRow<T> row = gdi::ropRow<T>(static_cast<uint8_t>(op), isa);
        for (int n : {0, 1, 3, 7, 8, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 257}) {
            // One extra element at each end serves as a guard. For n = 0 the two guards are
            // neighbours and the call has to leave both alone.
            std::vector<T> d(static_cast<size_t>(n) + 2), s(d.size()), p(d.size());
            for (auto* v : {&d, &s, &p})
                for (T& x : *v)
                    x = static_cast<T>(rng() & mask);
            const std::vector<T> before = d;
            // Starting at element 1 shifts the pointers by one element from the start of the
            // allocation, which is what makes the starts unaligned.
            row(d.data() + 1, s.data() + 1, p.data() + 1, n, mask);
            for (int i = 1; i <= n; ++i)
                ASSERT_EQ(d[static_cast<size_t>(i)],
                          referenceBit(static_cast<uint8_t>(op), p[static_cast<size_t>(i)], s[static_cast<size_t>(i)],
                                       before[static_cast<size_t>(i)], bits))
                    << "isa " << static_cast<int>(isa) << " op " << op << " n " << n << " at " << i;
            ASSERT_EQ(d.front(), before.front());
            ASSERT_EQ(d.back(), before.back()) << "isa " << static_cast<int>(isa) << " op " << op << " n " << n;
        }
    }
}

TEST(RasterOps, RowLoopsOfEveryInstructionSetMatchTheTruthTable) {
    for (gdi::RowIsa isa : {gdi::RowIsa::Baseline, gdi::RowIsa::Avx2, gdi::RowIsa::Avx512}) {
        // Running a loop the processor lacks instructions for would crash the test, so such a set
        // is skipped; a pass on that machine says nothing about it.
        if (!gdi::rowIsaAvailable(isa))
            continue;
        // One significant bit held in a byte: op 0x55, which inverts the destination, has to turn
        // 0 into 1 and not 0xFF, so this call checks that the loops apply the mask.
        checkRows<uint8_t>(isa, 1, 1);
        checkRows<uint8_t>(isa, 0xFF, 8);
        checkRows<uint32_t>(isa, 0x00FFFFFF, 24);
    }
}

// The pattern cell under surface pixel (x, y), worked out afresh.
uint32_t patternAt(const Pattern& p, int x, int y) {
    if (p.solid)
        return p.value;
    // In C++ the remainder of a negative number is negative, hence the added 8 and second
    // remainder. For x = 2 and originX = 5, -3 % 8 is -3, then 5, and cell column 5 is used.
    int cx = ((x - p.originX) % 8 + 8) % 8, cy = ((y - p.originY) % 8 + 8) % 8;
    return p.cells[static_cast<size_t>(cy * 8 + cx)];
}

// Areas anywhere on a surface, rows from a few pixels to several runs of the
// engine long, patterns at any origin (negative and far ones too), sources
// at any place: every code, a solid brush, a pattern and a pattern with
// gaps, every format.
TEST(RasterOps, AreasAtAnyPlaceWithPatternsAtAnyOriginMatchTheTruthTable) {
    std::mt19937 rng(20250101);
    for (PixelFormat format : {PixelFormat::Mono, PixelFormat::Indexed8, PixelFormat::Rgb32}) {
        for (int op = 0; op < 256; ++op) {
            // A solid brush, a pattern, and a pattern with gaps that no
            // operation may change.
            for (int kind : {0, 1, 2}) {
                const bool solid = kind == 0;
                // Now and then a row longer than the engine's runs of 1024
                // bytes.
                const int longest = op % 16 == 0 ? (format == PixelFormat::Rgb32 ? 700 : 2300) : 70;
                const int w = 1 + static_cast<int>(rng() % static_cast<unsigned>(longest));
                const int h = 1 + static_cast<int>(rng() % 11);
                // The margins match the random offsets below: left and top reach 9 at most, sx 13
                // and sy 5, so the rectangles can touch the far edges but never leave either
                // surface.
                Surface dest = randomSurface(format, w + 9, h + 9, rng);
                const Surface before = dest.clone();
                Surface source = randomSurface(format, w + 13, h + 5, rng);
                Pattern pattern = randomPattern(format, solid, rng);
                // Origins run from -20 to 20, and for codes with op % 32 == 1 from 980 to 1020, so
                // the engine has to reduce both negative and large distances to a cell.
                pattern.originX = static_cast<int>(rng() % 41) - 20 + (op % 32 == 1 ? 1000 : 0);
                pattern.originY = static_cast<int>(rng() % 41) - 20;
                if (kind == 2)
                    pattern.gaps = (uint64_t{rng()} << 32) | rng();
                const int left = static_cast<int>(rng() % 10), top = static_cast<int>(rng() % 10);
                const IntRect area{left, top, left + w, top + h};
                const int sx = static_cast<int>(rng() % 14), sy = static_cast<int>(rng() % 6);
                gdi::blitArea(dest, area, &source, sx, sy, &pattern, static_cast<uint8_t>(op));
                for (int y = 0; y < dest.height(); ++y)
                    for (int x = 0; x < dest.width(); ++x) {
                        uint32_t expected = before.pixel(x, y);
                        // Masking with 7 wraps negative differences as patternAt does: -3 & 7 is
                        // 5. The cell number is also the bit number in gaps.
                        const int cell = ((y - pattern.originY) & 7) * 8 + ((x - pattern.originX) & 7);
                        // Gaps count just for operations that read the pattern; any other code
                        // writes straight through them.
                        const bool gap = gdi::rop3UsesPattern(static_cast<uint8_t>(op)) && (pattern.gaps >> cell) & 1;
                        if (area.contains(x, y) && !gap)
                            expected =
                                referenceBit(static_cast<uint8_t>(op), patternAt(pattern, x, y),
                                             source.pixel(sx + x - left, sy + y - top), expected, bitsOf(format));
                        ASSERT_EQ(dest.pixel(x, y), expected) << "op " << op << " format " << static_cast<int>(format)
                                                              << " kind " << kind << " at " << x << "," << y;
                    }
            }
        }
    }
}

// A source on the destination itself, moved every way and by less and more
// than one of the engine's runs along the same rows, for operations that
// read both: the result is as if the source had been read first.
TEST(RasterOps, OverlappingAreasOfEveryFormatReadTheSourceFirst) {
    std::mt19937 rng(6);
    // 0xCC and 0x33 read the source alone, 0x66 and 0x88 combine it with the destination, and 0xB8
    // needs all three: it keeps the destination where the source bit is 1 and takes the pattern
    // where it is 0.
    const uint8_t ops[] = {0xCC, 0x66, 0x88, 0xB8, 0x33};
    for (PixelFormat format : {PixelFormat::Mono, PixelFormat::Indexed8, PixelFormat::Rgb32}) {
        // The engine's run counted in pixels: 1024 bytes hold 256 pixels of four bytes. Shifts of
        // run + 5 put source and destination in different runs of the same row.
        const int run = format == PixelFormat::Rgb32 ? 256 : 1024;
        const int w = 2 * run + 50, h = 12;
        for (auto [dx, dy] :
             {std::pair{3, 0}, {-3, 0}, {run + 5, 0}, {-run - 5, 0}, {0, 2}, {0, -2}, {5, 3}, {-4, -1}}) {
            for (uint8_t op : ops) {
                Surface s = randomSurface(format, w, h, rng);
                const Surface before = s.clone();
                const Pattern pattern = randomPattern(format, false, rng);
                // The source starts at 0, or at -dx for a move to the left, so that the
                // destination never begins before 0. With dx = -3 the source starts at column 3
                // and the area spans 0 to w - 3; with dx = 3 they are 0 and 3 to w.
                const int sx = 0 > -dx ? 0 : -dx, sy = 0 > -dy ? 0 : -dy;
                const IntRect area{sx + dx, sy + dy, sx + dx + w - (dx < 0 ? -dx : dx),
                                   sy + dy + h - (dy < 0 ? -dy : dy)};
                gdi::blitArea(s, area, &s, sx, sy, &pattern, op);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        uint32_t expected = before.pixel(x, y);
                        if (area.contains(x, y))
                            expected = referenceBit(op, patternAt(pattern, x, y), before.pixel(x - dx, y - dy),
                                                    expected, bitsOf(format));
                        ASSERT_EQ(s.pixel(x, y), expected) << dx << "," << dy << " op " << int(op) << " at " << x << ","
                                                           << y << " format " << static_cast<int>(format);
                    }
            }
        }
    }
}

// Sources of another format through each pair's conversion, then the
// operation: monochrome by the two colours, colour to monochrome by the
// background, palette and true colour through the system palette.
TEST(RasterOps, SourcesOfEveryOtherFormatAreConvertedByTheirRule) {
    std::mt19937 rng(17);
    gdi::SystemPalette palette;
    const PixelFormat formats[] = {PixelFormat::Mono, PixelFormat::Indexed8, PixelFormat::Rgb32};
    for (PixelFormat from : formats)
        for (PixelFormat to : formats) {
            // Equal formats need no conversion and are covered by the tests above.
            if (from == to)
                continue;
            for (int round = 0; round < 40; ++round) {
                // The first eight rounds are plain copies, so a wrong conversion shows up by
                // itself before random operations mix it with pattern and destination.
                const uint8_t op = round < 8 ? uint8_t{0xCC} : static_cast<uint8_t>(rng());
                const int w = 1 + static_cast<int>(rng() % (round % 5 == 0 ? 1500u : 60u)),
                          h = 1 + static_cast<int>(rng() % 5);
                Surface dest = randomSurface(to, w + 4, h + 2, rng);
                const Surface before = dest.clone();
                Surface source = randomSurface(from, w + 7, h + 3, rng);
                // A colour source with runs of its background colour.
                const uint32_t background = source.pixel(0, 0);
                // A random 24-bit pixel almost never equals the background, so without these
                // planted pixels the conversion to monochrome would hardly ever yield a 1. They
                // sit in row 1 and matter in the rounds whose source rectangle includes that row.
                for (int x = 0; x < source.width(); x += 3)
                    source.setPixel(x, 1, background);
                const uint32_t zero = rng() & gdi::pixelMask(to), one = rng() & gdi::pixelMask(to);
                const gdi::PixelConversion conversion =
                    from == PixelFormat::Mono ? gdi::PixelConversion::fromMono(to, zero, one)
                    : to == PixelFormat::Mono ? gdi::PixelConversion::toMono(from, background)
                                              : gdi::PixelConversion::betweenColours(from, to, palette);
                // The pattern is in the destination's format, because the operation runs after the
                // source has been converted.
                const Pattern pattern = randomPattern(to, round % 2 == 0, rng);
                const IntRect area{2, 1, 2 + w, 1 + h};
                const int sx = static_cast<int>(rng() % 8), sy = static_cast<int>(rng() % 4);
                gdi::blitArea(dest, area, &source, sx, sy, &pattern, op, &conversion);
                for (int y = 0; y < dest.height(); ++y)
                    for (int x = 0; x < dest.width(); ++x) {
                        uint32_t expected = before.pixel(x, y);
                        if (area.contains(x, y)) {
                            uint32_t v = source.pixel(sx + x - area.left, sy + y - area.top);
                            // The conversion rules restated pixel by pixel: a monochrome 1 becomes
                            // `one` and 0 becomes `zero`; a colour becomes 1 exactly when it
                            // equals the background; the rest go to a colour and back to a pixel
                            // through the same palette the conversion was given.
                            if (from == PixelFormat::Mono)
                                v = v ? one : zero;
                            else if (to == PixelFormat::Mono)
                                v = v == background ? 1 : 0;
                            else
                                v = gdi::pixelOfColor(to, gdi::colorOfPixel(from, v, palette), palette);
                            expected = referenceBit(op, patternAt(pattern, x, y), v, expected, bitsOf(to));
                        }
                        ASSERT_EQ(dest.pixel(x, y), expected)
                            << static_cast<int>(from) << " to " << static_cast<int>(to) << " op " << int(op) << " at "
                            << x << "," << y;
                    }
            }
        }
}

TEST(RasterOps, BinaryOperationsAreTernaryWithoutSource) {
    // R2_COPYPEN is PATCOPY, R2_NOT is DSTINVERT, R2_XORPEN is PATINVERT.
    EXPECT_EQ(gdi::rop3OfRop2(13), 0xF0);
    EXPECT_EQ(gdi::rop3OfRop2(6), 0x55);
    // A binary code minus one is a four-entry table indexed by pen and destination. For 7 that is
    // 6, binary 0110, an exclusive or; with each entry repeated for both source values it becomes
    // 0x5A.
    EXPECT_EQ(gdi::rop3OfRop2(7), 0x5A);
    EXPECT_EQ(gdi::rop3OfRop2(1), 0x00);
    EXPECT_EQ(gdi::rop3OfRop2(16), 0xFF);
    // Codes run from 1 to 16, so this covers the full range, including those with no expected
    // value above.
    for (int r2 = 1; r2 <= 16; ++r2)
        EXPECT_FALSE(gdi::rop3UsesSource(gdi::rop3OfRop2(r2))) << r2;
}

} // namespace
