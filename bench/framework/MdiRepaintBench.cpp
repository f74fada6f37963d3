// A full repaint of an 800 x 600 multiple-document frame: the frame with its
// caption, menu bar and status bar, the MDI client's workspace and four
// tiled document windows with their captions, frames and views (each view
// writes a line of text), presented to the host; against memcpy of the
// whole screen, the least that showing a new screen costs.
#include "bench/support/BenchPlatform.h"
#include "platform/framework/afxwin.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"
#include "tests/framework/frame/MdiTestIds.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace resources {
extern const kernel::ResourceModuleData mdibench;
extern const kernel::ResourceModuleData framework;
} // namespace resources

namespace {

// The document template makes documents, child frames and views from their runtime classes, so
// this class and the view must stay DYNCREATE.
class CBenchDoc : public CDocument {
    DECLARE_DYNCREATE(CBenchDoc)
};
IMPLEMENT_DYNCREATE(CBenchDoc, CDocument)

class CBenchView : public CView {
    DECLARE_DYNCREATE(CBenchView)
public:
    // Raised on each paint of the view; the benchmark compares two readings of it to tell that
    // painting really happened.
    long draws = 0;
    void OnDraw(CDC* pDC) override {
        ++draws;
        pDC->TextOut(4, 4, "The quick brown fox jumps over the lazy dog");
    }
};
IMPLEMENT_DYNCREATE(CBenchView, CView)

class CBenchFrame : public CMDIFrameWnd {
public:
    CStatusBar m_wndStatusBar;

    // The base class runs first because the status bar needs a created parent. Returning -1 makes
    // the window's creation fail, so LoadFrame fails and Platform leaves its frame null.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) {
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1 || !m_wndStatusBar.Create(this, 0x50008200) ||
            !m_wndStatusBar.SetIndicators(indicators, 4))
            return -1;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBenchFrame, CMDIFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

// The platform on the headless host with the program started once: the
// frame covering the screen and four documents tiled in it.
struct Platform {
    // Declared first so that it is constructed before the application object and destroyed after
    // it.
    sixteen::bench::BenchPlatform platform{{.program = &resources::mdibench, .framework = &resources::framework}};
    CWinApp app;
    CBenchFrame* frame = nullptr;
    // Borrowed pointers, filled once at start-up; the views belong to their windows and are not
    // deleted here.
    std::vector<CBenchView*> views;

    Platform() {
        AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        auto* pTemplate = new CMultiDocTemplate(IDR_MDIDOC, RUNTIME_CLASS(CBenchDoc), RUNTIME_CLASS(CMDIChildWnd),
                                                RUNTIME_CLASS(CBenchView));
        app.AddDocTemplate(pTemplate);
        frame = new CBenchFrame;
        // On failure the null frame is what the benchmark tests, and m_pMainWnd stays unset, so
        // the destructor destroys no window.
        if (!frame->LoadFrame(IDR_MDIFRAME, 0x00CF8000)) {
            frame = nullptr;
            return;
        }
        // Must precede the opening of documents: an MDI child created without an explicit parent
        // takes the application's main window.
        app.m_pMainWnd = frame;
        for (int i = 0; i < 4; ++i)
            pTemplate->OpenDocumentFile(nullptr);
        // The final size is set before tiling, because the tiles are computed from the client area
        // as it then stands.
        frame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER);
        frame->ShowWindow(SW_SHOWNORMAL);
        frame->MDITile(MDITILE_HORIZONTAL);
        frame->UpdateWindow();
        for (HWND h = ::GetWindow(frame->m_hWndMDIClient, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
            if (auto* pChild = static_cast<CFrameWnd*>(CWnd::FromHandlePermanent(h)))
                views.push_back(static_cast<CBenchView*>(pChild->GetActiveView()));
        // Presents the start-up painting now, so that the first timed repaint does not pay for it.
        gdi::flushScreen();
    }
    // Runs while app and platform still exist: documents close first, then the frame goes, and the
    // framework is shut down last.
    ~Platform() {
        app.CloseAllDocuments(FALSE);
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        AfxWinTerm();
    }
};

// Built on the first call, hence inside a running benchmark and not during static initialisation;
// later calls share the same windows.
Platform& platform() {
    static Platform instance;
    return instance;
}

void FullRepaintOfAnMdiFrameWithFourChildren(benchmark::State& state) {
    Platform& p = platform();
    if (!p.frame || p.views.size() != 4) {
        state.SkipWithError("the program did not start with four document windows");
        return;
    }
    const HWND hWnd = p.frame->m_hWnd;
    // The count carries over from start-up and earlier runs of this function, so only a difference
    // proves painting.
    const long drawsBefore = p.views[0]->draws;
    // RDW_UPDATENOW paints before the call returns and RDW_ALLCHILDREN takes in the client and
    // documents, so each iteration times a whole repaint, with the flush adding its presentation.
    for (auto _ : state) {
        ::RedrawWindow(hWnd, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        gdi::flushScreen();
    }
    if (p.views[0]->draws == drawsBefore)
        state.SkipWithError("the views were not painted");
    // Four bytes a pixel: 800 * 600 * 4 = 1,920,000 bytes per iteration.
    state.SetBytesProcessed(int64_t(state.iterations()) * 800 * 600 * 4);
}
BENCHMARK(FullRepaintOfAnMdiFrameWithFourChildren);

void MemcpyOfTheScreen(benchmark::State& state) {
    const host::Surface& screen = platform().platform.host().screen();
    // Counts whole rows by pitch, including any padding, so that a single memcpy covers the
    // screen.
    const size_t bytes = size_t(screen.pitch) * size_t(screen.height);
    std::vector<uint8_t> copy(bytes);
    for (auto _ : state) {
        std::memcpy(copy.data(), screen.pixels, bytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(MemcpyOfTheScreen);

} // namespace

BENCHMARK_MAIN();
