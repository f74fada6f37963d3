// One step of a status-bar meter: the message pane's text stored, the meter's
// percentage set and the bar repainted at once (the framework's bar, then the
// filled part of the pane inverted), presented to the host; against memcpy of
// the pane's pixels, the least that showing a changed pane costs. The counter
// "vs_memcpy" is the step's time over the copy's, measured in turns.
#include "bench/support/BenchPlatform.h"
#include "platform/framework/afxwin.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"
#include "programs/statusmeter/MeterStatusBar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace resources {
extern const kernel::ResourceModuleData meterbench;
extern const kernel::ResourceModuleData framework;
} // namespace resources

namespace {

using Clock = std::chrono::steady_clock;

// The platform on the headless host with an 800 x 600 frame whose status
// bar's message pane is a meter pane.
struct Platform {
    sixteen::bench::BenchPlatform platform{
        {.program = &resources::meterbench, .framework = &resources::framework, .moduleName = "meter_bench"}};
    CWinApp app;
    CFrameWnd* frame = nullptr;
    CMeterStatusBar bar;
    CRect pane; // on the screen

    Platform() {
        AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        frame = new CFrameWnd;
        if (!frame->Create(nullptr, "meter", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)) ||
            !bar.Create(frame, 0x50008200) || !bar.SetIndicators(indicators, 4)) {
            frame = nullptr;
            return;
        }
        app.m_pMainWnd = frame;
        UINT nID, nStyle;
        int cxWidth;
        bar.GetPaneInfo(0, nID, nStyle, cxWidth);
        bar.SetPaneInfo(0, nID, nStyle | SBPS_METER, cxWidth);
        frame->RecalcLayout();
        frame->UpdateWindow();
        bar.GetItemRect(0, &pane);
        bar.ClientToScreen(&pane);
        gdi::flushScreen();
    }
    ~Platform() {
        if (frame)
            frame->DestroyWindow();
        AfxWinTerm();
    }
};

Platform& platform() {
    static Platform instance;
    return instance;
}

// One step of the job, the percentage going round from 10 to 100.
void meterStep(Platform& p, SHORT& nPercent) {
    nPercent = SHORT(nPercent % 100 + 10);
    p.bar.SetPaneText(0, "Loading file, wait...", FALSE);
    p.bar.SetPercent(nPercent);
    p.bar.UpdateWindow();
    gdi::flushScreen();
}

// The pane's rows copied out of the screen.
void copyPane(Platform& p, std::vector<uint8_t>& copy) {
    const host::Surface& screen = p.platform.host().screen();
    const size_t rowBytes = size_t(p.pane.Width()) * 4;
    for (int y = p.pane.top; y < p.pane.bottom; ++y)
        std::memcpy(&copy[size_t(y - p.pane.top) * rowBytes],
                    screen.pixels + size_t(y) * size_t(screen.pitch) + size_t(p.pane.left) * 4, rowBytes);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
}

// Whether the pane's first pixel, in its lowest row, is the button face
// inverted, as any step of the meter leaves it.
bool paneStartsInverted(Platform& p) {
    const host::Surface& screen = p.platform.host().screen();
    uint32_t pixel;
    std::memcpy(&pixel, screen.pixels + size_t(p.pane.bottom - 1) * size_t(screen.pitch) + size_t(p.pane.left) * 4, 4);
    return (pixel & 0x00FFFFFF) == 0x003F3F3F;
}

size_t paneBytes(const Platform& p) { return size_t(p.pane.Width()) * size_t(p.pane.Height()) * 4; }

// The time per call of one round of at least 10 ms.
template <class F> double roundNanos(F& call) {
    int calls = 0;
    const auto start = Clock::now();
    do {
        call();
        ++calls;
    } while (Clock::now() - start < std::chrono::milliseconds(10));
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
}

// The least times per call of the two, measured in turns so that a busy
// machine slows both alike.
template <class F, class G> double ratioOf(F&& ours, G&& reference) {
    double bestOurs = 1e300, bestReference = 1e300;
    for (int round = 0; round < 9; ++round) {
        bestOurs = std::min(bestOurs, roundNanos(ours));
        bestReference = std::min(bestReference, roundNanos(reference));
    }
    return bestOurs / bestReference;
}

void OneMeterStep(benchmark::State& state) {
    Platform& p = platform();
    if (!p.frame || p.pane.IsRectEmpty()) {
        state.SkipWithError("the frame with its meter pane was not made");
        return;
    }
    SHORT nPercent = 0;
    for (auto _ : state)
        meterStep(p, nPercent);
    if (!paneStartsInverted(p)) {
        state.SkipWithError("the meter was not painted");
        return;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(paneBytes(p)));
    std::vector<uint8_t> copy(paneBytes(p));
    state.counters["vs_memcpy"] = ratioOf([&] { meterStep(p, nPercent); }, [&] { copyPane(p, copy); });
}
BENCHMARK(OneMeterStep);

void MemcpyOfThePanesPixels(benchmark::State& state) {
    Platform& p = platform();
    if (p.pane.IsRectEmpty()) {
        state.SkipWithError("no pane");
        return;
    }
    std::vector<uint8_t> copy(paneBytes(p));
    for (auto _ : state)
        copyPane(p, copy);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(paneBytes(p)));
}
BENCHMARK(MemcpyOfThePanesPixels);

} // namespace

BENCHMARK_MAIN();
