// The SDL host's present of the 8-bit screen against SDL's own blit of the
// same palette pixels onto a 32-bit surface, and a small changed area
// against the whole screen, in a window of SDL's off-screen driver.
#include "platform/host/sdl/SdlHost.h"

#include "bench/gdi/BenchSupport.h"

#include <SDL.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

using bench::ratioOf;

struct Screen {
    std::unique_ptr<host::SdlHost> host;
    SDL_Surface* indexed = nullptr;
    SDL_Surface* target = nullptr;

    Screen(int width, int height) {
        // The software renderer straight onto the window's pixels: what
        // is measured is the host's work and SDL's least, not a GPU's.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        std::string error;
        host = host::SdlHost::create("present", width, height, host::PixelFormat::Indexed8, 1, error);
        if (!host)
            return;
        host::PaletteEntry entries[256];
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i) {
            entries[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)};
            colours[i] = {entries[i].red, entries[i].green, entries[i].blue, 255};
        }
        host->setSystemPalette(entries, 256);
        host::Surface& screen = host->screen();
        indexed = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
        SDL_SetPaletteColors(indexed->format->palette, colours, 0, 256);
        target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
        std::mt19937 rng(5);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto v = static_cast<uint8_t>(rng());
                screen.pixels[static_cast<size_t>(y) * screen.pitch + x] = v;
                static_cast<uint8_t*>(indexed->pixels)[static_cast<size_t>(y) * indexed->pitch + x] = v;
            }
    }
    ~Screen() {
        SDL_FreeSurface(indexed);
        SDL_FreeSurface(target);
    }
};

// The whole 8-bit screen presented, against SDL's blit (ratio), and a
// 40 x 20 area against the whole screen (small_vs_whole).
void PresentIndexedScreen(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Screen screen(w, h);
    if (!screen.host) {
        state.SkipWithError("no off-screen window");
        return;
    }
    auto whole = [&] { screen.host->present({0, 0, w, h}); };
    auto small = [&] { screen.host->present({100, 100, 140, 120}); };
    auto sdl = [&] {
        SDL_BlitSurface(screen.indexed, nullptr, screen.target, nullptr);
        benchmark::ClobberMemory();
    };
    for (auto _ : state)
        whole();
    state.counters["ratio"] = ratioOf(whole, sdl);
    state.counters["small_vs_whole"] = ratioOf(small, whole);
    SDL_RendererInfo info{};
    if (SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(1)); renderer)
        SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name ? info.name : "?");
}
BENCHMARK(PresentIndexedScreen)->Apply(bench::sizes);

} // namespace
