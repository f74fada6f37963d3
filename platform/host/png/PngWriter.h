// Writes screenshots as PNG files through libpng.
#pragma once

#include <cstdint>
#include <string>

namespace host {

class PngWriter {
public:
    // rgb holds height rows of width pixels, three bytes (red, green, blue)
    // each, rows packed. The file is written beside its final name and renamed
    // over it, so a failure never leaves a half-written picture. On failure
    // the answer is false and error says why.
    static bool writeRgb(const std::string& path, int width, int height, const uint8_t* rgb, std::string& error);
};

} // namespace host
