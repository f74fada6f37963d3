// Device-independent bitmaps through the whole API, each next to a
// reference doing the same job in the same run, at sizes from 640 x 480 to
// 4096 x 4096:
//   - an 8-bit DIB onto the 8-bit screen against one table lookup per pixel;
//   - an 8-bit DIB onto the true-colour screen against SDL's conversion of
//     the same pixels and against memcpy of the result;
//   - an RLE8 file turned into an 8-bit bitmap against SDL's bitmap loader
//     on the same bytes;
//   - StretchDIBits with COLORONCOLOR to 1.5 and 0.5 times the size against
//     pixman's nearest-neighbour scaling of the same pixels.
// The timed loop is the API call; the counter "ratio" (and "vs_memcpy") is
// its time over the reference's, both measured alike right there.
#include "bench/gdi/BenchSupport.h"

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

using bench::Platform;
using bench::ratioOf;
using bench::sizes;
using bench::Target;

// A packed DIB in a global block: header, table, bits.
struct PackedDib {
    HGLOBAL block = 0;
    uint8_t* data = nullptr;
    size_t size = 0;
    size_t bitsOffset = 0;
    PackedDib(const std::vector<uint8_t>& bytes, size_t bits) : size(bytes.size()), bitsOffset(bits) {
        block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(bytes.size()));
        data = static_cast<uint8_t*>(GlobalLock(block));
        std::memcpy(data, bytes.data(), bytes.size());
    }
    ~PackedDib() {
        GlobalUnlock(block);
        GlobalFree(block);
    }
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(data); }
    const uint8_t* bits() const { return data + bitsOffset; }
};

void put32(std::vector<uint8_t>& d, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        d[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}
void put16(std::vector<uint8_t>& d, size_t at, uint32_t v) {
    d[at] = static_cast<uint8_t>(v);
    d[at + 1] = static_cast<uint8_t>(v >> 8);
}

// A picture of runs of random lengths, as photographs with flat areas and
// drawings have: what RLE8 is for.
std::vector<uint8_t> picture(int width, int height) {
    std::mt19937 rng(1234);
    std::vector<uint8_t> p(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < p.size();) {
        size_t run = 1 + rng() % (rng() % 4 == 0 ? 3 : 40);
        uint8_t v = static_cast<uint8_t>(rng());
        for (size_t k = 0; k < run && i < p.size(); ++k)
            p[i++] = v;
    }
    return p;
}

std::vector<uint8_t> header(int width, int height, int bitCount, uint32_t compression, uint32_t sizeImage,
                            uint32_t colors) {
    std::vector<uint8_t> d(40 + 4 * static_cast<size_t>(colors), 0);
    put32(d, 0, 40);
    put32(d, 4, static_cast<uint32_t>(width));
    put32(d, 8, static_cast<uint32_t>(height));
    put16(d, 12, 1);
    put16(d, 14, static_cast<uint32_t>(bitCount));
    put32(d, 16, compression);
    put32(d, 20, sizeImage);
    put32(d, 32, colors);
    for (uint32_t i = 0; i < colors; ++i) {
        d[40 + 4 * i] = static_cast<uint8_t>(i * 7);
        d[41 + 4 * i] = static_cast<uint8_t>(255 - i);
        d[42 + 4 * i] = static_cast<uint8_t>(i * 13);
    }
    return d;
}

// An 8-bit uncompressed DIB of the picture (bottom-up).
std::vector<uint8_t> eightBitDib(int width, int height, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> d = header(width, height, 8, BI_RGB, 0, 256);
    size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    size_t at = d.size();
    d.resize(at + stride * height, 0);
    for (int y = 0; y < height; ++y)
        std::memcpy(&d[at + static_cast<size_t>(height - 1 - y) * stride], &pixels[static_cast<size_t>(y) * width],
                    static_cast<size_t>(width));
    return d;
}

// The picture's rows as RLE8: runs of three or more, literal runs between.
std::vector<uint8_t> rle8(int width, int height, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> out;
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = &pixels[static_cast<size_t>(y) * width];
        int x = 0;
        while (x < width) {
            int n = 1;
            while (x + n < width && n < 255 && row[x + n] == row[x])
                ++n;
            if (n >= 3 || width - x < 3) {
                out.push_back(static_cast<uint8_t>(n));
                out.push_back(row[x]);
                x += n;
                continue;
            }
            // Literal pixels up to the next run of three.
            int m = 0;
            while (x + m < width && m < 255 &&
                   !(x + m + 2 < width && row[x + m] == row[x + m + 1] && row[x + m] == row[x + m + 2]))
                ++m;
            if (m < 3) {
                for (int k = 0; k < m; ++k) {
                    out.push_back(1);
                    out.push_back(row[x + k]);
                }
            } else {
                out.push_back(0);
                out.push_back(static_cast<uint8_t>(m));
                out.insert(out.end(), row + x, row + x + m);
                if (m % 2)
                    out.push_back(0);
            }
            x += m;
        }
        out.push_back(0);
        out.push_back(0);
    }
    out.back() = 1; // the last end of line ends the bitmap
    return out;
}

std::vector<uint8_t> withFileHeader(const std::vector<uint8_t>& packed, size_t bitsOffset) {
    std::vector<uint8_t> file(14, 0);
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, static_cast<uint32_t>(14 + packed.size()));
    put32(file, 10, static_cast<uint32_t>(14 + bitsOffset));
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

void EightBitDibOntoEightBitScreen(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Platform platform(host::PixelFormat::Indexed8);
    std::vector<uint8_t> pixels = picture(w, h);
    std::vector<uint8_t> bytes = eightBitDib(w, h, pixels);
    PackedDib dib(bytes, 40 + 1024);
    // The bitmap's own colours, realised as a program does before drawing.
    std::vector<uint8_t> lp(4 + 4 * 256);
    auto* log = reinterpret_cast<LOGPALETTE*>(lp.data());
    log->palVersion = 0x300;
    log->palNumEntries = 256;
    for (int i = 0; i < 256; ++i)
        log->palPalEntry[i] = {bytes[42 + 4 * static_cast<size_t>(i)], bytes[41 + 4 * static_cast<size_t>(i)],
                               bytes[40 + 4 * static_cast<size_t>(i)], 0};
    HPALETTE palette = CreatePalette(log);
    Target target(platform.screen, w, h);
    SelectPalette(target.dc, palette, FALSE);
    RealizePalette(target.dc);
    auto draw = [&] {
        SetDIBitsToDevice(target.dc, 0, 0, static_cast<INT>(w), static_cast<INT>(h), 0, 0, 0, static_cast<UINT>(h),
                          dib.bits(), dib.info(), DIB_RGB_COLORS);
    };
    // The reference: a table of 256 ready values, one lookup per pixel.
    uint8_t table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(255 - i);
    std::vector<uint8_t> out(pixels.size());
    auto lookup = [&] {
        const uint8_t* in = pixels.data();
        uint8_t* o = out.data();
        for (size_t i = 0; i < pixels.size(); ++i)
            o[i] = table[in[i]];
        benchmark::DoNotOptimize(o);
        benchmark::ClobberMemory();
    };
    for (auto _ : state) {
        draw();
        benchmark::ClobberMemory();
    }
    state.counters["ratio"] = ratioOf(draw, lookup);
    SelectPalette(target.dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(palette);
}
BENCHMARK(EightBitDibOntoEightBitScreen)->Apply(sizes);

void EightBitDibOntoTrueColourScreen(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Platform platform(host::PixelFormat::Rgb32);
    std::vector<uint8_t> pixels = picture(w, h);
    std::vector<uint8_t> bytes = eightBitDib(w, h, pixels);
    PackedDib dib(bytes, 40 + 1024);
    Target target(platform.screen, w, h);
    auto draw = [&] {
        SetDIBitsToDevice(target.dc, 0, 0, static_cast<INT>(w), static_cast<INT>(h), 0, 0, 0, static_cast<UINT>(h),
                          dib.bits(), dib.info(), DIB_RGB_COLORS);
    };
    // SDL: the same indices with the same colours into an XRGB8888 surface.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Color colors[256];
    for (int i = 0; i < 256; ++i)
        colors[i] = {bytes[42 + 4 * static_cast<size_t>(i)], bytes[41 + 4 * static_cast<size_t>(i)],
                     bytes[40 + 4 * static_cast<size_t>(i)], 255};
    SDL_SetPaletteColors(from->format->palette, colors, 0, 256);
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(from->pixels) + static_cast<size_t>(y) * from->pitch,
                    &pixels[static_cast<size_t>(y) * w], static_cast<size_t>(w));
    auto sdl = [&] {
        SDL_BlitSurface(from, nullptr, to, nullptr);
        benchmark::ClobberMemory();
    };
    std::vector<uint32_t> a(static_cast<size_t>(w) * h, 0x123456), b(a.size());
    auto copy = [&] {
        std::memcpy(b.data(), a.data(), a.size() * 4);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    };
    for (auto _ : state) {
        draw();
        benchmark::ClobberMemory();
    }
    state.counters["ratio"] = ratioOf(draw, sdl);
    state.counters["vs_memcpy"] = ratioOf(draw, copy);
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
}
BENCHMARK(EightBitDibOntoTrueColourScreen)->Apply(sizes);

void Rle8FileToEightBitBitmap(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Platform platform(host::PixelFormat::Indexed8);
    std::vector<uint8_t> pixels = picture(w, h);
    std::vector<uint8_t> bits = rle8(w, h, pixels);
    std::vector<uint8_t> packed = header(w, h, 8, BI_RLE8, static_cast<uint32_t>(bits.size()), 256);
    size_t bitsOffset = packed.size();
    packed.insert(packed.end(), bits.begin(), bits.end());
    std::vector<uint8_t> file = withFileHeader(packed, bitsOffset);
    // Both read the same bytes of the file, in memory.
    PackedDib dib(std::vector<uint8_t>(file.begin() + 14, file.end()), bitsOffset);
    auto ours = [&] {
        HBITMAP bitmap =
            CreateDIBitmap(platform.screen, &dib.info()->bmiHeader, CBM_INIT, dib.bits(), dib.info(), DIB_RGB_COLORS);
        DeleteObject(bitmap);
    };
    auto sdl = [&] {
        SDL_Surface* s = SDL_LoadBMP_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        SDL_FreeSurface(s);
    };
    SDL_Surface* probe = SDL_LoadBMP_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!probe) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_FreeSurface(probe);
    for (auto _ : state)
        ours();
    state.counters["ratio"] = ratioOf(ours, sdl);
    state.counters["file_MB"] = static_cast<double>(file.size()) / 1e6;
}
BENCHMARK(Rle8FileToEightBitBitmap)->Apply(sizes);

// StretchDIBits of a 32-bit DIB to scale times the size, against pixman's
// nearest-neighbour scaling of the same pixels.
void StretchColorOnColor(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const double scale = static_cast<double>(state.range(2)) / 10.0;
    const int dw = static_cast<int>(w * scale), dh = static_cast<int>(h * scale);
    Platform platform(host::PixelFormat::Rgb32);
    std::vector<uint8_t> packed = header(w, h, 32, BI_RGB, 0, 0);
    size_t bitsOffset = packed.size();
    packed.resize(bitsOffset + static_cast<size_t>(w) * h * 4);
    std::mt19937 rng(5);
    for (size_t i = bitsOffset; i < packed.size(); ++i)
        packed[i] = static_cast<uint8_t>(rng());
    PackedDib dib(packed, bitsOffset);
    Target target(platform.screen, dw, dh);
    SetStretchBltMode(target.dc, COLORONCOLOR);
    auto ours = [&] {
        StretchDIBits(target.dc, 0, 0, static_cast<INT>(dw), static_cast<INT>(dh), 0, 0, static_cast<INT>(w),
                      static_cast<INT>(h), dib.bits(), dib.info(), DIB_RGB_COLORS, SRCCOPY);
    };
    // The same bits, bottom row first as the DIB stores them: the image
    // starts at the last stored row and steps back.
    auto* lastRow = reinterpret_cast<uint32_t*>(packed.data() + bitsOffset + static_cast<size_t>(h - 1) * w * 4);
    pixman_image_t* from = pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h, lastRow, -w * 4);
    std::vector<uint32_t> out(static_cast<size_t>(dw) * dh);
    pixman_image_t* to = pixman_image_create_bits(PIXMAN_x8r8g8b8, dw, dh, out.data(), dw * 4);
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(static_cast<double>(w) / dw),
                                pixman_double_to_fixed(static_cast<double>(h) / dh));
    pixman_image_set_transform(from, &transform);
    pixman_image_set_filter(from, PIXMAN_FILTER_NEAREST, nullptr, 0);
    auto pixman = [&] {
        pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, dw, dh);
        benchmark::ClobberMemory();
    };
    for (auto _ : state)
        ours();
    state.counters["ratio"] = ratioOf(ours, pixman);
    pixman_image_unref(from);
    pixman_image_unref(to);
}
BENCHMARK(StretchColorOnColor)
    ->ArgsProduct({{640}, {480}, {15, 5}})
    ->Args({1024, 768, 15})
    ->Args({1024, 768, 5})
    ->Args({2048, 1536, 15})
    ->Args({2048, 1536, 5})
    ->Args({4096, 4096, 15})
    ->Args({4096, 4096, 5})
    ->Unit(benchmark::kMillisecond);

} // namespace
