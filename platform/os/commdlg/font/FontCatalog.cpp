/*
 * Collects a device's font faces in two passes of EnumFontFamilies. The first, through onFamily,
 * adds each face that passes the flags; the second, through onFontOfFace, runs once for each kept
 * face and records its styles and bitmap sizes. Both callbacks share one Enumeration passed
 * through LPARAM. Sizes are then sorted and cut to the limits, which may leave a face with none.
 */
#include "platform/os/commdlg/font/FontCatalog.h"

#include "platform/os/api/fontdialog.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <strings.h>

namespace commdlg {

namespace {

struct Enumeration {
    DWORD flags;
    int pixelsPerInch;
    std::vector<FontFaceChoice>* faces;
    FontFaceChoice* face = nullptr; // while its own fonts are enumerated
};

bool wanted(const ENUMLOGFONT& font, INT type, DWORD flags) {
    const LOGFONT& lf = font.elfLogFont;
    // The low two bits hold the pitch; the rest is the family.
    if ((flags & CF_FIXEDPITCHONLY) && (lf.lfPitchAndFamily & 3) != FIXED_PITCH)
        return false;
    if ((flags & (CF_SCALABLEONLY | CF_TTONLY)) && !(type & TRUETYPE_FONTTYPE))
        return false;
    if ((flags & CF_ANSIONLY) && lf.lfCharSet != ANSI_CHARSET)
        return false;
    return true;
}

INT onFamily(const ENUMLOGFONT* font, const NEWTEXTMETRIC*, INT type, LPARAM data) {
    auto* e = user::pointerFromParam<Enumeration>(data);
    // Returning 1 keeps the enumeration going; a 0 would end it and lose the remaining faces.
    if (!e || !wanted(*font, type, e->flags))
        return 1;
    const LOGFONT& lf = font->elfLogFont;
    FontFaceChoice face;
    face.name = lf.lfFaceName;
    face.fontType = type & (RASTER_FONTTYPE | TRUETYPE_FONTTYPE);
    face.charSet = lf.lfCharSet;
    face.outPrecision = lf.lfOutPrecision;
    face.clipPrecision = lf.lfClipPrecision;
    face.quality = lf.lfQuality;
    face.pitchAndFamily = lf.lfPitchAndFamily;
    e->faces->push_back(std::move(face));
    return 1;
}

INT onFontOfFace(const ENUMLOGFONT* font, const NEWTEXTMETRIC* metrics, INT type, LPARAM data) {
    auto* e = user::pointerFromParam<Enumeration>(data);
    if (!e || !e->face)
        return 1;
    FontFaceChoice& face = *e->face;
    face.hasStyle[fontStyleOf(font->elfLogFont)] = true;
    // Internal leading is taken off to get the character height, the measure a point size refers
    // to. Regular and bold fonts of one size give the same points, hence the duplicate check.
    if (!(type & TRUETYPE_FONTTYPE)) {
        const int points = pixelsToPoints(metrics->tmHeight - metrics->tmInternalLeading, e->pixelsPerInch);
        if (std::find(face.sizes.begin(), face.sizes.end(), points) == face.sizes.end())
            face.sizes.push_back(points);
    }
    return 1;
}

} // namespace

// Semibold and heavier count as bold, so weight 600 with italic gives 3.
int fontStyleOf(const LOGFONT& font) { return (font.lfWeight >= FW_SEMIBOLD ? 1 : 0) | (font.lfItalic ? 2 : 0); }

// At 96 pixels per inch 13 pixels are 9.75 points, rounded to 10; 10 points come back as 13
// pixels.
int pixelsToPoints(int pixels, int pixelsPerInch) { return MulDiv(pixels, 72, pixelsPerInch); }
int pointsToPixels(int points, int pixelsPerInch) { return MulDiv(points, pixelsPerInch, 72); }

FontCatalog::FontCatalog(HDC dc, DWORD flags, int minPoints, int maxPoints) {
    Enumeration e{flags, GetDeviceCaps(dc, LOGPIXELSY), &faces_};
    if (e.pixelsPerInch <= 0)
        e.pixelsPerInch = 96;
    EnumFontFamilies(dc, nullptr, onFamily, user::paramFromPointer(&e));
    // faces_ must not grow during this loop, because e.face points into it.
    for (FontFaceChoice& face : faces_) {
        e.face = &face;
        EnumFontFamilies(dc, face.name.c_str(), onFontOfFace, user::paramFromPointer(&e));
        if (face.scalable())
            face.sizes.assign(gdi::scalablePointSizes().begin(), gdi::scalablePointSizes().end());
        std::sort(face.sizes.begin(), face.sizes.end());
        std::erase_if(face.sizes, [&](int points) { return points < minPoints || points > maxPoints; });
    }
    e.face = nullptr;
}

const FontFaceChoice* FontCatalog::find(const std::string& name) const {
    for (const FontFaceChoice& face : faces_)
        if (strcasecmp(face.name.c_str(), name.c_str()) == 0)
            return &face;
    return nullptr;
}

} // namespace commdlg
