// One face at one size, ready to draw: its metrics in the platform's terms
// and a cache of its monochrome glyphs, one slot per code-page byte.
#pragma once

#include "platform/os/private.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace gdi {

struct Glyph {
    int width = 0; // pixels of the bitmap
    int rows = 0;
    int left = 0;              // from the pen position to the bitmap's first column
    int top = 0;               // from the baseline up to the bitmap's first row
    int advance = 0;           // pen movement
    std::vector<uint8_t> bits; // rows * width, 1 where ink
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
};

class FontFace {
public:
    // face is FreeType's, kept open by the face table; nullptr makes a face
    // without glyphs whose cells are blank, for when no font can be opened.
    // extraAscent and extraDescent widen the cell around the face's own, so
    // that a screen face matches the platform font it stands in for.
    FontFace(FT_FaceRec_* face, std::string name, int extraAscent, int extraDescent, int weight, bool italic,
             int family, int fallbackHeight);

    const std::string& name() const { return name_; }
    const FaceMetrics& metrics() const { return metrics_; }
    const Glyph& glyph(uint8_t ch);
    int advance(uint8_t ch) { return glyph(ch).advance; }

private:
    void loadGlyph(uint8_t ch, Glyph& out);

    FT_FaceRec_* face_;
    std::string name_;
    FaceMetrics metrics_;
    std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

} // namespace gdi
