/*
 * Builds conversions between pixel formats and runs them over part of a row. A factory stores only
 * what its direction needs, and run() picks the loop from the two formats, so the fields it reads
 * are those the matching factory set. The monochrome loops exist once per instruction set and are
 * chosen at run time; palette to true colour goes through a prepared table, and true colour to
 * palette searches the system palette.
 */
#include "platform/os/gdi/raster/PixelConversion.h"

#include "platform/os/gdi/raster/RowIsa.h"
#include "platform/os/gdi/surface/PixelColor.h"

#include <array>

namespace gdi {

namespace {

// The two typed loops, built for each instruction set.
template <class To>
[[gnu::always_inline]] inline void monoToColour(const uint8_t* __restrict in, int n, To* __restrict out, To zero,
                                                To one) {
    // Any nonzero source byte selects one, not just the value 1.
    for (int i = 0; i < n; ++i)
        out[i] = in[i] ? one : zero;
}

template <class From>
[[gnu::always_inline]] inline void colourToMono(const From* __restrict in, int n, uint8_t* __restrict out,
                                                From background) {
    // The whole pixel must match exactly; a colour merely close to the background becomes 0.
    for (int i = 0; i < n; ++i)
        out[i] = in[i] == background ? 1 : 0;
}

template <class To> void monoToColourBaseline(const uint8_t* in, int n, To* out, To zero, To one) {
    monoToColour(in, n, out, zero, one);
}
template <class From> void colourToMonoBaseline(const From* in, int n, uint8_t* out, From background) {
    colourToMono(in, n, out, background);
}
#if SIXTEEN_ROW_ISAS
// The forced inlining matters: the loop body is compiled inside this function and so for its
// target, where an ordinary call could end up in baseline code.
template <class To> SIXTEEN_AVX2_TARGET void monoToColourAvx2(const uint8_t* in, int n, To* out, To zero, To one) {
    monoToColour(in, n, out, zero, one);
}
template <class From> SIXTEEN_AVX2_TARGET void colourToMonoAvx2(const From* in, int n, uint8_t* out, From background) {
    colourToMono(in, n, out, background);
}
template <class To> SIXTEEN_AVX512_TARGET void monoToColourAvx512(const uint8_t* in, int n, To* out, To zero, To one) {
    monoToColour(in, n, out, zero, one);
}
template <class From>
SIXTEEN_AVX512_TARGET void colourToMonoAvx512(const From* in, int n, uint8_t* out, From background) {
    colourToMono(in, n, out, background);
}
#endif

// All the instantiations share one signature, which lets auto deduce a single pointer type from
// the different returns.
template <class To> auto monoToColourLoop() {
#if SIXTEEN_ROW_ISAS
    switch (widestRowIsa()) {
    case RowIsa::Avx512:
        return &monoToColourAvx512<To>;
    case RowIsa::Avx2:
        return &monoToColourAvx2<To>;
    default:
        break;
    }
#endif
    return &monoToColourBaseline<To>;
}

template <class From> auto colourToMonoLoop() {
#if SIXTEEN_ROW_ISAS
    switch (widestRowIsa()) {
    case RowIsa::Avx512:
        return &colourToMonoAvx512<From>;
    case RowIsa::Avx2:
        return &colourToMonoAvx2<From>;
    default:
        break;
    }
#endif
    return &colourToMonoBaseline<From>;
}

// The nearest colour of the palette per pixel; runs of one colour, which
// pictures are mostly made of, are looked up once.
void trueColourToPalette(const uint32_t* in, int n, uint8_t* out, const SystemPalette& palette) {
    // Starting with black already looked up spares the loop a special case for its first pixel.
    // For the pixels 0, 0, 5, 5, 0 the palette is searched three times: here, at the first 5 and
    // at the last 0.
    uint32_t last = 0;
    uint8_t index = palette.nearestInUse(rgbOfRgb32(0));
    for (int i = 0; i < n; ++i) {
        if (in[i] != last) {
            last = in[i];
            index = palette.nearestInUse(rgbOfRgb32(last));
        }
        out[i] = index;
    }
}

} // namespace

PixelConversion PixelConversion::fromMono(PixelFormat to, uint32_t zero, uint32_t one) {
    PixelConversion c(PixelFormat::Mono, to);
    // Limited to the bits of the target format, as run() narrows both values to a byte for 8-bit
    // targets.
    c.zero_ = zero & pixelMask(to);
    c.one_ = one & pixelMask(to);
    return c;
}

PixelConversion PixelConversion::toMono(PixelFormat from, uint32_t background) {
    PixelConversion c(from, PixelFormat::Mono);
    c.background_ = background;
    return c;
}

PixelConversion PixelConversion::betweenColours(PixelFormat from, PixelFormat to, const SystemPalette& palette) {
    PixelConversion c(from, to);
    // Only the address is kept, so the palette must outlive a conversion to Indexed8, which
    // searches it on every run.
    c.palette_ = &palette;
    // The table holds the colours of this moment: a conversion from Indexed8 does not follow later
    // palette changes and has to be built again. An entry with red 255, green 0 and blue 128 is
    // stored as 0xFF0080.
    if (from == PixelFormat::Indexed8) {
        std::array<uint32_t, 256> colours;
        for (int i = 0; i < 256; ++i)
            colours[static_cast<size_t>(i)] = rgb32Of(palette.entry(i));
        c.colours_.set(colours);
    }
    return c;
}

void PixelConversion::run(const uint8_t* sourceRow, int x, int n, void* out) const {
    // x counts pixels, so it advances four bytes each here and one byte each in narrow. Both
    // pointers are formed up front, but only the one that fits from_ is read.
    const auto* wide = reinterpret_cast<const uint32_t*>(sourceRow) + x;
    const uint8_t* narrow = sourceRow + x;
    if (from_ == PixelFormat::Mono) {
        // Function statics, so the instruction set is queried on first use and not for every run
        // of pixels.
        static const auto toWide = monoToColourLoop<uint32_t>();
        static const auto toNarrow = monoToColourLoop<uint8_t>();
        if (to_ == PixelFormat::Rgb32)
            toWide(narrow, n, static_cast<uint32_t*>(out), zero_, one_);
        else
            toNarrow(narrow, n, static_cast<uint8_t*>(out), static_cast<uint8_t>(zero_), static_cast<uint8_t>(one_));
    } else if (to_ == PixelFormat::Mono) {
        static const auto fromWide = colourToMonoLoop<uint32_t>();
        static const auto fromNarrow = colourToMonoLoop<uint8_t>();
        if (from_ == PixelFormat::Rgb32)
            fromWide(wide, n, static_cast<uint8_t*>(out), background_);
        else
            fromNarrow(narrow, n, static_cast<uint8_t*>(out), static_cast<uint8_t>(background_));
    } else if (from_ == PixelFormat::Indexed8) {
        colours_.run(narrow, n, static_cast<uint32_t*>(out));
    } else {
        // Reads through palette_, which only betweenColours sets; the other factories leave it
        // null, but their formats are handled by the branches above.
        trueColourToPalette(wide, n, static_cast<uint8_t*>(out), *palette_);
    }
}

} // namespace gdi
