// The raster loops through the whole API, each next to a reference doing the
// same job in the same run, at sizes from 640 x 480 to 4096 x 4096:
//   - BitBlt with each of the 256 ternary raster operations, with a solid
//     and with a pattern brush, against memcpy of the destination's bytes
//     (the worst and the median over the codes, and four that read pattern,
//     source and destination alike);
//   - PatBlt with a hatched and with a bitmap brush against memcpy;
//   - transfers between monochrome and colour bitmaps (the masks of a
//     transparent bitmap) against memcpy of the colour bitmap's bytes;
//   - TextOut against a plain loop writing the same cached glyphs at the
//     same places, and against SDL's colour-keyed blit of them.
// The counter "ratio" (or the named ones) is the call's time over the
// reference's.
#include "bench/gdi/BenchSupport.h"

#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/objects/Font.h"
#include "platform/os/gdi/raster/RopRows.h"
#include "platform/os/gdi/text/FontFace.h"
#include "platform/os/gdi/text/TextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::Platform;
using bench::ratioOf;
using bench::Target;
using namespace std::chrono_literals;

host::PixelFormat screenFormat(int bits) { return bits == 8 ? host::PixelFormat::Indexed8 : host::PixelFormat::Rgb32; }
int bytesPerPixel(int bits) { return bits == 32 ? 4 : 1; }

// Random bits for a bitmap in the platform's layout (rows padded to two
// bytes; the fourth byte of a 32-bit pixel is not kept).
void fillRandom(HBITMAP bitmap, int width, int height, int bits, uint32_t seed) {
    const size_t rowBytes = bits == 1 ? ((static_cast<size_t>(width) + 15) / 16) * 2
                                      : ((static_cast<size_t>(width) * bytesPerPixel(bits) + 1) & ~size_t{1});
    std::vector<uint8_t> data(rowBytes * static_cast<size_t>(height));
    std::mt19937 rng(seed);
    for (uint8_t& b : data)
        b = static_cast<uint8_t>(rng());
    SetBitmapBits(bitmap, static_cast<DWORD>(data.size()), data.data());
}

// A brush of an 8 x 8 bitmap of random pixels.
HBRUSH randomPatternBrush(HDC screen, int bits) {
    HBITMAP cell = CreateCompatibleBitmap(screen, 8, 8);
    fillRandom(cell, 8, 8, bits, 99);
    HBRUSH brush = CreatePatternBrush(cell);
    DeleteObject(cell);
    return brush;
}

struct Copy {
    std::vector<uint8_t> from, to;
    explicit Copy(size_t bytes) : from(bytes, 0x5A), to(bytes) {}
    void operator()() {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
};

void sweepSizes(benchmark::internal::Benchmark* b) {
    for (int pattern : {0, 1}) {
        for (auto [w, h] : {std::pair{640, 480}, {1024, 768}, {2048, 1536}, {4096, 4096}})
            b->Args({w, h, 32, pattern});
        b->Args({1024, 768, 8, pattern});
    }
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

// The codes of the count highest ratios.
std::vector<int> slowest(const std::vector<double>& ratios, int count) {
    std::vector<int> codes(ratios.size());
    for (size_t i = 0; i < codes.size(); ++i)
        codes[i] = static_cast<int>(i);
    std::partial_sort(codes.begin(), codes.begin() + count, codes.end(),
                      [&](int a, int b) { return ratios[static_cast<size_t>(a)] > ratios[static_cast<size_t>(b)]; });
    codes.resize(static_cast<size_t>(count));
    return codes;
}

// Every ternary code in turn; the timed loop is one sweep.
void RasterOperations(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int bits = static_cast<int>(state.range(2));
    const bool patterned = state.range(3) != 0;
    Platform platform(screenFormat(bits));
    Target source(platform.screen, w, h), dest(platform.screen, w, h);
    fillRandom(source.bitmap, w, h, bits, 1);
    fillRandom(dest.bitmap, w, h, bits, 2);
    HBRUSH brush = patterned ? randomPatternBrush(platform.screen, bits) : CreateSolidBrush(RGB(90, 160, 30));
    HGDIOBJ oldBrush = SelectObject(dest.dc, brush);
    Copy copy(static_cast<size_t>(w) * h * bytesPerPixel(bits));
    std::vector<double> ratios(256);
    for (auto _ : state) {
        for (int op = 0; op < 256; ++op) {
            auto blit = [&] {
                BitBlt(dest.dc, 0, 0, w, h, source.dc, 0, 0, static_cast<DWORD>(op) << 16);
                benchmark::ClobberMemory();
            };
            ratios[static_cast<size_t>(op)] = ratioOf(blit, copy, 3, 5ms);
        }
        // The slowest codes again, longer: of 256 short measurements on a
        // busy machine some are slowed by others' work alone.
        for (int op : slowest(ratios, 16)) {
            auto blit = [&] {
                BitBlt(dest.dc, 0, 0, w, h, source.dc, 0, 0, static_cast<DWORD>(op) << 16);
                benchmark::ClobberMemory();
            };
            ratios[static_cast<size_t>(op)] = std::min(ratios[static_cast<size_t>(op)], ratioOf(blit, copy));
        }
    }
    std::vector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end());
    state.counters["worst"] = sorted.back();
    state.counters["worst_code"] = static_cast<double>(std::max_element(ratios.begin(), ratios.end()) - ratios.begin());
    state.counters["median"] = sorted[128];
    state.counters["best"] = sorted.front();
    for (auto [name, op] : {std::pair{"B8", 0xB8}, {"MERGECOPY", 0xC0}, {"PATPAINT", 0xFB}, {"E2", 0xE2}})
        state.counters[name] = ratios[static_cast<size_t>(op)];
    SelectObject(dest.dc, oldBrush);
    DeleteObject(brush);
}
BENCHMARK(RasterOperations)->Apply(sweepSizes);

// The row loops alone, for each instruction set the processor has, over the
// rows of 1024 x 768 true-colour pixels with a pattern row: what a
// processor without AVX-512 (or without AVX2) would get.
void RasterOperationRows(benchmark::State& state) {
    const auto isa = static_cast<gdi::RowIsa>(state.range(0));
    if (!gdi::rowIsaAvailable(isa)) {
        state.SkipWithError("the processor lacks the instruction set");
        return;
    }
    constexpr int w = 1024, h = 768;
    std::vector<uint32_t> dest(size_t{w} * h), source(dest.size()), pattern(w);
    std::mt19937 rng(8);
    for (auto* v : {&dest, &source, &pattern})
        for (uint32_t& x : *v)
            x = rng() & 0x00FFFFFF;
    Copy copy(dest.size() * 4);
    std::vector<double> ratios(256);
    for (auto _ : state) {
        for (int op = 0; op < 256; ++op) {
            gdi::RopRow<uint32_t> row = gdi::ropRow<uint32_t>(static_cast<uint8_t>(op), isa);
            auto run = [&] {
                for (int y = 0; y < h; ++y)
                    row(&dest[size_t{w} * y], &source[size_t{w} * y], pattern.data(), w, 0x00FFFFFF);
                benchmark::ClobberMemory();
            };
            ratios[static_cast<size_t>(op)] = ratioOf(run, copy, 3, 5ms);
        }
        for (int op : slowest(ratios, 16)) {
            gdi::RopRow<uint32_t> row = gdi::ropRow<uint32_t>(static_cast<uint8_t>(op), isa);
            auto run = [&] {
                for (int y = 0; y < h; ++y)
                    row(&dest[size_t{w} * y], &source[size_t{w} * y], pattern.data(), w, 0x00FFFFFF);
                benchmark::ClobberMemory();
            };
            ratios[static_cast<size_t>(op)] = std::min(ratios[static_cast<size_t>(op)], ratioOf(run, copy));
        }
    }
    std::vector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end());
    state.counters["worst"] = sorted.back();
    state.counters["median"] = sorted[128];
}
BENCHMARK(RasterOperationRows)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

void fillSizes(benchmark::internal::Benchmark* b) {
    for (int kind : {0, 1}) {
        for (auto [w, h] : {std::pair{640, 480}, {1024, 768}, {2048, 1536}, {4096, 4096}})
            b->Args({w, h, 32, kind});
        b->Args({1024, 768, 8, kind});
    }
    b->Unit(benchmark::kMillisecond);
}

// PatBlt with a hatched brush (kind 0) or a bitmap brush (kind 1).
void PatternFill(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int bits = static_cast<int>(state.range(2));
    Platform platform(screenFormat(bits));
    Target dest(platform.screen, w, h);
    HBRUSH brush = state.range(3) == 0 ? CreateHatchBrush(HS_DIAGCROSS, RGB(200, 40, 10))
                                       : randomPatternBrush(platform.screen, bits);
    HGDIOBJ oldBrush = SelectObject(dest.dc, brush);
    SetBrushOrg(dest.dc, 3, 5);
    auto fill = [&] {
        PatBlt(dest.dc, 0, 0, w, h, PATCOPY);
        benchmark::ClobberMemory();
    };
    Copy copy(static_cast<size_t>(w) * h * bytesPerPixel(bits));
    for (auto _ : state)
        fill();
    state.counters["ratio"] = ratioOf(fill, copy);
    SelectObject(dest.dc, oldBrush);
    DeleteObject(brush);
}
BENCHMARK(PatternFill)->Apply(fillSizes);

// Between a monochrome and a colour bitmap: colour to monochrome by the
// source's background colour (kind 0), monochrome to colour by the text and
// background colours (kind 1), and the monochrome mask ANDed onto colour
// (kind 2), as a transparent bitmap is drawn.
void MonoColourTransfer(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int bits = static_cast<int>(state.range(2));
    const int kind = static_cast<int>(state.range(3));
    Platform platform(screenFormat(bits));
    Target colour(platform.screen, w, h), mono(platform.screen, w, h, true);
    fillRandom(colour.bitmap, w, h, bits, 3);
    fillRandom(mono.bitmap, w, h, 1, 4);
    SetBkColor(colour.dc, RGB(255, 255, 255));
    SetTextColor(colour.dc, RGB(0, 0, 0));
    auto transfer = [&] {
        if (kind == 0)
            BitBlt(mono.dc, 0, 0, w, h, colour.dc, 0, 0, SRCCOPY);
        else
            BitBlt(colour.dc, 0, 0, w, h, mono.dc, 0, 0, kind == 1 ? SRCCOPY : SRCAND);
        benchmark::ClobberMemory();
    };
    Copy copy(static_cast<size_t>(w) * h * bytesPerPixel(bits));
    for (auto _ : state)
        transfer();
    state.counters["ratio"] = ratioOf(transfer, copy);
}
void transferSizes(benchmark::internal::Benchmark* b) {
    for (int kind : {0, 1, 2}) {
        for (auto [w, h] : {std::pair{640, 480}, {1024, 768}, {2048, 1536}, {4096, 4096}})
            b->Args({w, h, 32, kind});
        b->Args({1024, 768, 8, kind});
    }
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(MonoColourTransfer)->Apply(transferSizes);

// Lines of text filling the bitmap, in the system font.
struct TextPage {
    std::vector<std::string> lines;
    std::vector<int> tops;
    int32_t lineHeight = 0;
    TextPage(gdi::FontFace& face, int width, int height) {
        const std::string words = "The quick brown fox jumps over the lazy dog; 0123456789 (ETAOIN SHRDLU) ";
        lineHeight = face.metrics().height;
        for (int y = 0; y + lineHeight <= height; y += lineHeight) {
            std::string line;
            int32_t x = 0;
            for (size_t i = static_cast<size_t>(y / lineHeight) % words.size();; ++i) {
                char c = words[i % words.size()];
                int advance = face.advance(static_cast<uint8_t>(c));
                if (x + advance > width)
                    break;
                line += c;
                x += advance;
            }
            lines.push_back(line);
            tops.push_back(y);
        }
    }
};

// The reference: each cached glyph, as one byte per pixel, written at its
// place by a plain loop, with no clipping (every glyph lies inside), onto
// 32-bit pixels.
struct GlyphLoop {
    struct Placed {
        const gdi::Glyph* glyph;
        const std::vector<uint8_t>* bits;
        int32_t x, y;
    };
    std::vector<Placed> placed;
    std::vector<uint32_t> pixels;
    int width;
    std::vector<gdi::IntRect> cells;
    bool opaque;
    // Each glyph's ink as a byte per pixel, 1 where ink.
    std::map<const gdi::Glyph*, std::vector<uint8_t>> bytes;
    const std::vector<uint8_t>& glyphBytes(const gdi::Glyph& g) {
        std::vector<uint8_t>& b = bytes[&g];
        if (b.empty()) {
            b.resize(static_cast<size_t>(g.width) * g.rows);
            for (int y = 0; y < g.rows; ++y)
                for (int x = 0; x < g.width; ++x)
                    b[static_cast<size_t>(y) * g.width + x] = g.inkAt(x, y) ? 1 : 0;
        }
        return b;
    }
    GlyphLoop(gdi::FontFace& face, const TextPage& page, int w, int h, bool opaqueCells)
        : pixels(static_cast<size_t>(w) * h), width(w), opaque(opaqueCells) {
        for (size_t l = 0; l < page.lines.size(); ++l) {
            int32_t x = 0;
            const int32_t baseline = page.tops[l] + face.metrics().ascent;
            for (char c : page.lines[l]) {
                const gdi::Glyph& g = face.glyph(static_cast<uint8_t>(c));
                placed.push_back({&g, &glyphBytes(g), x + g.left, baseline - g.top});
                x += g.advance;
            }
            cells.push_back({0, page.tops[l], x, page.tops[l] + page.lineHeight});
        }
    }
    void operator()() {
        if (opaque)
            for (const gdi::IntRect& c : cells)
                for (int32_t y = c.top; y < c.bottom; ++y)
                    std::fill_n(&pixels[static_cast<size_t>(y) * width + c.left], c.right - c.left, 0x00FFFFFFu);
        for (const Placed& p : placed) {
            const uint8_t* bits = p.bits->data();
            for (int row = 0; row < p.glyph->rows; ++row) {
                uint32_t* d = &pixels[static_cast<size_t>(p.y + row) * width + p.x];
                for (int col = 0; col < p.glyph->width; ++col)
                    if (bits[col])
                        d[col] = 0x00102030;
                bits += p.glyph->width;
            }
        }
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
};

// SDL's blit of the same glyphs: each an 8-bit surface whose index 0 is the
// colour key, blitted at its place onto a 32-bit surface.
struct SdlGlyphs {
    std::vector<SDL_Surface*> glyphs;
    std::vector<SDL_Rect> places;
    std::vector<int> which;
    SDL_Surface* target;
    SdlGlyphs(gdi::FontFace& face, const TextPage& page, int w, int h) {
        target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
        glyphs.assign(256, nullptr);
        for (size_t l = 0; l < page.lines.size(); ++l) {
            int32_t x = 0;
            const int32_t baseline = page.tops[l] + face.metrics().ascent;
            for (char c : page.lines[l]) {
                auto code = static_cast<uint8_t>(c);
                const gdi::Glyph& g = face.glyph(code);
                if (!glyphs[code] && g.width > 0 && g.rows > 0) {
                    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, g.width, g.rows, 8, SDL_PIXELFORMAT_INDEX8);
                    SDL_Color colours[2] = {{255, 255, 255, 255}, {0x10, 0x20, 0x30, 255}};
                    SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
                    for (int row = 0; row < g.rows; ++row)
                        for (int col = 0; col < g.width; ++col)
                            static_cast<uint8_t*>(s->pixels)[static_cast<size_t>(row) * s->pitch + col] =
                                g.inkAt(col, row) ? 1 : 0;
                    SDL_SetColorKey(s, SDL_TRUE, 0);
                    glyphs[code] = s;
                }
                if (glyphs[code]) {
                    places.push_back({x + g.left, baseline - g.top, g.width, g.rows});
                    which.push_back(code);
                }
                x += g.advance;
            }
        }
    }
    ~SdlGlyphs() {
        for (SDL_Surface* s : glyphs)
            SDL_FreeSurface(s);
        SDL_FreeSurface(target);
    }
    void operator()() {
        for (size_t i = 0; i < places.size(); ++i) {
            SDL_Rect place = places[i];
            SDL_BlitSurface(glyphs[static_cast<size_t>(which[i])], nullptr, target, &place);
        }
        benchmark::ClobberMemory();
    }
};

// TextOut of the page, transparent (opaque 0) or with opaque cells.
void Text(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const bool opaque = state.range(2) != 0;
    Platform platform(host::PixelFormat::Rgb32);
    Target dest(platform.screen, w, h);
    gdi::FontFace& face = gdi::selectedFont(*gdi::dcOf(dest.dc)).face();
    TextPage page(face, w, h);
    SetBkMode(dest.dc, opaque ? OPAQUE : TRANSPARENT);
    SetTextColor(dest.dc, RGB(0x30, 0x20, 0x10));
    auto draw = [&] {
        for (size_t l = 0; l < page.lines.size(); ++l)
            TextOut(dest.dc, 0, page.tops[l], page.lines[l].data(), static_cast<INT>(page.lines[l].size()));
        benchmark::ClobberMemory();
    };
    GlyphLoop loop(face, page, w, h, opaque);
    for (auto _ : state)
        draw();
    state.counters["ratio"] = ratioOf(draw, loop);
    if (!opaque) {
        SdlGlyphs sdl(face, page, w, h);
        state.counters["vs_sdl"] = ratioOf(draw, sdl);
    }
}
void textSizes(benchmark::internal::Benchmark* b) {
    for (int opaque : {0, 1})
        for (auto [w, h] : {std::pair{640, 480}, {1024, 768}, {2048, 1536}, {4096, 4096}})
            b->Args({w, h, opaque});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(Text)->Apply(textSizes);

} // namespace
