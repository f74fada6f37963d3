// Adding sorted lines to a list box, as a program fills one: n LB_ADDSTRING
// messages to a visible sorted box with a scroll bar, against the least a
// sorted container of the same texts and order costs (std::multiset with
// the same compare). The growth from 1,000 to 10,000 lines shows whether
// the box stays near n log n.
#include "bench/support/BenchPlatform.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"
#include "platform/os/windows.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

struct Platform {
    sixteen::bench::BenchPlatform platform{{.width = 640, .height = 480}};
    HWND frame = CreateWindow("static", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, 0, 0, 0, nullptr);
};

Platform& platform() {
    static Platform p;
    return p;
}

// Lines in no order, as a program reads them: words of mixed case from a
// fixed seed.
const std::vector<std::string>& lines(size_t n) {
    static std::vector<std::string> all;
    if (all.size() < n) {
        uint32_t seed = 12345;
        all.clear();
        for (size_t i = 0; i < 10000; ++i) {
            std::string word;
            for (int k = 0; k < 10; ++k) {
                seed = seed * 1664525u + 1013904223u;
                char c = char('a' + (seed >> 24) % 26);
                word += (seed >> 16) & 1 ? char(c - 'a' + 'A') : c;
            }
            all.push_back(word);
        }
    }
    return all;
}

void BM_ListBoxAddSorted(benchmark::State& state) {
    Platform& p = platform();
    const size_t n = size_t(state.range(0));
    const std::vector<std::string>& texts = lines(n);
    for (auto _ : state) {
        state.PauseTiming();
        HWND box = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_SORT | LBS_NOTIFY,
                                10, 10, 200, 200, p.frame, HMENU(1), 0, nullptr);
        state.ResumeTiming();
        for (size_t i = 0; i < n; ++i)
            SendMessage(box, LB_ADDSTRING, 0, user::paramFromPointer(texts[i].c_str()));
        state.PauseTiming();
        benchmark::DoNotOptimize(SendMessage(box, LB_GETCOUNT, 0, 0));
        DestroyWindow(box);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    state.SetComplexityN(int64_t(n));
}
BENCHMARK(BM_ListBoxAddSorted)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const { return lstrcmpi(a.c_str(), b.c_str()) < 0; }
};

void BM_MultisetAddSorted(benchmark::State& state) {
    platform();
    const size_t n = size_t(state.range(0));
    const std::vector<std::string>& texts = lines(n);
    for (auto _ : state) {
        std::multiset<std::string, NoCase> sorted;
        for (size_t i = 0; i < n; ++i)
            sorted.insert(texts[i]);
        benchmark::DoNotOptimize(sorted.size());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
    state.SetComplexityN(int64_t(n));
}
BENCHMARK(BM_MultisetAddSorted)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
