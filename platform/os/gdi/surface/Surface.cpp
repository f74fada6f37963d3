/*
 * Creates, views, copies and moves pixel buffers. An owning surface holds its memory in storage_
 * and points pixels_ at it; a view leaves storage_ null and borrows the host's pixels, so it must
 * not outlive them. Dimensions are set only once the size check and the allocation have succeeded,
 * so a failed construction reads as empty.
 */
#include "platform/os/gdi/surface/Surface.h"

#include "platform/host/Host.h"
#include "platform/os/kernel/internal.h"

#include <cstring>
#include <utility>

namespace gdi {

bool surfaceFits(PixelFormat format, int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(bytesPerPixel(format));
    // Both factors are below 2^33, so the product cannot wrap.
    return bytes * static_cast<uint64_t>(height) <= kernel::maxGlobalBlockSize;
}

Surface::Surface(PixelFormat format, int width, int height) : format_(format) {
    if (!surfaceFits(format, width, height))
        return;
    const int pitch = width * bytesPerPixel(format);
    storage_.reset(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(pitch) * static_cast<size_t>(height), 1)));
    if (!storage_)
        return;
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    pixels_ = storage_.get();
}

Surface Surface::wrap(host::Surface& screen) {
    Surface view;
    view.format_ = screen.format == host::PixelFormat::Indexed8 ? PixelFormat::Indexed8 : PixelFormat::Rgb32;
    view.width_ = screen.width;
    view.height_ = screen.height;
    view.pitch_ = screen.pitch;
    view.pixels_ = screen.pixels;
    return view;
}

Surface Surface::clone() const {
    Surface copy(format_, width_, height_);
    // Rows go one at a time because a wrapped screen's pitch may exceed the copy's tight one. If
    // the allocation failed, copy.height_ is 0 and nothing is copied.
    for (int y = 0; y < copy.height_; ++y)
        std::memcpy(copy.row(y), row(y), static_cast<size_t>(copy.pitch_));
    return copy;
}

Surface::Surface(Surface&& other) noexcept { *this = std::move(other); }

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this == &other)
        return *this;
    format_ = other.format_;
    width_ = other.width_;
    height_ = other.height_;
    pitch_ = other.pitch_;
    storage_ = std::move(other.storage_);
    pixels_ = other.pixels_;
    // Clearing the source makes it read as empty and drops its alias to the pixels.
    other.pixels_ = nullptr;
    other.width_ = other.height_ = other.pitch_ = 0;
    return *this;
}

} // namespace gdi
