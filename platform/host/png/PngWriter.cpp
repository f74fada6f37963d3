/*
 * Encodes packed RGB rows as a PNG and puts the result at its path only once it is complete.
 * writeRgb checks the arguments, opens an AtomicFile, passes its stream to encode and commits only
 * after encode succeeded. When libpng fails, onPngError stores the message in the PngFailure and
 * jumps back into encode, which frees the libpng structures and returns false.
 */
#include "platform/host/png/PngWriter.h"

#include "platform/host/file/AtomicFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace host {

namespace {

struct PngFailure {
    std::string message;
};

// libpng requires that an error handler does not return, so this one ends in a jump to the setjmp
// in encode.
void onPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    failure->message = message ? message : "libpng error";
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print warnings to stderr.
void onPngWarning(png_structp, png_const_charp) {}

// Kept apart from writeRgb so that no C++ object with a destructor lives in
// the frame that libpng may longjmp out of.
bool encode(FILE* file, int width, int height, const uint8_t* rgb, PngFailure& failure) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
    if (!png) {
        failure.message = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        failure.message = "out of memory";
        return false;
    }
    // Returns 0 when first reached and nonzero when onPngError jumps here. It has to come before
    // the writing calls below; png and info are set earlier and not changed while rows are
    // written, so both are still valid to destroy.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgb + stride * static_cast<size_t>(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool PngWriter::writeRgb(const std::string& path, int width, int height, const uint8_t* rgb, std::string& error) {
    // Refusing sizes below 1 here keeps the unsigned casts in encode from turning a negative
    // number into a huge one.
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || !rgb) {
        error = "bad picture size";
        return false;
    }
    auto file = AtomicFile::open(path, error);
    if (!file)
        return false;
    FILE* stream = file->stream();
    PngFailure failure;
    if (!stream || !encode(stream, width, height, rgb, failure)) {
        error = "cannot write " + path + ": " + (stream ? failure.message : std::string("out of memory"));
        return false;
    }
    return file->commit(error);
}

} // namespace host
