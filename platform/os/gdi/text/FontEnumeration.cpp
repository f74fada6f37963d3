// EnumFonts and EnumFontFamilies: the fonts of the face table, each as the
// LOGFONT that makes it and the metrics it then has.
#include "platform/host/text/CodePage1252.h"
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/text/FaceTable.h"
#include "platform/os/gdi/text/FontFace.h"

#include <cstring>
#include <string>
#include <string_view>

using namespace gdi;

namespace {

// Holds one font by value while the callback looks at it. Both entry points pass pointers into it,
// and it is a temporary of enumerate's loop, so those pointers end with the callback's return.
struct FontReport {
    ENUMLOGFONT font{};
    NEWTEXTMETRIC metrics{};
    INT type = 0;
};

// Cuts a name that is too long and always ends it: a 40-character name in a 32-byte field keeps 31
// characters. size must be at least 1, since size - 1 would wrap at 0. Bytes after the terminator
// are left as they were, zero here because FontReport starts zeroed.
void copyName(char* to, size_t size, const std::string& name) {
    const size_t n = std::min(name.size(), size - 1);
    std::memcpy(to, name.data(), n);
    to[n] = '\0';
}

// Takes the pixel fields from textMetrics and the ntm fields from the face's own metrics, so both
// describe the same made face.
NEWTEXTMETRIC newTextMetrics(const FontFace& face, int style) {
    const TEXTMETRIC tm = face.textMetrics();
    const FaceMetrics& m = face.metrics();
    NEWTEXTMETRIC n{};
    n.tmHeight = tm.tmHeight;
    n.tmAscent = tm.tmAscent;
    n.tmDescent = tm.tmDescent;
    n.tmInternalLeading = tm.tmInternalLeading;
    n.tmExternalLeading = tm.tmExternalLeading;
    n.tmAveCharWidth = tm.tmAveCharWidth;
    n.tmMaxCharWidth = tm.tmMaxCharWidth;
    n.tmWeight = tm.tmWeight;
    n.tmItalic = tm.tmItalic;
    n.tmUnderlined = tm.tmUnderlined;
    n.tmStruckOut = tm.tmStruckOut;
    n.tmFirstChar = tm.tmFirstChar;
    n.tmLastChar = tm.tmLastChar;
    n.tmDefaultChar = tm.tmDefaultChar;
    n.tmBreakChar = tm.tmBreakChar;
    n.tmPitchAndFamily = tm.tmPitchAndFamily;
    n.tmCharSet = tm.tmCharSet;
    n.tmOverhang = tm.tmOverhang;
    n.tmDigitizedAspectX = tm.tmDigitizedAspectX;
    n.tmDigitizedAspectY = tm.tmDigitizedAspectY;
    // The regular flag stands alone; bold and italic combine, so a bold italic style carries both
    // bits and not NTM_REGULAR.
    n.ntmFlags = style == 0 ? NTM_REGULAR
                            : (static_cast<DWORD>((style & kBoldStyle) ? NTM_BOLD : 0) |
                               static_cast<DWORD>((style & kItalicStyle) ? NTM_ITALIC : 0));
    n.ntmSizeEM = static_cast<UINT>(m.unitsPerEm);
    n.ntmCellHeight = static_cast<UINT>(m.cellUnits);
    n.ntmAvgWidth = static_cast<UINT>(m.averageWidthUnits);
    return n;
}

// One font of the face: a screen face's size in that style, a scalable
// face's style at its default size.
FontReport describe(const FaceEntry& face, int style, int sizeIndex) {
    FontReport r;
    LOGFONT& lf = r.font.elfLogFont;
    // The sign chooses the measure: a positive height names the cell, a negative one the character
    // height. The screen size is given by its cell because the mapper compares positive heights
    // with cellHeight().
    lf.lfHeight = static_cast<INT>(face.isScreen() ? face.sizes[static_cast<size_t>(sizeIndex)].cellHeight()
                                                   : -kScalableDefaultHeight);
    // FW_BOLD is above the mapper's semibold threshold, so a style the face has costs nothing
    // there and the LOGFONT leads back to it.
    lf.lfWeight = (style & kBoldStyle) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style & kItalicStyle) ? 1 : 0;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = face.isScreen() ? OUT_STRING_PRECIS : OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = face.isScreen() ? DRAFT_QUALITY : PROOF_QUALITY;
    lf.lfPitchAndFamily = face.pitchAndFamily;
    copyName(lf.lfFaceName, sizeof lf.lfFaceName, face.name);
    // The font is really made here, as its width is known only after measuring. The fields above
    // must be filled first because they decide which face comes back; lfWidth is still 0 during
    // the call and is set from the result.
    FontFace& made = resolveFace(lf);
    lf.lfWidth = static_cast<INT>(made.metrics().aveCharWidth);
    r.metrics = newTextMetrics(made, style);
    copyName(r.font.elfStyle, sizeof r.font.elfStyle, styleName(style));
    copyName(r.font.elfFullName, sizeof r.font.elfFullName,
             style == 0 ? std::string(face.name) : std::string(face.name) + " " + styleName(style));
    r.type = face.isScreen() ? RASTER_FONTTYPE : TRUETYPE_FONTTYPE;
    return r;
}

// The lowest-numbered style the face has, used when a face is reported just once. A face without
// styles answers 0 as well, so the result alone does not prove the style exists.
int firstStyle(const FaceEntry& face) {
    for (int s = 0; s < kStyleCount; ++s)
        if (face.hasStyle(s))
            return s;
    return 0;
}

// Reports each font to the callback until it answers 0; the answer is the
// callback's last (1 when no font was reported).
template <class Report> INT enumerate(HDC dc, LPCSTR name, Report report) {
    // An unknown device context gives 0 before any report, the same answer as a callback that
    // stopped the listing.
    if (!dcOf(dc))
        return 0;
    // A null name and an empty one both become an empty view, which asks for the list of faces.
    // The length is capped so that a name without a terminator is not read past LF_FACESIZE bytes.
    const std::string_view wanted = name ? std::string_view(name, strnlen(name, LF_FACESIZE)) : std::string_view();
    INT last = 1;
    for (const FaceEntry& face : faceTable()) {
        // Without a name each face is reported once, at its default size and first style. describe
        // ignores the size index for a scalable face.
        if (wanted.empty()) {
            if ((last = report(describe(face, firstStyle(face), face.defaultSize))) == 0)
                return 0;
            continue;
        }
        if (!host::cp1252::equalsNoCase(face.name, wanted))
            continue;
        // A scalable face has no list of sizes, so it gets one pass. A screen face with three
        // sizes and two styles gives six reports, all styles of one size before the next size.
        const int sizes = face.isScreen() ? static_cast<int>(face.sizes.size()) : 1;
        for (int size = 0; size < sizes; ++size)
            for (int style = 0; style < kStyleCount; ++style)
                if (face.hasStyle(style) && (last = report(describe(face, style, size))) == 0)
                    return 0;
    }
    return last;
}

// Undoes the field copy of newTextMetrics for the older callback; the ntm fields have no place in
// TEXTMETRIC and are dropped.
TEXTMETRIC textMetricsOf(const NEWTEXTMETRIC& n) {
    TEXTMETRIC tm{};
    tm.tmHeight = n.tmHeight;
    tm.tmAscent = n.tmAscent;
    tm.tmDescent = n.tmDescent;
    tm.tmInternalLeading = n.tmInternalLeading;
    tm.tmExternalLeading = n.tmExternalLeading;
    tm.tmAveCharWidth = n.tmAveCharWidth;
    tm.tmMaxCharWidth = n.tmMaxCharWidth;
    tm.tmWeight = n.tmWeight;
    tm.tmItalic = n.tmItalic;
    tm.tmUnderlined = n.tmUnderlined;
    tm.tmStruckOut = n.tmStruckOut;
    tm.tmFirstChar = n.tmFirstChar;
    tm.tmLastChar = n.tmLastChar;
    tm.tmDefaultChar = n.tmDefaultChar;
    tm.tmBreakChar = n.tmBreakChar;
    tm.tmPitchAndFamily = n.tmPitchAndFamily;
    tm.tmCharSet = n.tmCharSet;
    tm.tmOverhang = n.tmOverhang;
    tm.tmDigitizedAspectX = n.tmDigitizedAspectX;
    tm.tmDigitizedAspectY = n.tmDigitizedAspectY;
    return tm;
}

} // namespace

// The TEXTMETRIC is a local of the lambda, so a callback that wants to keep it or the LOGFONT must
// copy them.
INT EnumFonts(HDC dc, LPCSTR faceName, OLDFONTENUMPROC callback, LPARAM data) {
    if (!callback)
        return 0;
    return enumerate(dc, faceName, [&](const FontReport& r) {
        const TEXTMETRIC tm = textMetricsOf(r.metrics);
        return callback(&r.font.elfLogFont, &tm, r.type, data);
    });
}

// Runs the same listing as EnumFonts, but hands over the whole ENUMLOGFONT, with style and full
// name, and the NEWTEXTMETRIC unconverted.
INT EnumFontFamilies(HDC dc, LPCSTR family, FONTENUMPROC callback, LPARAM data) {
    if (!callback)
        return 0;
    return enumerate(dc, family, [&](const FontReport& r) { return callback(&r.font, &r.metrics, r.type, data); });
}
