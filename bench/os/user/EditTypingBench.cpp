// Typing into a multi-line edit, a character at a time as WM_CHAR brings
// them, each change laid out, announced to the parent and drawn before the
// next: lines of sixty characters ended by Enter, and one paragraph that the
// edit wraps as it grows. The cost per character must stay the same from
// 1,000 to 10,000 characters.
//
// The reference in the same run is the least a typed character costs to
// show: the character added to a string and its line drawn again with
// TextOut in a window's DC.
#include "bench/support/BenchPlatform.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"
#include "platform/os/windows.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Platform {
    sixteen::bench::BenchPlatform platform;
    HWND owner = 0;
    Platform() {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "BenchOwner";
        wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
        RegisterClass(&wc);
        owner =
            CreateWindow("BenchOwner", "Typing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 0, nullptr);
        UpdateWindow(owner);
    }
    ~Platform() { DestroyWindow(owner); }
};

Platform& platform() {
    static Platform p;
    return p;
}

// The character typed at i: words of five letters and a blank, with Enter
// after every sixty characters when lines is true.
char typedAt(int64_t i, bool lines) {
    if (lines && i % 61 == 60)
        return '\r';
    return i % 6 == 5 ? ' ' : char('a' + i % 26);
}

void typeInto(benchmark::State& state, bool lines) {
    Platform& p = platform();
    const int64_t count = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        HWND edit =
            CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 10,
                         10, 400, 300, p.owner, HMENU(1), 0, nullptr);
        SetFocus(edit);
        SendMessage(edit, EM_LIMITTEXT, 0, 0);
        UpdateWindow(edit);
        state.ResumeTiming();
        for (int64_t i = 0; i < count; ++i)
            SendMessage(edit, WM_CHAR, BYTE(typedAt(i, lines)), 1);
        state.PauseTiming();
        if (GetWindowTextLength(edit) < count)
            state.SkipWithError("characters were lost");
        DestroyWindow(edit);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_TypeLines(benchmark::State& state) { typeInto(state, true); }
void BM_TypeOneParagraph(benchmark::State& state) { typeInto(state, false); }
BENCHMARK(BM_TypeLines)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeOneParagraph)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The reference: the line so far drawn again at each character.
void BM_ReferenceAppendAndDrawTheLine(benchmark::State& state) {
    Platform& p = platform();
    const int64_t count = state.range(0);
    HDC dc = GetDC(p.owner);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (auto _ : state) {
        std::string text;
        size_t lineStart = 0;
        int y = 0;
        for (int64_t i = 0; i < count; ++i) {
            const char c = typedAt(i, true);
            if (c == '\r') {
                text += "\r\n";
                lineStart = text.size();
                y = (y + 16) % 300;
                continue;
            }
            text += c;
            TextOut(dc, 10, INT(y), text.data() + lineStart, INT(text.size() - lineStart));
        }
        benchmark::DoNotOptimize(text.data());
    }
    ReleaseDC(p.owner, dc);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReferenceAppendAndDrawTheLine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
