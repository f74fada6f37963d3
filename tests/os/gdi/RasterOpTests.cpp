// Every ternary raster operation over seeded random pixels, against a
// per-bit evaluation of the operation's truth table; and the fast paths
// against the generic engine.
#include "platform/os/gdi/raster/BlitEngine.h"
#include "platform/os/gdi/raster/RasterOp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using gdi::IntRect;
using gdi::Pattern;
using gdi::PixelFormat;
using gdi::Surface;

Surface randomSurface(PixelFormat format, int w, int h, std::mt19937& rng) {
    Surface s(format, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.setPixel(x, y, rng() & s.mask());
    return s;
}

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
    uint32_t out = 0;
    for (int b = 0; b < bits; ++b) {
        unsigned index = (((p >> b) & 1) << 2) | (((s >> b) & 1) << 1) | ((d >> b) & 1);
        out |= ((op >> index) & 1u) << b;
    }
    return out;
}

int bitsOf(PixelFormat f) { return f == PixelFormat::Mono ? 1 : f == PixelFormat::Indexed8 ? 8 : 24; }

TEST(RasterOps, EveryOperationMatchesTruthTable) {
    std::mt19937 rng(20240531);
    const PixelFormat formats[] = {PixelFormat::Mono, PixelFormat::Indexed8, PixelFormat::Rgb32};
    for (PixelFormat format : formats) {
        for (int op = 0; op < 256; ++op) {
            const int w = 21, h = 9;
            Surface dest = randomSurface(format, w, h, rng);
            Surface before = dest.clone();
            Surface source = randomSurface(format, w + 5, h + 3, rng);
            Pattern pattern = randomPattern(format, op % 2 == 0, rng);
            IntRect area{3, 2, 3 + 15, 2 + 6};
            int sx = 4, sy = 1;
            gdi::blitArea(dest, area, &source, sx, sy, &pattern, static_cast<uint8_t>(op));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    uint32_t expected = before.pixel(x, y);
                    if (area.contains(x, y)) {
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
                int w = 1 + static_cast<int>(rng() % 40), h = 1 + static_cast<int>(rng() % 6);
                Surface a = randomSurface(format, w, h, rng);
                Surface b = a.clone();
                Surface source = randomSurface(format, w, h, rng);
                Pattern pattern = randomPattern(format, solid, rng);
                IntRect area{0, 0, w, h};
                gdi::blitArea(a, area, &source, 0, 0, &pattern, static_cast<uint8_t>(op));
                gdi::blitAreaGeneric(b, area, &source, 0, 0, &pattern, static_cast<uint8_t>(op));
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
        IntRect area{5 + dx, 4 + dy, 15 + dx, 8 + dy};
        gdi::blitArea(s, area, &s, 5, 4, nullptr, gdi::rop3Index(0x00CC0020));
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                ASSERT_EQ(s.pixel(x, y), before.pixel(x - dx, y - dy)) << dx << "," << dy;
    }
}

TEST(RasterOps, BinaryOperationsAreTernaryWithoutSource) {
    // R2_COPYPEN is PATCOPY, R2_NOT is DSTINVERT, R2_XORPEN is PATINVERT.
    EXPECT_EQ(gdi::rop3OfRop2(13), 0xF0);
    EXPECT_EQ(gdi::rop3OfRop2(6), 0x55);
    EXPECT_EQ(gdi::rop3OfRop2(7), 0x5A);
    EXPECT_EQ(gdi::rop3OfRop2(1), 0x00);
    EXPECT_EQ(gdi::rop3OfRop2(16), 0xFF);
    for (int r2 = 1; r2 <= 16; ++r2)
        EXPECT_FALSE(gdi::rop3UsesSource(gdi::rop3OfRop2(r2))) << r2;
}

} // namespace
