// Filling an ellipse and a 100-point polygon, through Ellipse and Polygon on
// a true-colour bitmap, against pixman's rasteriser of the same shapes
// (triangles from the centre, non-antialiased) into an image of the same
// size, from 640 x 480 to 4096 x 4096, so that both the ratio and how each
// cost grows with the size show.
#include "bench/support/BenchPlatform.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <vector>

namespace {

struct Size {
    int width, height;
};

Size sizeOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// The shapes of a canvas: the ellipse inscribed in it less a margin, and a
// star of 100 points around its centre, each point's distance from the
// centre varying so that the polygon is far from convex.
constexpr int Margin = 8, StarPoints = 100, EllipsePoints = 512;

std::vector<POINT> starOf(Size s) {
    std::vector<POINT> points;
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    for (int i = 0; i < StarPoints; ++i) {
        double a = 2 * M_PI * i / StarPoints;
        double r = (i % 2 ? 0.55 : 0.95) - 0.1 * ((i * 37) % 7) / 7.0;
        points.push_back({INT(std::lround(cx + r * (cx - Margin) * std::cos(a))),
                          INT(std::lround(cy + r * (cy - Margin) * std::sin(a)))});
    }
    return points;
}

std::vector<POINT> ellipseOf(Size s) {
    std::vector<POINT> points;
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    for (int i = 0; i < EllipsePoints; ++i) {
        double a = 2 * M_PI * i / EllipsePoints;
        points.push_back(
            {INT(std::lround(cx + (cx - Margin) * std::cos(a))), INT(std::lround(cy + (cy - Margin) * std::sin(a)))});
    }
    return points;
}

void countPixels(benchmark::State& state, Size s) {
    state.counters["pixels"] = double(s.width) * s.height;
    state.SetItemsProcessed(state.iterations() * int64_t{s.width} * s.height);
}

struct Canvas {
    sixteen::bench::BenchPlatform platform{{.width = 64, .height = 64, .layers = sixteen::PlatformLayers::Graphics}};
    HDC dc = 0;
    HBITMAP bitmap = 0;
    HGDIOBJ oldBitmap = 0;
    HBRUSH brush = 0;

    explicit Canvas(Size s) {
        HDC screen = gdi::openScreenDC(0, POINT{0, 0}, gdi::Region(gdi::IntRect{0, 0, 64, 64}));
        bitmap = CreateCompatibleBitmap(screen, s.width, s.height);
        gdi::closeScreenDC(screen);
        dc = CreateCompatibleDC(0);
        oldBitmap = SelectObject(dc, bitmap);
        brush = CreateSolidBrush(RGB(20, 90, 200));
        SelectObject(dc, brush);
        SelectObject(dc, GetStockObject(NULL_PEN));
    }
    ~Canvas() {
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        SelectObject(dc, GetStockObject(BLACK_PEN));
        DeleteObject(brush);
        SelectObject(dc, oldBitmap);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

void BM_EllipseFill(benchmark::State& state) {
    Size s = sizeOf(state);
    Canvas canvas(s);
    for (auto _ : state) {
        // Without a pen the figure covers the box less a pixel right and below.
        Ellipse(canvas.dc, Margin, Margin, INT(s.width - Margin + 1), INT(s.height - Margin + 1));
        benchmark::ClobberMemory();
    }
    countPixels(state, s);
}

void BM_PolygonFill(benchmark::State& state) {
    Size s = sizeOf(state);
    Canvas canvas(s);
    std::vector<POINT> star = starOf(s);
    for (auto _ : state) {
        Polygon(canvas.dc, star.data(), INT(star.size()));
        benchmark::ClobberMemory();
    }
    countPixels(state, s);
}

// pixman: the polygon as a fan of triangles from the centre (the shapes are
// star-shaped about it), composited with a solid colour through a 1-bit mask.
void pixmanFill(benchmark::State& state, const std::vector<POINT>& points, Size s) {
    std::vector<uint32_t> pixels(size_t(s.width) * s.height);
    pixman_image_t* dest = pixman_image_create_bits(PIXMAN_x8r8g8b8, s.width, s.height, pixels.data(), s.width * 4);
    pixman_color_t colour{0x1414, 0x5a5a, 0xc8c8, 0xffff};
    pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
    std::vector<pixman_triangle_t> fan;
    const pixman_point_fixed_t centre{pixman_double_to_fixed(s.width / 2.0), pixman_double_to_fixed(s.height / 2.0)};
    for (size_t i = 0; i < points.size(); ++i) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % points.size()];
        fan.push_back({centre,
                       {pixman_int_to_fixed(a.x), pixman_int_to_fixed(a.y)},
                       {pixman_int_to_fixed(b.x), pixman_int_to_fixed(b.y)}});
    }
    for (auto _ : state) {
        pixman_composite_triangles(PIXMAN_OP_OVER, solid, dest, PIXMAN_a1, 0, 0, 0, 0, int(fan.size()), fan.data());
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    pixman_image_unref(solid);
    pixman_image_unref(dest);
    countPixels(state, s);
}

void BM_PixmanEllipse(benchmark::State& state) {
    Size s = sizeOf(state);
    pixmanFill(state, ellipseOf(s), s);
}

void BM_PixmanPolygon(benchmark::State& state) {
    Size s = sizeOf(state);
    pixmanFill(state, starOf(s), s);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({640, 480})->Args({1024, 768})->Args({2048, 1536})->Args({4096, 4096});
}

BENCHMARK(BM_EllipseFill)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanEllipse)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PolygonFill)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanPolygon)->Apply(sizes)->Unit(benchmark::kMicrosecond);

} // namespace
