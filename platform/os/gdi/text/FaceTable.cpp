/*
 * Holds the constant table of faces and turns a requested name or family into entries of it. A
 * name is tried against the table first and then against the substitutes; for other names, the
 * words in them can suggest a family, which yields one screen face and one scalable face. Font
 * keeps what resolveFace returns in two slots, one for unscaled drawing and one for the latest
 * device size under a scaled transform.
 */
#include "platform/os/gdi/text/FaceTable.h"

#include "platform/host/text/CodePage1252.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/gdi/objects/Font.h"
#include "platform/os/gdi/text/FontLibrary.h"
#include "platform/os/gdi/text/FontMapper.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace gdi {

namespace {

// The file's 12 points at 75 dpi are 12.5 pixels, close to the 13 that 10 points make at 96 pixels
// per inch, which is why the two sizes differ.
constexpr ScreenSize SystemSizes[] = {{"12", 10, 13, 3}};

// The cell is taller than the character height: 8 points give (8 * 96 + 36) / 72 = 11 pixels, in a
// cell of 11 + 2 = 13.
constexpr ScreenSize SansSerifSizes[] = {
    {"08", 8, 11, 2}, {"10", 10, 14, 3}, {"12", 12, 16, 4}, {"14", 14, 18, 5}, {"18", 18, 24, 5}, {"24", 24, 31, 7},
};

constexpr ScreenSize SerifSizes[] = {
    {"08", 8, 10, 3}, {"10", 10, 14, 4}, {"12", 12, 16, 4}, {"14", 14, 18, 5}, {"18", 18, 23, 6}, {"24", 24, 30, 7},
};

constexpr ScreenSize CourierSizes[] = {
    {"08", 8, 9, 2}, {"10", 10, 12, 4}, {"12", 12, 14, 4}, {"14", 14, 15, 5}, {"18", 18, 21, 5}, {"24", 24, 26, 7},
};

constexpr BYTE Swiss = VARIABLE_PITCH | FF_SWISS;
constexpr BYTE Roman = VARIABLE_PITCH | FF_ROMAN;
constexpr BYTE Modern = FIXED_PITCH | FF_MODERN;

// System must stay first, because defaultFace returns entry 0. The number after the sizes is an
// index into them, not a point size: Courier's 1 selects 10 points.
const FaceEntry Faces[] = {
    {"System", FaceKind::Screen, Swiss, "75dpi", {nullptr, "helvB", nullptr, nullptr}, SystemSizes, 0, {}},
    {"MS Sans Serif", FaceKind::Screen, Swiss, "100dpi", {"helvR", "helvB", "helvO", "helvBO"}, SansSerifSizes, 0, {}},
    {"MS Serif", FaceKind::Screen, Roman, "100dpi", {"timR", "timB", "timI", "timBI"}, SerifSizes, 0, {}},
    {"Courier", FaceKind::Screen, Modern, "100dpi", {"courR", "courB", "courO", "courBO"}, CourierSizes, 1, {}},
    {"Arial", FaceKind::Scalable, Swiss, nullptr, {}, {}, 0, {"Liberation Sans", "Arimo", "sans-serif"}},
    {"Courier New", FaceKind::Scalable, Modern, nullptr, {}, {}, 0, {"Liberation Mono", "Cousine", "monospace"}},
    {"Times New Roman", FaceKind::Scalable, Roman, nullptr, {}, {}, 0, {"Liberation Serif", "Tinos", "serif"}},
};

// The names the platform substitutes for faces it renamed or replaced.
struct Substitute {
    const char* name;
    const char* face;
};
// Each face here must be a name in Faces, since findFaceOrSubstitute looks it up there and would
// otherwise return nullptr.
constexpr Substitute Substitutes[] = {
    {"Helv", "MS Sans Serif"},
    {"Tms Rmn", "MS Serif"},
    {"Helvetica", "Arial"},
    {"Times", "Times New Roman"},
};

struct Family {
    int family;
    const char* screen;
    const char* scalable;
};
constexpr Family Families[] = {
    {FF_SWISS, "MS Sans Serif", "Arial"},
    {FF_ROMAN, "MS Serif", "Times New Roman"},
    {FF_MODERN, "Courier", "Courier New"},
};

// Words of face names that tell their family, looked for in lower case.
struct FamilyWord {
    const char* word;
    int family;
};
// A word matches anywhere in the name and the earliest row wins, so the order decides mixed names:
// "Sans Typewriter" is FF_MODERN because "typewriter" precedes "sans".
constexpr FamilyWord FamilyWords[] = {
    {"courier", FF_MODERN}, {"mono", FF_MODERN},       {"fixed", FF_MODERN}, {"terminal", FF_MODERN},
    {"console", FF_MODERN}, {"typewriter", FF_MODERN}, {"sans", FF_SWISS},   {"gothic", FF_SWISS},
    {"times", FF_ROMAN},    {"roman", FF_ROMAN},       {"tms", FF_ROMAN},    {"serif", FF_ROMAN},
    {"bookman", FF_ROMAN},  {"garamond", FF_ROMAN},
};

constexpr int ScalablePointSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

constexpr const char* StyleNames[kStyleCount] = {"Regular", "Bold", "Italic", "Bold Italic"};

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(host::cp1252::toLower(static_cast<uint8_t>(c)));
    return out;
}

} // namespace

std::span<const FaceEntry> faceTable() { return Faces; }

const FaceEntry* findFace(std::string_view name) {
    for (const FaceEntry& face : Faces)
        if (host::cp1252::equalsNoCase(face.name, name))
            return &face;
    return nullptr;
}

const FaceEntry* findFaceOrSubstitute(std::string_view name) {
    // The table comes first, so a substitute can never hide a real face. "Helv" is not in the
    // table and continues to the substitutes, which lead to "MS Sans Serif".
    if (const FaceEntry* face = findFace(name))
        return face;
    for (const Substitute& s : Substitutes)
        if (host::cp1252::equalsNoCase(s.name, name))
            return findFace(s.face);
    return nullptr;
}

FamilyFaces facesOfFamily(int family) {
    for (const Family& f : Families)
        if (f.family == family)
            return {findFace(f.screen), findFace(f.scalable)};
    // Any family without a row of its own, FF_DONTCARE included, gets the Swiss pair from the
    // first row.
    return {findFace(Families[0].screen), findFace(Families[0].scalable)};
}

int familyOfName(std::string_view name) {
    // "sans" comes before "serif", so "Sans Serif" names stay Swiss.
    const std::string lower = lowerCase(name);
    for (const FamilyWord& w : FamilyWords)
        if (lower.find(w.word) != std::string::npos)
            return w.family;
    return FF_DONTCARE;
}

const FaceEntry& defaultFace() { return Faces[0]; }

std::span<const int> scalablePointSizes() { return ScalablePointSizes; }

// The mask keeps the index in range and works because kStyleCount is a power of two: style 5
// becomes 1, "Bold".
const char* styleName(int style) { return StyleNames[style & (kStyleCount - 1)]; }

FontFace& resolveFace(const LOGFONT& font) { return realizeFont(chooseFont(font)); }

FontFace& Font::face() {
    // Resolved on first use; while face_ is set, later changes to logical have no effect here.
    if (!face_)
        face_ = &resolveFace(logical);
    return *face_;
}

FontFace& Font::faceFor(const CoordinateTransform& transform) {
    if (!transform.isScaled())
        return face();
    // A size keeps its sign (cell or character height); the pixels are the
    // logical size's length on the device.
    auto onDevice = [](const CoordinateTransform::Axis& axis, int32_t size) {
        // Subtracting the mapped zero removes the origin's offset, and abs drops any mirroring.
        // With a scale of 2 and an offset of 100, size -12 maps to 76 and zero to 100, so the
        // length is 24 and the result -24.
        int32_t length = std::abs(axis.toDevice(size) - axis.toDevice(0));
        // A tiny size must not round to 0, because a height of 0 asks for the default size
        // instead.
        if (size != 0 && length == 0)
            length = 1;
        return std::clamp(size < 0 ? -length : length, -0x7FFF, 0x7FFF);
    };
    int32_t height = onDevice(transform.vertical(), logical.lfHeight);
    int32_t width = onDevice(transform.horizontal(), logical.lfWidth);
    // Only one scaled size is remembered, so alternating between two scales resolves the face
    // again at each switch.
    if (!scaledFace_ || height != scaledHeight_ || width != scaledWidth_) {
        // The device size goes into a copy, since logical must keep its logical units for the next
        // transform.
        LOGFONT device = logical;
        device.lfHeight = static_cast<INT>(height);
        device.lfWidth = static_cast<INT>(width);
        scaledFace_ = &resolveFace(device);
        scaledHeight_ = height;
        scaledWidth_ = width;
    }
    return *scaledFace_;
}

} // namespace gdi
