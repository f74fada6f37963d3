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
    static constexpr bool isStatic(int index) { return index < FirstFree || index > LastFree; }
    // The system index of static colour i (0-19).
    static constexpr int staticIndex(int i) { return i < 10 ? i : Size - StaticCount + i; }

    // The nearest static colour: what a plain RGB colour maps to.
    uint8_t nearestStatic(RgbColor color) const;
    // The nearest of all entries in use (static and realised). Of equally
    // near entries the lowest index wins.
    uint8_t nearestInUse(RgbColor color) const;

    // Entry use by realised palettes. Foreground realisation first frees
    // every non-static entry; the answer of allocate is the new entry, or -1
    // when the palette is full. owner is the palette the entry is taken for.
    void releaseAll();
    int findExact(RgbColor color) const;
    int allocate(RgbColor color, HANDLE owner);
    bool inUse(int index) const { return used_[static_cast<size_t>(index)]; }
    HANDLE owner(int index) const { return owners_[static_cast<size_t>(index)]; }
    // Changes the colour of an entry in place (palette animation).
    void setEntry(int index, RgbColor color);

    using Colors = std::array<RgbColor, Size>;
    const Colors& colors() const { return entries_; }
    // The colours as they were before the latest change, for UpdateColors.
    void setPreviousColors(const Colors& colors) { previous_ = colors; }
    const RgbColor& previousEntry(int index) const { return previous_[static_cast<size_t>(index)]; }

    // Counts every change of an entry's colour or use, so that tables
    // computed from the palette know when they are stale.
    uint32_t version() const { return version_; }

    // Tells the host the current entries.
    void publish() const;

private:
    void rebuildInUse();

    Colors entries_{};
    Colors previous_{};
    std::array<bool, Size> used_{};
    std::array<HANDLE, Size> owners_{};
    // The entries in use in index order, as separate channels, so that the
    // nearest-colour search is a tight loop.
    int inUseCount_ = 0;
    std::array<uint8_t, Size> inUseIndex_{};
    std::array<int16_t, Size> inUseRed_{}, inUseGreen_{}, inUseBlue_{};
    uint32_t version_ = 0;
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
