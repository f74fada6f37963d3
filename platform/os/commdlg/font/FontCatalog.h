// What the font dialog offers: the faces a device enumerates, each with its
// styles and the sizes it has, filtered by the caller's CF_ flags.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"

#include <string>
#include <vector>

namespace commdlg {

// A style is an index: bit 0 bold, bit 1 italic, named by gdi::styleName.
constexpr int kFontStyleCount = 4;
int fontStyleOf(const LOGFONT& font);

struct FontFaceChoice {
    std::string name;
    INT fontType = 0; // RASTER_FONTTYPE or TRUETYPE_FONTTYPE
    BYTE charSet = ANSI_CHARSET;
    BYTE outPrecision = 0, clipPrecision = 0, quality = 0, pitchAndFamily = 0;
    bool hasStyle[kFontStyleCount] = {}; // styles the face has of its own
    std::vector<int> sizes;              // points, from the smallest; a scalable face has the usual steps

    bool scalable() const { return fontType & TRUETYPE_FONTTYPE; }
    // Styles a made face can show: its own, or all of them where the system
    // makes the missing ones.
    bool offersStyle(int style, bool simulations) const { return simulations || hasStyle[style]; }
};

class FontCatalog {
public:
    // The faces of the device, as CF_ flags allow, sizes within
    // [minPoints, maxPoints].
    FontCatalog(HDC dc, DWORD flags, int minPoints, int maxPoints);

    const std::vector<FontFaceChoice>& faces() const { return faces_; }
    // The face of that name in any case, or nullptr.
    const FontFaceChoice* find(const std::string& name) const;

private:
    std::vector<FontFaceChoice> faces_;
};

// Points of a font's character height in pixels, and back, at the screen's
// logical inch; rounded as MulDiv rounds.
int pixelsToPoints(int pixels, int pixelsPerInch);
int pointsToPixels(int points, int pixelsPerInch);

} // namespace commdlg
