// One repaint of backdrop's MDI client with four document windows over it,
// one in each corner: the workspace colour and the picture centred on it, both clipped
// around the windows, through the client's WM_PAINT and its subclassed
// WM_ERASEBKGND; against memcpy of the client's pixels, the least that
// putting a new client area on the screen costs. The counter vs_memcpy is
// the ratio of the two, measured in turns in the same run.
#include "bench/gdi/BenchSupport.h"
#include "bench/support/BenchPlatform.h"
#include "platform/framework/afxwin.h"
#include "programs/backdrop/MainFrame.h"
#include "programs/backdrop/TestDoc.h"
#include "programs/backdrop/TestView.h"
#include "programs/backdrop/resource.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace resources {
extern const kernel::ResourceModuleData program;
extern const kernel::ResourceModuleData framework;
} // namespace resources

namespace {

// The platform on the headless host with backdrop's frame covering the
// screen and four documents in the corners of its client.
struct Backdrop {
    sixteen::bench::BenchPlatform platform{
        {.program = &resources::program, .framework = &resources::framework, .moduleName = "backdrop"}};
    CWinApp app;
    CMainFrame* frame = nullptr;
    HWND client = 0;
    CRect clientOnScreen;

    Backdrop() {
        AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        auto* pTemplate = new CMultiDocTemplate(IDR_DOCTYPE, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMDIChildWnd),
                                                RUNTIME_CLASS(CTestView));
        app.AddDocTemplate(pTemplate);
        frame = new CMainFrame;
        if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
            frame = nullptr;
            return;
        }
        app.m_pMainWnd = frame;
        for (int i = 0; i < 4; ++i)
            pTemplate->OpenDocumentFile(nullptr);
        frame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER);
        frame->ShowWindow(SW_SHOWNORMAL);
        client = frame->m_hWndMDIClient;
        placeInTheCorners();
        frame->UpdateWindow();
        gdi::flushScreen();
        ::GetClientRect(client, &clientOnScreen);
        ::ClientToScreen(client, reinterpret_cast<POINT*>(&clientOnScreen.left));
        ::ClientToScreen(client, reinterpret_cast<POINT*>(&clientOnScreen.right));
    }
    ~Backdrop() {
        app.CloseAllDocuments(FALSE);
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        AfxWinTerm();
    }

    // A window in each corner of the client, each over a corner of the
    // picture, which shows between them.
    void placeInTheCorners() const {
        CRect area;
        ::GetClientRect(client, &area);
        const int width = area.Width() * 2 / 5, height = area.Height() * 2 / 5;
        int corner = 0;
        for (HWND h = ::GetWindow(client, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT), ++corner) {
            const int x = corner % 2 ? area.right - width : 0, y = corner / 2 ? area.bottom - height : 0;
            ::MoveWindow(h, INT(x), INT(y), INT(width), INT(height), TRUE);
        }
    }

    int documentWindows() const {
        int n = 0;
        for (HWND h = ::GetWindow(client, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
            n += ::IsWindowVisible(h) ? 1 : 0;
        return n;
    }

    void repaintClient() const { ::RedrawWindow(client, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

    // Whether the picture shows: a pixel of the client outside the document
    // windows that is neither the workspace colour nor the windows' own.
    bool pictureShows() const {
        const COLORREF workspace = ::GetSysColor(COLOR_APPWORKSPACE);
        HDC dc = ::GetDC(client);
        bool shows = false;
        for (int y = 0; y < clientOnScreen.Height() && !shows; y += 4)
            for (int x = 0; x < clientOnScreen.Width() && !shows; x += 4) {
                POINT p{INT(x), INT(y)};
                ::ClientToScreen(client, &p);
                const HWND under = ::WindowFromPoint(p);
                shows = under == client && ::GetPixel(dc, INT(x), INT(y)) != workspace;
            }
        ::ReleaseDC(client, dc);
        return shows;
    }

    size_t clientBytes() const { return size_t(clientOnScreen.Width()) * size_t(clientOnScreen.Height()) * 4; }

    void copyClient(std::vector<uint8_t>& copy) {
        const host::Surface& screen = platform.host().screen();
        const size_t row = size_t(clientOnScreen.Width()) * 4;
        for (int y = 0; y < clientOnScreen.Height(); ++y)
            std::memcpy(copy.data() + size_t(y) * row,
                        screen.pixels + size_t(clientOnScreen.top + y) * size_t(screen.pitch) +
                            size_t(clientOnScreen.left) * 4,
                        row);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
};

Backdrop& backdrop() {
    static Backdrop instance;
    return instance;
}

void RepaintOfTheClientBehindFourDocumentWindows(benchmark::State& state) {
    Backdrop& b = backdrop();
    if (!b.frame || b.documentWindows() != 4) {
        state.SkipWithError("backdrop did not start with four document windows");
        return;
    }
    for (auto _ : state)
        b.repaintClient();
    if (!b.pictureShows()) {
        state.SkipWithError("the picture was not painted");
        return;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.clientBytes()));
    std::vector<uint8_t> copy(b.clientBytes());
    state.counters["vs_memcpy"] = bench::ratioOf([&] { b.repaintClient(); }, [&] { b.copyClient(copy); });
}
BENCHMARK(RepaintOfTheClientBehindFourDocumentWindows);

void MemcpyOfTheClientsPixels(benchmark::State& state) {
    Backdrop& b = backdrop();
    if (!b.frame) {
        state.SkipWithError("backdrop did not start");
        return;
    }
    std::vector<uint8_t> copy(b.clientBytes());
    for (auto _ : state)
        b.copyClient(copy);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.clientBytes()));
}
BENCHMARK(MemcpyOfTheClientsPixels);

} // namespace

BENCHMARK_MAIN();
