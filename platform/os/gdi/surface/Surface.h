// A rectangle of pixels in one of the formats the graphics layer draws on.
//
// Monochrome pixels are kept one byte each (0 or 1) so that the raster code
// treats every format alike; the platform's packed 1-bit layout exists only at
// the edges (GetBitmapBits, SetBitmapBits, resources). Palette pixels are
// system palette indices, true-colour pixels 0x00RRGGBB words.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/region/Region.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace host {
struct Surface;
}

namespace gdi {

enum class PixelFormat { Mono, Indexed8, Rgb32 };

// The bits a pixel value of the format can hold.
constexpr uint32_t pixelMask(PixelFormat format) {
    switch (format) {
    case PixelFormat::Mono:
        return 1;
    case PixelFormat::Indexed8:
        return 0xFF;
    case PixelFormat::Rgb32:
        return 0x00FFFFFF;
    }
    return 0;
}

constexpr int bytesPerPixel(PixelFormat format) { return format == PixelFormat::Rgb32 ? 4 : 1; }

// Bits per pixel as the platform reports them (BITMAP, GetDeviceCaps).
constexpr int platformBitsPerPixel(PixelFormat format) {
    return format == PixelFormat::Mono ? 1 : format == PixelFormat::Indexed8 ? 8 : 32;
}

class Surface {
public:
    Surface() = default;
    // An owned, zero-filled surface. It is empty when a side is not
    // positive, or when its pixels would pass the largest global memory
    // block or cannot be had: the layer answers failure then, as the
    // platform does when its memory runs out, and never throws.
    Surface(PixelFormat format, int width, int height);
    // A view of the host's screen; the host keeps the pixels.
    static Surface wrap(host::Surface& screen);

    PixelFormat format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int pitch() const { return pitch_; }
    bool isEmpty() const { return width_ == 0; }
    IntRect bounds() const { return {0, 0, width_, height_}; }
    uint32_t mask() const { return pixelMask(format_); }

    uint8_t* row(int y) { return pixels_ + static_cast<ptrdiff_t>(y) * pitch_; }
    const uint8_t* row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * pitch_; }
    template <class T> T* rowAs(int y) { return reinterpret_cast<T*>(row(y)); }
    template <class T> const T* rowAs(int y) const { return reinterpret_cast<const T*>(row(y)); }

    uint32_t pixel(int x, int y) const { return format_ == PixelFormat::Rgb32 ? rowAs<uint32_t>(y)[x] : row(y)[x]; }
    void setPixel(int x, int y, uint32_t value) {
        if (format_ == PixelFormat::Rgb32)
            rowAs<uint32_t>(y)[x] = value;
        else
            row(y)[x] = static_cast<uint8_t>(value);
    }

    // The same pixels, whole, as a new owned surface (empty when there is no
    // memory for it).
    Surface clone() const;
    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

private:
    PixelFormat format_ = PixelFormat::Rgb32;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    uint8_t* pixels_ = nullptr;
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    // calloc's pages come zeroed from the system, untouched until drawn on.
    std::unique_ptr<uint8_t, Free> storage_;
};

// Whether a surface of the format and size stays within the largest global
// memory block, with the arithmetic checked; sides must be positive.
bool surfaceFits(PixelFormat format, int width, int height);

} // namespace gdi
