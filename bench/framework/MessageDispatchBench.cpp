// SendMessage through three levels of message maps against a direct virtual
// call of the same work: a user message whose handler is in the grandparent
// class's map, and a mouse message whose handler takes the decoded point.
#include "bench/support/BenchPlatform.h"
#include "platform/framework/afxwin.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"

#include <benchmark/benchmark.h>

namespace resources {
extern const kernel::ResourceModuleData frameworkbench;
extern const kernel::ResourceModuleData framework;
} // namespace resources

namespace {

constexpr UINT WM_BENCH = WM_USER + 7;

class CGrand : public CWnd {
public:
    // Has the same body as Bench below, so the two timings differ by how the call arrives and not
    // by its work.
    LRESULT OnBench(WPARAM wParam, LPARAM lParam) { return count += wParam + lParam; }
    virtual LRESULT Bench(WPARAM wParam, LPARAM lParam) { return count += wParam + lParam; }
    LRESULT count = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CGrand, CWnd)
ON_MESSAGE(WM_BENCH, OnBench)
END_MESSAGE_MAP()

class CParent : public CGrand {
public:
    void OnPaint() { CGrand::OnPaint(); }
    DECLARE_MESSAGE_MAP()
};
// Neither entry matches the benchmarked messages; they are what a lookup of WM_BENCH has to pass
// on its way to CGrand's map.
BEGIN_MESSAGE_MAP(CParent, CGrand)
ON_WM_PAINT()
ON_WM_TIMER()
END_MESSAGE_MAP()

class CChild : public CParent {
public:
    // The qualified call is not virtual, so a call through CGrand costs one virtual dispatch
    // before the addition.
    LRESULT Bench(WPARAM wParam, LPARAM lParam) override { return CGrand::Bench(wParam, lParam); }
    // For the message sent below, MK_LBUTTON is 1 and the point is (3, 4), so count grows by 8.
    void OnMouseMove(UINT nFlags, CPoint point) { count += nFlags + point.x + point.y; }
    DECLARE_MESSAGE_MAP()
};
// WM_MOUSEMOVE is found in this first map, while WM_BENCH is in neither this one nor CParent's.
BEGIN_MESSAGE_MAP(CChild, CParent)
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

class BenchApp : public CWinApp {};

// The platform on the headless host, started once for all benchmarks.
struct Platform {
    sixteen::bench::BenchPlatform platform{{.program = &resources::frameworkbench, .framework = &resources::framework}};
    BenchApp app;
    // Declared last, so it is destroyed before the application and the platform.
    CChild window;

    Platform() {
        AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        // Created without WS_VISIBLE: the window only has to receive sent messages, not paint.
        window.CreateEx(0, nullptr, "bench", WS_POPUP, 0, 0, 100, 100, 0, 0);
    }
    ~Platform() {
        // The window must go while the framework is still running, so this comes before
        // AfxWinTerm.
        window.DestroyWindow();
        AfxWinTerm();
    }
};

Platform& platform() {
    static Platform instance;
    return instance;
}

void SendMessageThroughThreeMaps(benchmark::State& state) {
    const HWND hWnd = platform().window.m_hWnd;
    for (auto _ : state)
        benchmark::DoNotOptimize(::SendMessage(hWnd, WM_BENCH, 1, 2));
}
BENCHMARK(SendMessageThroughThreeMaps);

// Also times the unpacking of the message's parameters into flags and a CPoint.
void SendMouseMoveThroughThreeMaps(benchmark::State& state) {
    const HWND hWnd = platform().window.m_hWnd;
    for (auto _ : state)
        benchmark::DoNotOptimize(::SendMessage(hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, 4)));
}
BENCHMARK(SendMouseMoveThroughThreeMaps);

void DirectVirtualCall(benchmark::State& state) {
    CGrand* target = &platform().window;
    benchmark::DoNotOptimize(target);
    for (auto _ : state) {
        // Hides the pointer's value from the optimiser in each pass, so that it cannot work out
        // the object's class and replace the virtual call with a direct one.
        benchmark::DoNotOptimize(target);
        benchmark::DoNotOptimize(target->Bench(1, 2));
    }
}
BENCHMARK(DirectVirtualCall);

} // namespace

BENCHMARK_MAIN();
