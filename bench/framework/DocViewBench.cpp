// The document/view routing against direct calls of the same work: a menu
// command that passes the view, the document and the frame before the
// application's handler takes it; and one idle-time update of a frame with
// a tool bar of ten buttons and a status bar of four panes, against setting
// the same button and pane states directly.
#include "bench/support/BenchPlatform.h"
#include "platform/framework/afxwin.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"
#include "tests/framework/FrameworkTestIds.h"

#include <benchmark/benchmark.h>

namespace resources {
extern const kernel::ResourceModuleData docviewbench;
extern const kernel::ResourceModuleData framework;
} // namespace resources

namespace {

const UINT buttons[10] = {ID_FILE_NEW,  ID_FILE_OPEN,  ID_FILE_SAVE, ID_SEPARATOR,  ID_EDIT_CUT,
                          ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT};
const UINT indicators[4] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

class CBenchDoc : public CDocument {
    DECLARE_DYNCREATE(CBenchDoc)
};
IMPLEMENT_DYNCREATE(CBenchDoc, CDocument)

class CBenchView : public CView {
    DECLARE_DYNCREATE(CBenchView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CBenchView, CView)

class CBenchFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CBenchFrame)
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

    int OnCreate(LPCREATESTRUCT lpCreateStruct) {
        if (CFrameWnd::OnCreate(lpCreateStruct) == -1 || !m_wndToolBar.Create(this, 0x50002800) ||
            !m_wndToolBar.LoadBitmap(IDR_TESTFRAME) || !m_wndToolBar.SetButtons(buttons, 10) ||
            !m_wndStatusBar.Create(this, 0x50008200) || !m_wndStatusBar.SetIndicators(indicators, 4))
            return -1;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CBenchFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CBenchFrame, CFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

class CBenchApp : public CWinApp {
public:
    long abouts = 0;
    void OnAppAbout() { ++abouts; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBenchApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

// The platform on the headless host with a single-document program started
// once for all benchmarks.
struct Platform {
    sixteen::bench::BenchPlatform platform{{.program = &resources::docviewbench, .framework = &resources::framework}};
    CBenchApp app;
    CBenchFrame* frame = nullptr;

    Platform() {
        AfxWinInit(kernel::programInstance(), 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        app.AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CBenchDoc), RUNTIME_CLASS(CBenchFrame),
                                                  RUNTIME_CLASS(CBenchView)));
        app.OnFileNew();
        frame = static_cast<CBenchFrame*>(app.m_pMainWnd);
    }
    ~Platform() {
        app.CloseAllDocuments(FALSE);
        AfxWinTerm();
    }
};

Platform& platform() {
    static Platform instance;
    return instance;
}

void MenuCommandRoutedToTheApplication(benchmark::State& state) {
    const HWND hWnd = platform().frame->m_hWnd;
    for (auto _ : state)
        benchmark::DoNotOptimize(::SendMessage(hWnd, WM_COMMAND, ID_APP_ABOUT, 0));
    if (platform().app.abouts == 0)
        state.SkipWithError("the command did not reach the application");
}
BENCHMARK(MenuCommandRoutedToTheApplication);

void DirectCallOfTheApplicationsHandler(benchmark::State& state) {
    CBenchApp* app = &platform().app;
    for (auto _ : state) {
        benchmark::DoNotOptimize(app);
        app->OnAppAbout();
    }
}
BENCHMARK(DirectCallOfTheApplicationsHandler);

void IdleUpdateOfAFrameWithBars(benchmark::State& state) {
    CWinApp* app = &platform().app;
    for (auto _ : state)
        benchmark::DoNotOptimize(app->OnIdle(0));
}
BENCHMARK(IdleUpdateOfAFrameWithBars);

// The states the idle update arrives at, set without asking anyone: the
// buttons whose commands have handlers enabled, the others disabled, and the
// key indicators by their toggles.
void DirectUpdateOfTheSameStates(benchmark::State& state) {
    CBenchFrame* frame = platform().frame;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            if (buttons[i] == ID_SEPARATOR)
                continue;
            const bool handled = buttons[i] == ID_FILE_NEW || buttons[i] == ID_FILE_SAVE || buttons[i] == ID_APP_ABOUT;
            frame->m_wndToolBar.SetButtonStyle(i, handled ? TBBS_BUTTON : TBBS_DISABLED);
        }
        const INT keys[] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
        for (int i = 1; i < 4; ++i) {
            UINT nID, nStyle;
            int cxWidth;
            frame->m_wndStatusBar.GetPaneInfo(i, nID, nStyle, cxWidth);
            const UINT nNewStyle = (::GetKeyState(keys[i - 1]) & 1) ? nStyle & ~SBPS_DISABLED : nStyle | SBPS_DISABLED;
            frame->m_wndStatusBar.SetPaneInfo(i, nID, nNewStyle, cxWidth);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DirectUpdateOfTheSameStates);

} // namespace

BENCHMARK_MAIN();
