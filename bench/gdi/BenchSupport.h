// What the graphics benchmarks share: a started platform on a headless
// screen, memory DCs with bitmaps, the picture sizes, and the ratio of a
// call's time to a reference's, both measured alike in the same run.
#pragma once

#include "bench/support/BenchPlatform.h"
#include "platform/os/gdi/internal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace bench {

using Clock = std::chrono::steady_clock;

// The time per call of one round of at least the given length.
template <class F> double roundNanos(F& call, std::chrono::milliseconds length) {
    int calls = 0;
    auto start = Clock::now();
    do {
        call();
        ++calls;
    } while (Clock::now() - start < length);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
}

// The ratio of the least times per call of ours and the reference, measured
// in turns so that a busy machine slows both alike.
template <class F, class G>
double ratioOf(F&& ours, G&& reference, int rounds = 9,
               std::chrono::milliseconds length = std::chrono::milliseconds(10)) {
    ours();
    reference();
    double bestOurs = 1e300, bestReference = 1e300;
    for (int round = 0; round < rounds; ++round) {
        bestOurs = std::min(bestOurs, roundNanos(ours, length));
        bestReference = std::min(bestReference, roundNanos(reference, length));
    }
    return bestOurs / bestReference;
}

// A started platform on a headless screen of the format, with a DC of the
// whole screen.
struct Platform {
    sixteen::bench::BenchPlatform platform;
    HDC screen = 0;
    explicit Platform(host::PixelFormat format, int width = 64, int height = 64)
        : platform({.width = width, .height = height, .format = format, .layers = sixteen::PlatformLayers::Graphics}) {
        screen = gdi::openScreenDC(0, POINT{0, 0}, gdi::Region(gdi::IntRect{0, 0, width, height}));
    }
    ~Platform() { gdi::closeScreenDC(screen); }
};

// A memory DC holding a new bitmap of the screen's format, or a monochrome
// one.
struct Target {
    HDC dc = 0;
    HBITMAP bitmap = 0;
    HGDIOBJ old = 0;
    Target(HDC screen, int width, int height, bool mono = false) {
        dc = CreateCompatibleDC(screen);
        bitmap = mono ? CreateBitmap(width, height, 1, 1, nullptr) : CreateCompatibleBitmap(screen, width, height);
        old = SelectObject(dc, bitmap);
    }
    ~Target() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
};

// The picture sizes every figure is taken at, from 640 x 480 to 4096 x 4096.
inline void sizes(benchmark::internal::Benchmark* b) {
    for (auto [w, h] : {std::pair{640, 480}, {1024, 768}, {2048, 1536}, {4096, 4096}})
        b->Args({w, h});
    b->Unit(benchmark::kMillisecond);
}

} // namespace bench
