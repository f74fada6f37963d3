// The transparent drawing against a per-pixel reference: every destination
// pixel under an opaque picture pixel takes the picture's colour, every
// other one keeps its own; the picture, the destination's attributes and
// the handle tables come out as they went in, also when a device context
// or bitmap cannot be made.
#include "platform/os/kernel/internal.h"
#include "programs/bitmaplist/DrawTransparentBitmap.h"
#include "tests/support/PlatformTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Colours that both screens show exactly (the 8-bit screen's static
// colours), so that the picture holds what the test put there.
constexpr COLORREF kColours[] = {RGB(255, 255, 255), RGB(0, 0, 0),     RGB(255, 0, 0),     RGB(0, 128, 0),
                                 RGB(0, 0, 255),     RGB(128, 128, 0), RGB(192, 192, 192), RGB(0, 255, 255)};
constexpr int kColourCount = int(sizeof kColours / sizeof kColours[0]);

constexpr int kDestWidth = 48;
constexpr int kDestHeight = 40;

using Pixels = std::vector<COLORREF>; // row by row

// A bitmap in the screen's format, and its size.
struct Canvas {
    HBITMAP bitmap = 0;
    int width = 0, height = 0;
};

Canvas makeCanvas(int width, int height, std::mt19937& random, int colours) {
    HDC dc = CreateCompatibleDC(0);
    const UINT screenBits = (UINT)GetDeviceCaps(dc, BITSPIXEL);
    Canvas c{CreateBitmap((INT)width, (INT)height, 1, screenBits, nullptr), width, height};
    HGDIOBJ old = SelectObject(dc, c.bitmap);
    std::uniform_int_distribution<int> pick(0, colours - 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(dc, (INT)x, (INT)y, kColours[pick(random)]);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

Pixels readPixels(HDC dc, int width, int height) {
    Pixels p;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.push_back(GetPixel(dc, (INT)x, (INT)y));
    return p;
}

Pixels readBitmap(const Canvas& c) {
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, c.bitmap);
    Pixels p = readPixels(dc, c.width, c.height);
    SelectObject(dc, old);
    DeleteDC(dc);
    return p;
}

std::vector<uint8_t> bitmapBits(HBITMAP bitmap) {
    BITMAP bm{};
    GetObject(bitmap, (INT)sizeof bm, &bm);
    std::vector<uint8_t> bits(size_t(bm.bmWidthBytes) * size_t(bm.bmHeight));
    GetBitmapBits(bitmap, (LONG)bits.size(), bits.data());
    return bits;
}

// The reference: the picture's pixel where it is not the transparent
// colour and lies on the destination, the destination's own elsewhere.
Pixels expectedPixels(const Pixels& before, const Pixels& picture, int w, int h, int x, int y, COLORREF transparent) {
    Pixels out = before;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const int dx = x + px, dy = y + py;
            const COLORREF colour = picture[size_t(py * w + px)];
            if (dx < 0 || dy < 0 || dx >= kDestWidth || dy >= kDestHeight || colour == transparent)
                continue;
            out[size_t(dy * kDestWidth + dx)] = colour;
        }
    }
    return out;
}

std::string describe(int w, int h, int x, int y, COLORREF transparent) {
    char text[96];
    std::snprintf(text, sizeof text, "%dx%d picture at (%d, %d), transparent %06X", w, h, x, y, unsigned(transparent));
    return text;
}

class TransparentBitmap : public sixteen::testing::PlatformTest,
                          public ::testing::WithParamInterface<host::PixelFormat> {
protected:
    sixteen::testing::PlatformSetup platformSetup() const override {
        sixteen::testing::PlatformSetup setup;
        setup.format = GetParam();
        setup.layers = sixteen::PlatformLayers::Graphics;
        return setup;
    }

    void SetUp() override {
        PlatformTest::SetUp();
        destination_ = CreateCompatibleDC(0);
        std::mt19937 random(7);
        dest_ = makeCanvas(kDestWidth, kDestHeight, random, kColourCount);
        keptBitmap_ = SelectObject(destination_, dest_.bitmap);
    }
    void TearDown() override {
        SelectObject(destination_, keptBitmap_);
        DeleteObject(dest_.bitmap);
        DeleteDC(destination_);
        PlatformTest::TearDown();
    }

    static uint32_t liveGraphics() {
        return kernel::liveHandleCount(kernel::HandleKind::DeviceContext) +
               kernel::liveHandleCount(kernel::HandleKind::Bitmap);
    }

    HDC destination_ = 0;
    Canvas dest_;
    HGDIOBJ keptBitmap_ = 0;
};

TEST_P(TransparentBitmap, MatchesThePerPixelReferenceOnRandomPictures) {
    std::mt19937 random(GetParam() == host::PixelFormat::Rgb32 ? 1 : 2);
    const uint32_t liveBefore = liveGraphics();
    for (int trial = 0; trial < 60; ++trial) {
        const int w = std::uniform_int_distribution<int>(1, 37)(random);
        const int h = std::uniform_int_distribution<int>(1, 26)(random);
        // Some pictures of one colour only: all transparent, or none of it.
        const int colours = trial % 10 == 0 ? 1 : std::uniform_int_distribution<int>(2, kColourCount)(random);
        const Canvas picture = makeCanvas(w, h, random, colours);
        const COLORREF transparent =
            trial % 10 == 5 ? RGB(255, 0, 255) : kColours[std::uniform_int_distribution<int>(0, colours - 1)(random)];
        // Partly off every edge of the destination at times.
        const int x = std::uniform_int_distribution<int>(-w + 1, kDestWidth - 1)(random);
        const int y = std::uniform_int_distribution<int>(-h + 1, kDestHeight - 1)(random);
        SCOPED_TRACE(describe(w, h, x, y, transparent));

        // Colours of its own on the destination, which the routine must not
        // take for the memory contexts' or change.
        SetBkColor(destination_, RGB(0, 0, 255));
        SetTextColor(destination_, RGB(255, 0, 0));
        const Pixels before = readPixels(destination_, kDestWidth, kDestHeight);
        const Pixels picturePixels = readBitmap(picture);
        const std::vector<uint8_t> pictureBits = bitmapBits(picture.bitmap);

        DrawTransparentBitmap(destination_, picture.bitmap, (INT)x, (INT)y, transparent);

        EXPECT_EQ(readPixels(destination_, kDestWidth, kDestHeight),
                  expectedPixels(before, picturePixels, w, h, x, y, transparent));
        EXPECT_EQ(bitmapBits(picture.bitmap), pictureBits) << "the caller's bitmap is restored";
        EXPECT_EQ(GetBkColor(destination_), RGB(0, 0, 255));
        EXPECT_EQ(GetTextColor(destination_), RGB(255, 0, 0));
        EXPECT_EQ(GetMapMode(destination_), MM_TEXT);
        EXPECT_EQ(SelectObject(destination_, dest_.bitmap), dest_.bitmap) << "the destination keeps its bitmap";
        // The picture is free again: no context of the routine still holds it.
        HDC probe = CreateCompatibleDC(0);
        EXPECT_NE(SelectObject(probe, picture.bitmap), 0);
        DeleteDC(probe);
        DeleteObject(picture.bitmap);
        if (HasFailure())
            break;
    }
    EXPECT_EQ(liveGraphics(), liveBefore) << "every context and bitmap made is freed";
}

// No handle, a stale one, another kind of object, or a bitmap that another
// context holds: nothing is drawn and nothing is left made.
TEST_P(TransparentBitmap, DrawsNothingWithoutABitmapItCanUse) {
    std::mt19937 random(4);
    const Canvas held = makeCanvas(8, 8, random, 2);
    HDC holder = CreateCompatibleDC(0);
    HGDIOBJ holderBitmap = SelectObject(holder, held.bitmap);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    const Pixels before = readPixels(destination_, kDestWidth, kDestHeight);
    const uint32_t liveBefore = liveGraphics();
    for (HBITMAP unusable : {HBITMAP(0), HBITMAP(0x4321), HBITMAP(pen), HBITMAP(held.bitmap)})
        DrawTransparentBitmap(destination_, unusable, 2, 3, RGB(255, 0, 255));
    EXPECT_EQ(readPixels(destination_, kDestWidth, kDestHeight), before);
    EXPECT_EQ(liveGraphics(), liveBefore);
    EXPECT_EQ(SelectObject(holder, holderBitmap), held.bitmap) << "the other context keeps its bitmap";
    DeleteObject(pen);
    DeleteDC(holder);
    DeleteObject(held.bitmap);
}

// With the handle space all but full, each of the contexts and bitmaps the
// drawing makes fails in turn: then nothing is drawn, the picture keeps
// every pixel (no black where it is transparent) and nothing is left made.
TEST_P(TransparentBitmap, AContextOrBitmapThatCannotBeMadeLeavesEverythingAsItWas) {
    std::mt19937 random(3);
    const Canvas picture = makeCanvas(21, 13, random, 3);
    const COLORREF transparent = kColours[0];
    const Pixels before = readPixels(destination_, kDestWidth, kDestHeight);
    const Pixels drawn = expectedPixels(before, readBitmap(picture), 21, 13, 5, 6, transparent);
    ASSERT_NE(drawn, before);
    const std::vector<uint8_t> pictureBits = bitmapBits(picture.bitmap);
    const uint32_t liveBefore = liveGraphics();

    bool drewOnce = false;
    for (int freeHandles = 0; freeHandles <= 12; ++freeHandles) {
        SCOPED_TRACE(std::to_string(freeHandles) + " handles free");
        std::vector<HANDLE> filler;
        while (HANDLE h = kernel::allocHandle(kernel::HandleKind::Resource, nullptr))
            filler.push_back(h);
        for (int i = 0; i < freeHandles && !filler.empty(); ++i) {
            kernel::freeHandle(filler.back(), kernel::HandleKind::Resource);
            filler.pop_back();
        }

        DrawTransparentBitmap(destination_, picture.bitmap, 5, 6, transparent);

        for (HANDLE h : filler)
            kernel::freeHandle(h, kernel::HandleKind::Resource);
        const Pixels after = readPixels(destination_, kDestWidth, kDestHeight);
        EXPECT_TRUE(after == before || after == drawn) << "all or nothing";
        EXPECT_EQ(bitmapBits(picture.bitmap), pictureBits);
        EXPECT_EQ(liveGraphics(), liveBefore);
        if (freeHandles == 0) {
            EXPECT_EQ(after, before);
        }
        drewOnce = drewOnce || after == drawn;
        // Back to the start for the next round.
        if (after == drawn) {
            for (int y = 0; y < kDestHeight; ++y)
                for (int x = 0; x < kDestWidth; ++x)
                    SetPixel(destination_, (INT)x, (INT)y, before[size_t(y * kDestWidth + x)]);
        }
    }
    EXPECT_TRUE(drewOnce) << "with enough handles the picture is drawn";
    DeleteObject(picture.bitmap);
}

INSTANTIATE_TEST_SUITE_P(Screens, TransparentBitmap,
                         ::testing::Values(host::PixelFormat::Rgb32, host::PixelFormat::Indexed8),
                         [](const ::testing::TestParamInfo<host::PixelFormat>& info) {
                             return info.param == host::PixelFormat::Rgb32 ? std::string("Rgb32")
                                                                           : std::string("Indexed8");
                         });

} // namespace
