// What the SDL host's present puts in the window, read back from the
// software renderer of SDL's off-screen driver: every pixel through the
// palette, a present of a changed area leaving the rest of the window as it
// was, and a palette change showing on every pixel.
#include "platform/host/sdl/SdlHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace host {
namespace {

constexpr int W = 70, H = 45;

class SdlPresent : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    std::unique_ptr<SdlHost> open(PixelFormat format) {
        std::string error;
        auto host = SdlHost::create("present", W, H, format, 1, error);
        EXPECT_NE(host, nullptr) << error;
        return host;
    }
    // The window's pixels as 0x00RRGGBB.
    static std::vector<uint32_t> shown() {
        std::vector<uint32_t> out(size_t{W} * H);
        SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(windowId()));
        EXPECT_NE(renderer, nullptr);
        if (renderer) {
            EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_XRGB8888, out.data(), W * 4), 0)
                << SDL_GetError();
        }
        for (uint32_t& p : out)
            p &= 0x00FFFFFF;
        return out;
    }
    // The one window the host has open.
    static Uint32 windowId() {
        for (Uint32 id = 1; id < 64; ++id)
            if (SDL_GetWindowFromID(id))
                return id;
        return 0;
    }
    static uint32_t rgb(const PaletteEntry& e) { return (uint32_t{e.red} << 16) | (uint32_t{e.green} << 8) | e.blue; }
};

TEST_F(SdlPresent, PalettePixelsShowTheirColoursAndOnlyTheChangedAreaIsRedrawn) {
    auto host = open(PixelFormat::Indexed8);
    ASSERT_NE(host, nullptr);
    std::mt19937 rng(3);
    PaletteEntry palette[256];
    for (PaletteEntry& e : palette)
        e = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng())};
    host->setSystemPalette(palette, 256);
    Surface& screen = host->screen();
    auto fill = [&] {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                screen.pixels[static_cast<size_t>(y) * screen.pitch + x] = static_cast<uint8_t>(rng());
    };
    auto expected = [&] {
        std::vector<uint32_t> out(size_t{W} * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                out[size_t(y) * W + x] = rgb(palette[screen.pixels[static_cast<size_t>(y) * screen.pitch + x]]);
        return out;
    };
    fill();
    host->present({0, 0, W, H});
    std::vector<uint32_t> before = expected();
    ASSERT_EQ(shown(), before);

    // New pixels everywhere, one area presented (partly off the screen):
    // the window changes there alone.
    fill();
    const Rect changed{13, 7, 29 + W, 20};
    host->present(changed);
    std::vector<uint32_t> now = expected(), want = before;
    for (int y = changed.top; y < changed.bottom; ++y)
        for (int x = changed.left; x < W; ++x)
            want[size_t(y) * W + x] = now[size_t(y) * W + x];
    EXPECT_EQ(shown(), want);

    // A new palette recolours every pixel.
    for (PaletteEntry& e : palette)
        e = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng())};
    host->setSystemPalette(palette, 256);
    EXPECT_EQ(shown(), expected());
}

TEST_F(SdlPresent, TrueColourPixelsShowAsTheyAre) {
    auto host = open(PixelFormat::Rgb32);
    ASSERT_NE(host, nullptr);
    std::mt19937 rng(4);
    Surface& screen = host->screen();
    std::vector<uint32_t> want(size_t{W} * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint32_t p = rng() & 0x00FFFFFF;
            std::memcpy(screen.pixels + static_cast<size_t>(y) * screen.pitch + x * 4, &p, 4);
            want[size_t(y) * W + x] = p;
        }
    host->present({0, 0, W, H});
    EXPECT_EQ(shown(), want);
}

} // namespace
} // namespace host
