#include "platform/os/gdi/surface/Surface.h"

#include "platform/host/Host.h"

#include <cstring>
#include <utility>

namespace gdi {

Surface::Surface(PixelFormat format, int width, int height) : format_(format) {
    if (width <= 0 || height <= 0)
        return;
    width_ = width;
    height_ = height;
    pitch_ = width * bytesPerPixel(format);
    storage_.assign(static_cast<size_t>(pitch_) * static_cast<size_t>(height), 0);
    pixels_ = storage_.data();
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
    for (int y = 0; y < height_; ++y)
        std::memcpy(copy.row(y), row(y), static_cast<size_t>(copy.pitch_));
    return copy;
}

Surface::Surface(Surface&& other) noexcept { *this = std::move(other); }

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this == &other)
        return *this;
    bool owned = other.pixels_ != nullptr && other.pixels_ == other.storage_.data();
    format_ = other.format_;
    width_ = other.width_;
    height_ = other.height_;
    pitch_ = other.pitch_;
    storage_ = std::move(other.storage_);
    pixels_ = owned ? storage_.data() : other.pixels_;
    other.pixels_ = nullptr;
    other.width_ = other.height_ = other.pitch_ = 0;
    return *this;
}

} // namespace gdi
