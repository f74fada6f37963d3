// The pointer tokens of message parameters, as SendMessage uses them: a
// pointer packed and unpacked again, against one lookup in a plain hash map
// of the same pointers, the least a table of pointers can cost.
#include "bench/support/BenchPlatform.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"
#include "platform/os/windows.h"

#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

namespace {

sixteen::bench::BenchPlatform& platform() {
    static sixteen::bench::BenchPlatform p({.width = 640, .height = 480});
    return p;
}

// The same structure sent again and again (a WINDOWPOS, a CREATESTRUCT).
void BM_TokenOfTheSamePointer(benchmark::State& state) {
    platform();
    int data = 0;
    for (auto _ : state) {
        LPARAM token = user::paramFromPointer(&data);
        benchmark::DoNotOptimize(user::pointerFromParam(token));
    }
}
BENCHMARK(BM_TokenOfTheSamePointer);

void BM_HashMapLookupOfTheSamePointer(benchmark::State& state) {
    int data = 0;
    std::unordered_map<const void*, uint32_t> map{{&data, 1}};
    for (auto _ : state)
        benchmark::DoNotOptimize(map.find(&data));
}
BENCHMARK(BM_HashMapLookupOfTheSamePointer);

// Ever new pointers, twice as many as the table holds, so that it goes
// round and replaces old ones.
void BM_TokenOfEverNewPointers(benchmark::State& state) {
    platform();
    static std::vector<char> pointers(size_t(1) << 21);
    size_t i = 0;
    for (auto _ : state) {
        LPARAM token = user::paramFromPointer(&pointers[i]);
        benchmark::DoNotOptimize(user::pointerFromParam(token));
        i = (i + 1) & (pointers.size() - 1);
    }
}
BENCHMARK(BM_TokenOfEverNewPointers);

void BM_HashMapReplaceOfEverNewPointers(benchmark::State& state) {
    static std::vector<char> pointers(size_t(1) << 21);
    std::unordered_map<const void*, uint32_t> map;
    size_t i = 0, half = pointers.size() / 2;
    for (auto _ : state) {
        // Insert the new one, drop the one inserted half a round ago.
        map[&pointers[i]] = uint32_t(i);
        map.erase(&pointers[(i + half) & (pointers.size() - 1)]);
        i = (i + 1) & (pointers.size() - 1);
    }
}
BENCHMARK(BM_HashMapReplaceOfEverNewPointers);

} // namespace

BENCHMARK_MAIN();
