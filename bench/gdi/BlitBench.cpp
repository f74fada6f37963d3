// BitBlt and PatBlt on 1024 x 768 true-colour bitmaps, through the whole API,
// next to memcpy of the same bytes, so that the ratio shows what the raster
// path costs over plain copying. The tiled cases make the same bytes in
// 32 x 32 calls, onto a bitmap and onto a window's DC away from the screen's
// corner, so that what each call costs before its pixels shows too.
#include "bench/support/BenchPlatform.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int Width = 1024, Height = 768, Tile = 32;

struct BlitSetup {
    sixteen::bench::BenchPlatform platform{
        {.width = Width, .height = Height, .layers = sixteen::PlatformLayers::Graphics}};
    HDC source = 0, dest = 0, window = 0;
    HBITMAP sourceBitmap = 0, destBitmap = 0;
    HGDIOBJ oldSource = 0, oldDest = 0;
    HBRUSH brush = 0;

    BlitSetup() {
        source = CreateCompatibleDC(0);
        dest = CreateCompatibleDC(0);
        HDC screen = gdi::openScreenDC(0, POINT{0, 0}, gdi::Region(gdi::IntRect{0, 0, Width, Height}));
        sourceBitmap = CreateCompatibleBitmap(screen, Width, Height);
        destBitmap = CreateCompatibleBitmap(screen, Width, Height);
        gdi::closeScreenDC(screen);
        // A window's DC: its client area starts away from the screen's corner.
        window = gdi::openScreenDC(0, POINT{37, 23}, gdi::Region(gdi::IntRect{0, 0, Width, Height}));
        oldSource = SelectObject(source, sourceBitmap);
        oldDest = SelectObject(dest, destBitmap);
        HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(200, 100, 50));
        HGDIOBJ old = SelectObject(source, hatch);
        PatBlt(source, 0, 0, Width, Height, PATCOPY);
        SelectObject(source, old);
        DeleteObject(hatch);
        brush = CreateSolidBrush(RGB(10, 20, 30));
        SelectObject(dest, brush);
        SelectObject(window, brush);
    }
    ~BlitSetup() {
        SelectObject(dest, GetStockObject(WHITE_BRUSH));
        SelectObject(window, GetStockObject(WHITE_BRUSH));
        DeleteObject(brush);
        gdi::closeScreenDC(window);
        SelectObject(source, oldSource);
        SelectObject(dest, oldDest);
        DeleteDC(source);
        DeleteDC(dest);
        DeleteObject(sourceBitmap);
        DeleteObject(destBitmap);
    }
};

void countBytes(benchmark::State& state) { state.SetBytesProcessed(state.iterations() * int64_t{Width} * Height * 4); }

void blit(benchmark::State& state, DWORD rop) {
    BlitSetup setup;
    for (auto _ : state) {
        BitBlt(setup.dest, 0, 0, Width, Height, setup.source, 0, 0, rop);
        benchmark::ClobberMemory();
    }
    countBytes(state);
}

void patBlt(benchmark::State& state, DWORD rop) {
    BlitSetup setup;
    for (auto _ : state) {
        PatBlt(setup.dest, 0, 0, Width, Height, rop);
        benchmark::ClobberMemory();
    }
    countBytes(state);
}

// The same bytes in 32 x 32 calls; onWindow draws through the window's DC
// (the part off the screen is clipped, the calls are made all the same).
void tiles(benchmark::State& state, bool onWindow, bool pattern) {
    BlitSetup setup;
    HDC target = onWindow ? setup.window : setup.dest;
    for (auto _ : state) {
        for (int y = 0; y < Height; y += Tile)
            for (int x = 0; x < Width; x += Tile) {
                if (pattern)
                    PatBlt(target, x, y, Tile, Tile, PATCOPY);
                else
                    BitBlt(target, x, y, Tile, Tile, setup.source, x, y, SRCCOPY);
            }
        benchmark::ClobberMemory();
    }
    countBytes(state);
}

void BM_BitBltSrcCopy(benchmark::State& state) { blit(state, SRCCOPY); }
void BM_BitBltSrcAnd(benchmark::State& state) { blit(state, SRCAND); }
void BM_BitBltSrcInvert(benchmark::State& state) { blit(state, SRCINVERT); }
void BM_PatBltPatCopy(benchmark::State& state) { patBlt(state, PATCOPY); }
void BM_PatBltDstInvert(benchmark::State& state) { patBlt(state, DSTINVERT); }
void BM_BitBltTiles(benchmark::State& state) { tiles(state, false, false); }
void BM_BitBltTilesToWindow(benchmark::State& state) { tiles(state, true, false); }
void BM_PatBltTiles(benchmark::State& state) { tiles(state, false, true); }
void BM_PatBltTilesToWindow(benchmark::State& state) { tiles(state, true, true); }

void BM_Memcpy(benchmark::State& state) {
    std::vector<uint32_t> from(size_t{Width} * Height, 0x00336699), to(size_t{Width} * Height);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    countBytes(state);
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltSrcCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltSrcAnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltSrcInvert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatBltPatCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatBltDstInvert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltTilesToWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatBltTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatBltTilesToWindow)->Unit(benchmark::kMicrosecond);

} // namespace
