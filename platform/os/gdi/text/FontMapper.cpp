/*
 * Decides which face, style and size answer a LOGFONT, without opening a font file. A known name
 * settles the face; otherwise family, pitch, precision and height choose between a screen and a
 * scalable face. Then comes the nearest style, with flags for what must be made, and last the
 * size. The sign of the height counts throughout: negative asks for a character height, positive
 * for a cell.
 */
#include "platform/os/gdi/text/FontMapper.h"

#include <cstring>
#include <string_view>

namespace gdi {

namespace {

// How far below the height asked for a screen face's size may be for a font
// that names no face to take it rather than the scalable face.
constexpr int ScreenTolerance = 2;

// The name may fill its field without a terminator, hence the bounded length. The view points into
// font and must not outlive it.
std::string_view faceNameOf(const LOGFONT& font) { return {font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)}; }

int screenMeasure(const ScreenSize& size, int height) {
    return height < 0 ? size.characterHeight() : size.cellHeight();
}

// The largest size not larger than the height asks, -1 when all are larger.
int screenSizeNotLarger(const FaceEntry& face, int height) {
    const int want = height < 0 ? -height : height;
    int best = -1;
    // The last size that fits wins, so this relies on the table listing sizes from small to large.
    // With cells of 13, 16 and 20, a height of 18 gives index 1 and 12 gives -1.
    for (size_t i = 0; i < face.sizes.size(); ++i)
        if (screenMeasure(face.sizes[i], height) <= want)
            best = static_cast<int>(i);
    return best;
}

// A face already chosen must get some size, so when all are larger than asked the first one
// serves.
int screenSizeFor(const FaceEntry& face, int height) {
    if (height == 0)
        return face.defaultSize;
    const int index = screenSizeNotLarger(face, height);
    return index < 0 ? 0 : index;
}

// With cells of 16 and 20, a height of 18 is 2 above the nearest and still fits; 19 is 3 above and
// goes to the scalable face. Height 0 and OUT_RASTER_PRECIS accept any screen face.
bool screenFaceFits(const FaceEntry& face, int height, BYTE outPrecision) {
    if (height == 0 || outPrecision == OUT_RASTER_PRECIS)
        return true;
    const int index = screenSizeNotLarger(face, height);
    if (index < 0)
        return false;
    const int want = height < 0 ? -height : height;
    return want - screenMeasure(face.sizes[static_cast<size_t>(index)], height) <= ScreenTolerance;
}

const FaceEntry& faceFor(const LOGFONT& font) {
    const std::string_view name = faceNameOf(font);
    const BYTE precision = font.lfOutPrecision;
    const bool wantsScalable = precision == OUT_TT_PRECIS || precision == OUT_TT_ONLY_PRECIS;
    // A name found in the table outranks family and height. Only OUT_TT_ONLY_PRECIS overrules it,
    // replacing a screen face by the scalable one of its family.
    if (const FaceEntry* named = findFaceOrSubstitute(name)) {
        if (precision == OUT_TT_ONLY_PRECIS && named->isScreen())
            return *facesOfFamily(named->family()).scalable;
        return *named;
    }
    // Fixed pitch decides before the family bits do, so a fixed-pitch request marked FF_ROMAN
    // still gets FF_MODERN.
    int family = font.lfPitchAndFamily & 0xF0;
    if ((font.lfPitchAndFamily & 3) == FIXED_PITCH)
        family = FF_MODERN;
    if (family != FF_ROMAN && family != FF_SWISS && family != FF_MODERN) {
        // A request that gives no name, family, height or TrueType precision gets the default
        // face; otherwise the family is taken from the name.
        if (name.empty() && family == FF_DONTCARE && font.lfHeight == 0 && !wantsScalable)
            return defaultFace();
        family = familyOfName(name);
    }
    const FamilyFaces faces = facesOfFamily(family);
    if (!wantsScalable && screenFaceFits(*faces.screen, font.lfHeight, precision))
        return *faces.screen;
    return *faces.scalable;
}

// What drawing style s costs for the wanted one: a missing bold or italic is
// made from s, an unwanted one cannot be taken away.
int styleCost(int s, int wanted) {
    // For a wanted bold italic, regular costs 3, italic 2 and bold 1, so bold is taken and
    // slanted. An unwanted trait costs 4, more than the 3 for making both missing ones.
    int cost = 0;
    const bool hasBold = s & kBoldStyle, wantsBold = wanted & kBoldStyle;
    const bool hasItalic = s & kItalicStyle, wantsItalic = wanted & kItalicStyle;
    if (hasBold != wantsBold)
        cost += hasBold ? 4 : 2;
    if (hasItalic != wantsItalic)
        cost += hasItalic ? 4 : 1;
    return cost;
}

void chooseStyle(const FaceEntry& face, const LOGFONT& font, FontChoice& choice) {
    const bool bold = font.lfWeight >= FW_SEMIBOLD;
    const bool italic = font.lfItalic != 0;
    const int wanted = (bold ? kBoldStyle : 0) | (italic ? kItalicStyle : 0);
    int best = -1, bestCost = 0;
    for (int s = 0; s < kStyleCount; ++s) {
        if (!face.hasStyle(s))
            continue;
        const int cost = styleCost(s, wanted);
        // On equal cost the lower-numbered style stays: with only bold and italic there for a
        // regular request, both cost 4 and the first one met is kept.
        if (best < 0 || cost < bestCost) {
            best = s;
            bestCost = cost;
        }
    }
    choice.style = best < 0 ? 0 : best;
    choice.emboldened = bold && !(choice.style & kBoldStyle);
    choice.slanted = italic && !(choice.style & kItalicStyle);
}

// Limits the size on both sides of 0 and keeps the sign, so a cell height does not turn into a
// character height. Height 0 becomes the default character height.
int scalableHeight(int height) {
    if (height == 0)
        return -kScalableDefaultHeight;
    if (height > kScalableMaxHeight)
        return kScalableMaxHeight;
    if (height < -kScalableMaxHeight)
        return -kScalableMaxHeight;
    return height;
}

} // namespace

// The face comes first because style and size depend on it. Only one of sizeIndex and height is
// set, so different heights that land on the same screen size give the same choice.
FontChoice chooseFont(const LOGFONT& font) {
    FontChoice choice;
    choice.face = &faceFor(font);
    chooseStyle(*choice.face, font, choice);
    if (choice.face->isScreen())
        choice.sizeIndex = screenSizeFor(*choice.face, font.lfHeight);
    else
        choice.height = scalableHeight(font.lfHeight);
    return choice;
}

} // namespace gdi
