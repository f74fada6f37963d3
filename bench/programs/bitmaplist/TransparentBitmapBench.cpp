// The transparent drawing of a list line's 26 x 26 mark onto a window's DC,
// next to one plain copy of the same pixels, so that the ratio shows what
// making and freeing its five contexts and four bitmaps and its eight
// transfers cost over the one transfer that shows the result.
#include "bench/support/BenchPlatform.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "programs/bitmaplist/DrawTransparentBitmap.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kScreenWidth = 800, kScreenHeight = 600, kMark = 26;

struct MarkSetup {
    sixteen::bench::BenchPlatform platform{
        {.width = kScreenWidth, .height = kScreenHeight, .layers = sixteen::PlatformLayers::Graphics}};
    HDC window = 0, source = 0;
    HBITMAP mark = 0;
    HGDIOBJ oldSource = 0;

    MarkSetup() {
        window = gdi::openScreenDC(0, POINT{250, 186}, gdi::Region(gdi::IntRect{0, 0, 200, 180}));
        mark = CreateCompatibleBitmap(window, kMark, kMark);
        source = CreateCompatibleDC(window);
        oldSource = SelectObject(source, mark);
        // A white square with a coloured cross, as the marks are.
        PatBlt(source, 0, 0, kMark, kMark, WHITENESS);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        for (int i = 0; i < kMark; ++i) {
            RECT a{INT(i), INT(i), INT(i + 2), INT(i + 1)}, b{INT(kMark - 2 - i), INT(i), INT(kMark - i), INT(i + 1)};
            FillRect(source, &a, red);
            FillRect(source, &b, red);
        }
        DeleteObject(red);
    }
    ~MarkSetup() {
        SelectObject(source, oldSource);
        DeleteDC(source);
        DeleteObject(mark);
        gdi::closeScreenDC(window);
    }
};

void BM_DrawTransparentMark(benchmark::State& state) {
    MarkSetup setup;
    // The routine takes a bitmap that no context holds.
    SelectObject(setup.source, setup.oldSource);
    for (auto _ : state) {
        DrawTransparentBitmap(setup.window, setup.mark, 1, 1, RGB(255, 255, 255));
        benchmark::ClobberMemory();
    }
    setup.oldSource = SelectObject(setup.source, setup.mark);
}
BENCHMARK(BM_DrawTransparentMark);

// The reference: the one copy that shows a finished picture.
void BM_CopyMark(benchmark::State& state) {
    MarkSetup setup;
    for (auto _ : state) {
        BitBlt(setup.window, 1, 1, kMark, kMark, setup.source, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyMark);

} // namespace
