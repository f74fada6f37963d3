// How the pixels of a source in another format become the destination's in a
// block transfer, a run of a row at a time, with one typed loop for each pair
// of formats:
//   - monochrome to colour: 0 becomes one pixel value, 1 another (the
//     destination's text and background colours);
//   - colour to monochrome: 1 where the pixel equals a background value (the
//     source's background colour), 0 elsewhere;
//   - palette to true colour and back, through the system palette, a palette
//     pixel by one table lookup and a true-colour pixel as the nearest
//     colour in use.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dib/IndexLookup.h"
#include "platform/os/gdi/palette/SystemPalette.h"
#include "platform/os/gdi/surface/Surface.h"

#include <cstdint>

namespace gdi {

class PixelConversion {
public:
    static PixelConversion fromMono(PixelFormat to, uint32_t zero, uint32_t one);
    static PixelConversion toMono(PixelFormat from, uint32_t background);
    // Between Indexed8 and Rgb32, either way.
    static PixelConversion betweenColours(PixelFormat from, PixelFormat to, const SystemPalette& palette);

    PixelFormat from() const { return from_; }
    PixelFormat to() const { return to_; }

    // n pixels of the source row from column x on, written to out as pixels
    // of to()'s type (uint32_t for Rgb32, uint8_t otherwise).
    void run(const uint8_t* sourceRow, int x, int n, void* out) const;

private:
    PixelConversion(PixelFormat from, PixelFormat to) : from_(from), to_(to) {}

    PixelFormat from_, to_;
    uint32_t zero_ = 0, one_ = 0;
    uint32_t background_ = 0;
    const SystemPalette* palette_ = nullptr;
    // Palette to true colour: the colour of every index.
    IndexLookup<uint32_t> colours_;
};

} // namespace gdi
