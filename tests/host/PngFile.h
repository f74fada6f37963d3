// Reads a PNG file back for the tests, through libpng's simple interface.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace host::testing {

// rgb holds three bytes a pixel, row after row without padding, so its size is width * height * 3.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// On false the picture may already hold the new size, so use it only after true.
inline bool readPng(const std::string& path, RgbPicture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    // PNG_IMAGE_SIZE depends on image.format, so the format has to be set first.
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace host::testing
