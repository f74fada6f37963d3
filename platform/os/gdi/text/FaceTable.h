// The faces the system offers, under the names the platform's programs ask
// for, and the fonts on this machine that stand in for them.
//
// The screen faces are the Adobe screen bitmaps of xfonts-100dpi and
// xfonts-75dpi, opened by path, because their hand-tuned pixels look like the
// platform's screen fonts; fontconfig would hide them. Each of their sizes is
// one file per style, and its cell covers every glyph of every style, accented
// capitals included, so that all styles of a size share one height:
//
//   System           75dpi/helvB12          10 pt, cell 16 (bold only)
//   MS Sans Serif    100dpi/helv{R,B,O,BO}  8 10 12 14 18 24 pt, the dialogs' face
//   MS Serif         100dpi/tim{R,B,I,BI}   8 10 12 14 18 24 pt
//   Courier          100dpi/cour{R,B,O,BO}  8 10 12 14 18 24 pt
//
// The scalable faces come through fontconfig, Liberation first, whose
// metrics match the faces they stand in for: Arial (Liberation Sans),
// Courier New (Liberation Mono), Times New Roman (Liberation Serif).
// A point is 96/72 pixels, the screen's logical inch.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/internal.h"

#include <array>
#include <span>
#include <string_view>

namespace gdi {

class FontFace;

// A style is an index: bit 0 bold, bit 1 italic.
constexpr int kBoldStyle = 1;
constexpr int kItalicStyle = 2;
constexpr int kStyleCount = 4;

// The screen's logical inch (GetDeviceCaps LOGPIXELSY), by which points
// become pixels.
constexpr int kScreenPixelsPerInch = 96;

// The character height of a size in points, rounded as MulDiv rounds.
constexpr int pointsToPixels(int points) { return (points * kScreenPixelsPerInch + 36) / 72; }

enum class FaceKind : uint8_t { Screen, Scalable };

struct ScreenSize {
    const char* file; // the size in the file names: "08"
    int points;
    int ascent, descent; // the cell
    int characterHeight() const { return pointsToPixels(points); }
    int cellHeight() const { return ascent + descent; }
};

struct FaceEntry {
    const char* name;
    FaceKind kind;
    BYTE pitchAndFamily; // as LOGFONT has it: FIXED_PITCH or VARIABLE_PITCH | FF_*
    // Screen faces: the folder below the X11 fonts, the file names' stem of
    // each style (nullptr where the face lacks it), the sizes from the
    // smallest, and the one a height of 0 gets.
    const char* folder;
    std::array<const char*, kStyleCount> styleFiles;
    std::span<const ScreenSize> sizes;
    int defaultSize;
    // Scalable faces: the families fontconfig is asked for, in order.
    std::array<const char*, 3> families;

    bool isScreen() const { return kind == FaceKind::Screen; }
    bool hasStyle(int style) const { return !isScreen() || styleFiles[static_cast<size_t>(style)] != nullptr; }
    bool fixedPitch() const { return (pitchAndFamily & 3) == FIXED_PITCH; }
    int family() const { return pitchAndFamily & 0xF0; }
};

// Every face, in the order the enumerations give them.
std::span<const FaceEntry> faceTable();
// The face of that name, in any case; nullptr when there is none.
const FaceEntry* findFace(std::string_view name);
// A face or one of the names the platform substitutes ("Helv" is
// "MS Sans Serif"); nullptr for any other name.
const FaceEntry* findFaceOrSubstitute(std::string_view name);
// The face for a font that asks for no face by name, or a name the table
// lacks: the screen face of the family and the scalable one.
struct FamilyFaces {
    const FaceEntry* screen;
    const FaceEntry* scalable;
};
FamilyFaces facesOfFamily(int family);
// The family an unknown face name suggests by its words ("Lucida Console"
// is fixed, "Bookman Old Style" is not), FF_DONTCARE when none does.
int familyOfName(std::string_view name);
// The face of a font that asks for nothing: the system font.
const FaceEntry& defaultFace();

// A scalable face's size for a height of 0 (pixels of character height).
constexpr int kScalableDefaultHeight = pointsToPixels(12);
// Scalable faces are made no larger than this, in pixels.
constexpr int kScalableMaxHeight = 1024;

// styleName, the name of a style, is declared in gdi/internal.h.

// The font a logical font stands for, never failing: without any usable font
// file the answer is a face with blank glyphs and the metrics it would have.
// Heights are in pixels.
FontFace& resolveFace(const LOGFONT& font);

} // namespace gdi
