// Writes screenshots as PNG files through libpng.
#pragma once

#include <cstdint>
#include <string>

namespace host {

class PngWriter {
public:
    // rgb holds height rows of width pixels, three bytes (red, green, blue)
    // each, rows packed. The file replaces path whole (see AtomicFile), so a
    // failure never leaves a half-written picture, and a path that names
    // something other than a regular file is refused. On failure the answer
    // is false and error says why.
    static bool writeRgb(const std::string& path, int width, int height, const uint8_t* rgb, std::string& error);
};

} // namespace host
