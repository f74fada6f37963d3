// BitBlt between 1024 x 768 true-colour bitmaps, through the whole API, next
// to memcpy of the same bytes, so that the ratio shows what the raster path
// costs over plain copying.
#include "platform/host/headless/HeadlessHost.h"
#include "platform/os/gdi/gdi.h"
#include "platform/os/kernel/internal.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int Width = 1024, Height = 768;

struct BlitSetup {
    host::HeadlessHost host{Width, Height, host::PixelFormat::Rgb32};
    HDC source = 0, dest = 0;
    HBITMAP sourceBitmap = 0, destBitmap = 0;
    HGDIOBJ oldSource = 0, oldDest = 0;

    BlitSetup() {
        host::setCurrent(&host);
        kernel::startup({});
        gdi::startup();
        source = CreateCompatibleDC(0);
        dest = CreateCompatibleDC(0);
        HDC screen = gdi::openScreenDC(0, POINT{0, 0}, gdi::Region(gdi::IntRect{0, 0, Width, Height}));
        sourceBitmap = CreateCompatibleBitmap(screen, Width, Height);
        destBitmap = CreateCompatibleBitmap(screen, Width, Height);
        gdi::closeScreenDC(screen);
        oldSource = SelectObject(source, sourceBitmap);
        oldDest = SelectObject(dest, destBitmap);
        HBRUSH gray = CreateHatchBrush(HS_DIAGCROSS, RGB(200, 100, 50));
        HGDIOBJ old = SelectObject(source, gray);
        PatBlt(source, 0, 0, Width, Height, PATCOPY);
        SelectObject(source, old);
        DeleteObject(gray);
    }
    ~BlitSetup() {
        SelectObject(source, oldSource);
        SelectObject(dest, oldDest);
        DeleteDC(source);
        DeleteDC(dest);
        DeleteObject(sourceBitmap);
        DeleteObject(destBitmap);
        gdi::shutdown();
        kernel::shutdown();
        host::setCurrent(nullptr);
    }
};

void blit(benchmark::State& state, DWORD rop) {
    BlitSetup setup;
    for (auto _ : state) {
        BitBlt(setup.dest, 0, 0, Width, Height, setup.source, 0, 0, rop);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t{Width} * Height * 4);
}

void BM_BitBltSrcCopy(benchmark::State& state) { blit(state, SRCCOPY); }
void BM_BitBltSrcAnd(benchmark::State& state) { blit(state, SRCAND); }
void BM_BitBltSrcInvert(benchmark::State& state) { blit(state, SRCINVERT); }

void BM_Memcpy(benchmark::State& state) {
    std::vector<uint32_t> from(size_t{Width} * Height, 0x00336699), to(size_t{Width} * Height);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t{Width} * Height * 4);
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltSrcCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltSrcAnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltSrcInvert)->Unit(benchmark::kMicrosecond);

} // namespace
