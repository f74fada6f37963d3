// The 256-entry system palette of the 8-bit screen. The first and last ten
// entries are the static colours, laid out so that an index XOR 0xFF is the
// inverse colour; the 236 entries between them belong to realised logical
// palettes.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <array>
#include <cstdint>

namespace gdi {

struct RgbColor {
    uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

class SystemPalette {
public:
    static constexpr int Size = 256;
    static constexpr int StaticCount = 20;
    static constexpr int FirstFree = 10;
    static constexpr int LastFree = 245;

    SystemPalette();

    const RgbColor& entry(int index) const { return entries_[static_cast<size_t>(index)]; }
    bool isStatic(int index) const { return index < FirstFree || index > LastFree; }

    // The nearest static colour: what a plain RGB colour maps to.
    uint8_t nearestStatic(RgbColor color) const;
    // The nearest of all entries in use (static and realised).
    uint8_t nearestInUse(RgbColor color) const;

    // Entry use by realised palettes. Foreground realisation first frees
    // every non-static entry; the answer of allocate is the new entry, or -1
    // when the palette is full.
    void releaseAll();
    int findExact(RgbColor color) const;
    int allocate(RgbColor color);
    bool inUse(int index) const { return used_[static_cast<size_t>(index)]; }

    // Tells the host the current entries.
    void publish() const;

private:
    std::array<RgbColor, Size> entries_{};
    std::array<bool, Size> used_{};
};

// The twenty static colours, in palette order (indices 0-9, then 246-255).
extern const RgbColor staticColors[SystemPalette::StaticCount];

inline RgbColor rgbOf(COLORREF color) {
    return {static_cast<uint8_t>(color & 0xFF), static_cast<uint8_t>((color >> 8) & 0xFF),
            static_cast<uint8_t>((color >> 16) & 0xFF)};
}
inline COLORREF colorRefOf(RgbColor c) { return RGB(c.red, c.green, c.blue); }
inline uint32_t rgb32Of(RgbColor c) {
    return (static_cast<uint32_t>(c.red) << 16) | (static_cast<uint32_t>(c.green) << 8) | c.blue;
}
inline RgbColor rgbOfRgb32(uint32_t pixel) {
    return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)};
}
// Squared distance in RGB space, for nearest-colour matching.
inline int colorDistance(RgbColor a, RgbColor b) {
    int dr = a.red - b.red, dg = a.green - b.green, db = a.blue - b.blue;
    return dr * dr + dg * dg + db * db;
}

} // namespace gdi
