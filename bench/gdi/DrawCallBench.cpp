// What one small drawing call costs beside writing its pixels: SetPixel
// against a store into the bitmap, LineTo against PatBlt of the same pixels
// and against a plain Bresenham loop, and 8 x 8 PatBlt and BitBlt calls,
// on a 1024 x 768 true-colour bitmap and through a window's DC whose
// visible region is one rectangle or several.
#include "bench/support/BenchPlatform.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Width = 1024, Height = 768;

struct Setup {
    sixteen::bench::BenchPlatform platform{
        {.width = Width, .height = Height, .layers = sixteen::PlatformLayers::Graphics}};
    HDC memory = 0, window = 0, banded = 0, source = 0;
    HBITMAP bitmap = 0, sourceBitmap = 0;
    HGDIOBJ oldBitmap = 0, oldSource = 0;
    HBRUSH brush = 0;

    Setup() {
        HDC screen = gdi::openScreenDC(0, POINT{0, 0}, gdi::Region(gdi::IntRect{0, 0, Width, Height}));
        bitmap = CreateCompatibleBitmap(screen, Width, Height);
        sourceBitmap = CreateCompatibleBitmap(screen, Width, Height);
        gdi::closeScreenDC(screen);
        memory = CreateCompatibleDC(0);
        source = CreateCompatibleDC(0);
        oldBitmap = SelectObject(memory, bitmap);
        oldSource = SelectObject(source, sourceBitmap);
        window = gdi::openScreenDC(0, POINT{0, 0}, gdi::Region(gdi::IntRect{0, 0, Width, Height}));
        // A window partly covered by two others: a visible region of bands.
        gdi::Region visible(gdi::IntRect{0, 0, Width, Height});
        visible.subtract(gdi::IntRect{100, 100, 300, 250});
        visible.subtract(gdi::IntRect{600, 400, 900, 700});
        banded = gdi::openScreenDC(0, POINT{0, 0}, visible);
        brush = CreateSolidBrush(RGB(10, 20, 30));
        for (HDC dc : {memory, window, banded})
            SelectObject(dc, brush);
    }
    ~Setup() {
        for (HDC dc : {memory, window, banded})
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(brush);
        gdi::closeScreenDC(window);
        gdi::closeScreenDC(banded);
        SelectObject(memory, oldBitmap);
        SelectObject(source, oldSource);
        DeleteDC(memory);
        DeleteDC(source);
        DeleteObject(bitmap);
        DeleteObject(sourceBitmap);
    }
};

HDC target(Setup& s, int which) { return which == 0 ? s.memory : which == 1 ? s.window : s.banded; }

// SetPixel over a 256 x 256 block, one call per pixel.
void BM_SetPixel(benchmark::State& state) {
    Setup s;
    HDC dc = target(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                SetPixel(dc, x + 200, y + 200, RGB(x, y, 7));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}

// The same pixels stored straight into a buffer of the bitmap's size.
void BM_StorePixel(benchmark::State& state) {
    std::vector<uint32_t> pixels(size_t{Width} * Height);
    for (auto _ : state) {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                pixels[size_t(y + 200) * Width + size_t(x + 200)] = uint32_t(x << 16 | y << 8 | 7);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}

// 256 rays from the centre to the edge of a 512 x 512 square: about 130000
// pixels a round.
constexpr int Rays = 256;
POINT rayEnd(int i) {
    int side = i / 64, k = (i % 64) * 8;
    switch (side) {
    case 0:
        return {INT(256 + k), 128};
    case 1:
        return {768, INT(128 + k)};
    case 2:
        return {INT(768 - k), 640};
    default:
        return {256, INT(640 - k)};
    }
}
int64_t rayPixels() {
    int64_t n = 0;
    for (int i = 0; i < Rays; ++i) {
        POINT e = rayEnd(i);
        n += std::max(std::abs(e.x - 512), std::abs(e.y - 384));
    }
    return n;
}

void BM_LineToRays(benchmark::State& state) {
    Setup s;
    HDC dc = target(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < Rays; ++i) {
            POINT e = rayEnd(i);
            MoveTo(dc, 512, 384);
            LineTo(dc, e.x, e.y);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * rayPixels());
}

// The rays' pixels written by a plain Bresenham loop into a buffer.
void BM_BresenhamRays(benchmark::State& state) {
    std::vector<uint32_t> pixels(size_t{Width} * Height);
    for (auto _ : state) {
        for (int i = 0; i < Rays; ++i) {
            POINT e = rayEnd(i);
            int x = 512, y = 384, dx = std::abs(e.x - x), dy = -std::abs(e.y - y);
            int sx = e.x > x ? 1 : -1, sy = e.y > y ? 1 : -1, err = dx + dy;
            while (x != e.x || y != e.y) {
                pixels[size_t(y) * Width + size_t(x)] = 0x00FF0000;
                int e2 = 2 * err;
                if (e2 >= dy) {
                    err += dy;
                    x += sx;
                }
                if (e2 <= dx) {
                    err += dx;
                    y += sy;
                }
            }
        }
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * rayPixels());
}

// Horizontal lines 1000 pixels long, by LineTo and by PatBlt 1000 x 1.
void BM_LineToRows(benchmark::State& state) {
    Setup s;
    HDC dc = target(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int y = 0; y < 512; ++y) {
            MoveTo(dc, 10, INT(y));
            LineTo(dc, 1010, INT(y));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 512 * 1000);
}

void BM_PatBltRows(benchmark::State& state) {
    Setup s;
    HDC dc = target(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int y = 0; y < 512; ++y)
            PatBlt(dc, 10, INT(y), 1000, 1, PATCOPY);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 512 * 1000);
}

// 8 x 8 calls: what a call costs before its 64 pixels.
void BM_PatBltSmall(benchmark::State& state) {
    Setup s;
    HDC dc = target(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int y = 0; y < 256; y += 8)
            for (int x = 0; x < 256; x += 8)
                PatBlt(dc, INT(x + 64), INT(y + 64), 8, 8, PATCOPY);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 32 * 32);
}

void BM_BitBltSmall(benchmark::State& state) {
    Setup s;
    HDC dc = target(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int y = 0; y < 256; y += 8)
            for (int x = 0; x < 256; x += 8)
                BitBlt(dc, INT(x + 64), INT(y + 64), 8, 8, s.source, INT(x), INT(y), SRCCOPY);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 32 * 32);
}

// Argument: 0 a memory DC, 1 a window DC with a rectangular visible region,
// 2 one whose visible region has holes.
void targets(benchmark::internal::Benchmark* b) { b->ArgName("dc")->Arg(0)->Arg(1)->Arg(2); }

BENCHMARK(BM_StorePixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetPixel)->Apply(targets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BresenhamRays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineToRays)->Apply(targets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatBltRows)->Apply(targets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineToRows)->Apply(targets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatBltSmall)->Apply(targets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltSmall)->Apply(targets)->Unit(benchmark::kMicrosecond);

} // namespace
