// One face at one size, ready to draw: its metrics in the platform's terms
// and a cache of its monochrome glyphs, one slot per code-page byte.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_SizeRec_;
struct FT_GlyphSlotRec_;

namespace gdi {

struct Glyph {
    int width = 0; // pixels of the bitmap
    int rows = 0;
    int left = 0;    // from the pen position to the bitmap's first column
    int top = 0;     // from the baseline up to the bitmap's first row
    int advance = 0; // pen movement
    // The ink as bit masks: inkWords 64-bit words per row, bit x % 64 of
    // word x / 64 set where column x has ink.
    int inkWords = 0;
    std::vector<uint64_t> ink;

    bool inkAt(int x, int y) const { return (ink[static_cast<size_t>(y * inkWords + x / 64)] >> (x % 64)) & 1; }
};

struct FaceMetrics {
    int height = 0; // ascent + descent: the cell
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int weight = 400;
    bool italic = false;
    bool fixedPitch = false;
    int family = 0; // FF_* of tmPitchAndFamily
    bool scalable = false;
    // How far the ink of a slanted face reaches past its advances.
    int overhang = 0;
    // The outline's measures in its design units; a screen face's in pixels.
    int unitsPerEm = 0;
    int cellUnits = 0;
    int averageWidthUnits = 0;
};

// What the face table knows of a face at a size.
struct FaceDescription {
    std::string name;
    bool scalable = false;
    BYTE pitchAndFamily = 0; // as LOGFONT has it
    int weight = FW_NORMAL;
    bool italic = false;
    bool emboldened = false; // thicken each glyph by a column
    bool slanted = false;    // lean each glyph a column every few rows
    // Screen faces: the cell and the character height.
    int ascent = 0;
    int descent = 0;
    int characterHeight = 0;
    // Scalable faces: pixels, > 0 the cell, < 0 the character height.
    int height = 0;
};

class FontFace {
public:
    // face is FreeType's, kept open by the font library and shared by the
    // faces made from one file, each at its own size; nullptr makes a face
    // without glyphs whose cells are blank, for when no font can be opened.
    FontFace(FT_FaceRec_* face, FaceDescription description);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return description_.name; }
    const FaceMetrics& metrics() const { return metrics_; }
    // Loaded on first use; then a look at the cache, inline, as text draws
    // each character through it.
    const Glyph& glyph(uint8_t ch) {
        const auto& slot = glyphs_[ch];
        return slot ? *slot : loadedGlyph(ch);
    }
    int advance(uint8_t ch) { return glyph(ch).advance; }
    // GetTextMetrics' answer in pixels, neither underlined nor struck out.
    TEXTMETRIC textMetrics() const;

private:
    bool activate();
    void measureScreenFace();
    void measureScalableFace();
    void measureWithoutFile();
    unsigned glyphIndex(uint8_t ch) const;
    // The widest advance of the code page, and how far its glyphs reach
    // above and below the baseline.
    struct CodePageExtent {
        int widest = 0;
        int top = 0;
        int bottom = 0;
    };
    CodePageExtent measureCodePage();
    int advanceOf(const FT_GlyphSlotRec_* slot) const;
    const Glyph& loadedGlyph(uint8_t ch);
    void loadGlyph(uint8_t ch, Glyph& out);

    FT_FaceRec_* face_;
    FT_SizeRec_* size_ = nullptr;
    FaceDescription description_;
    FaceMetrics metrics_;
    std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

} // namespace gdi
