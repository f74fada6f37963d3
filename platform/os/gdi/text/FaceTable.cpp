#include "platform/os/gdi/text/FaceTable.h"

#include "platform/os/gdi/objects/Font.h"
#include "platform/os/gdi/text/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gdi {

namespace {

const char* const BitmapFontDirectory = "/usr/share/fonts/X11/";

struct BitmapFace {
    const char* file; // below BitmapFontDirectory, without "-ISO8859-1.pcf.gz"
    int emPixels;
    int cellHeight; // with the widening below
    int extraAscent;
};

// The sizes of the dialog face, for each of its four styles.
const BitmapFace DialogSizes[] = {
    {"08", 11, 13, 1}, {"10", 14, 16, 0}, {"12", 17, 18, 0}, {"14", 20, 20, 0}, {"18", 25, 27, 0}, {"24", 34, 35, 0},
};

const BitmapFace SystemFace = {"75dpi/helvB12", 12, 16, 2};

constexpr int FixedFamily = FF_MODERN;

enum class Scalable { Sans, Serif, Mono };

// The font files and faces the process has opened. They are a cache of
// what is on the disk and hold no handles, so they outlive a start and stop
// of the graphics layer (the fonts that use them go with its state); the
// process frees them as it ends.
struct Library {
    FT_Library freetype = nullptr;
    bool freetypeFailed = false;
    std::map<std::string, std::vector<uint8_t>> files; // inflated bitmap fonts
    std::map<std::string, std::string> fontconfigFiles;
    bool fontconfigStarted = false;
    std::map<std::string, std::unique_ptr<FontFace>> faces;
    std::vector<FT_Face> openFaces;

    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        faces.clear();
        for (FT_Face face : openFaces)
            FT_Done_Face(face);
        if (freetype)
            FT_Done_FreeType(freetype);
        if (fontconfigStarted)
            FcFini();
    }
};

Library& library() {
    static Library lib;
    return lib;
}

std::string lowerCase(const char* text) {
    std::string out;
    for (; text && *text; ++text)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(*text)));
    return out;
}

bool containsWord(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

FT_Library freetype() {
    Library& lib = library();
    if (!lib.freetype && !lib.freetypeFailed && FT_Init_FreeType(&lib.freetype) != 0) {
        lib.freetype = nullptr;
        lib.freetypeFailed = true;
    }
    return lib.freetype;
}

// The whole file, inflated when it is gzipped. Fonts are small; anything
// beyond the limit is refused rather than read.
bool readFontFile(const std::string& path, std::vector<uint8_t>& out) {
    constexpr size_t Limit = 32u << 20;
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file)
        return false;
    out.clear();
    uint8_t buffer[16384];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) {
        if (out.size() + static_cast<size_t>(n) > Limit) {
            gzclose(file);
            return false;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    bool ok = n == 0;
    gzclose(file);
    return ok && !out.empty();
}

FT_Face openBitmapFace(const std::string& path) {
    FT_Library ft = freetype();
    if (!ft)
        return nullptr;
    Library& lib = library();
    auto it = lib.files.find(path);
    if (it == lib.files.end()) {
        std::vector<uint8_t> bytes;
        if (!readFontFile(path, bytes))
            bytes.clear();
        it = lib.files.emplace(path, std::move(bytes)).first;
    }
    if (it->second.empty())
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(ft, it->second.data(), static_cast<FT_Long>(it->second.size()), 0, &face) != 0)
        return nullptr;
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    lib.openFaces.push_back(face);
    return face;
}

std::string fontconfigFile(Scalable kind, bool bold, bool italic) {
    const char* family = kind == Scalable::Mono    ? "Liberation Mono"
                         : kind == Scalable::Serif ? "Liberation Serif"
                                                   : "Liberation Sans";
    std::string key = std::string(family) + (bold ? "|b" : "|") + (italic ? "i" : "");
    Library& lib = library();
    auto it = lib.fontconfigFiles.find(key);
    if (it != lib.fontconfigFiles.end())
        return it->second;
    std::string path;
    if (lib.fontconfigStarted || FcInit()) {
        lib.fontconfigStarted = true;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* file = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        if (match)
            FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    lib.fontconfigFiles.emplace(key, path);
    return path;
}

FT_Face openScalableFace(const std::string& path, int emPixels, int cellHeight) {
    FT_Library ft = freetype();
    if (!ft || path.empty())
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(ft, path.c_str(), 0, &face) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    if (cellHeight > 0) {
        // A positive height asks for the cell: scale so that ascender plus
        // descender fill it.
        long span = face->ascender - face->descender;
        emPixels = span > 0 ? static_cast<int>((static_cast<long>(cellHeight) * face->units_per_EM + span / 2) / span)
                            : cellHeight;
    }
    if (emPixels < 1)
        emPixels = 1;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emPixels)) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    library().openFaces.push_back(face);
    return face;
}

FontFace& cachedFace(const std::string& key, FT_Face (*open)(const std::string&, int, int), const std::string& path,
                     int em, int cell, const std::string& name, int extraAscent, int weight, bool italic, int family) {
    Library& lib = library();
    auto it = lib.faces.find(key);
    if (it != lib.faces.end())
        return *it->second;
    FT_Face face = open(path, em, cell);
    int fallbackHeight = cell > 0 ? cell : em + em / 4;
    auto made =
        std::make_unique<FontFace>(face, name, face ? extraAscent : 0, 0, weight, italic, family, fallbackHeight);
    return *lib.faces.emplace(key, std::move(made)).first->second;
}

FT_Face openBitmap(const std::string& path, int, int) { return openBitmapFace(path); }

std::string bitmapPath(const std::string& prefix, const char* size) {
    return std::string(BitmapFontDirectory) + prefix + size + "-ISO8859-1.pcf.gz";
}

bool isDialogFace(const std::string& name) { return name == "ms sans serif" || name == "helv"; }

Scalable scalableKind(const std::string& name, BYTE pitchAndFamily) {
    if (containsWord(name, "courier") || containsWord(name, "fixed") || containsWord(name, "terminal") ||
        containsWord(name, "mono") || containsWord(name, "console"))
        return Scalable::Mono;
    if (containsWord(name, "times") || containsWord(name, "roman") || containsWord(name, "tms rmn") ||
        (containsWord(name, "serif") && !containsWord(name, "sans")))
        return Scalable::Serif;
    if (name.empty() && ((pitchAndFamily & 3) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FixedFamily))
        return Scalable::Mono;
    if (name.empty() && (pitchAndFamily & 0xF0) == FF_ROMAN)
        return Scalable::Serif;
    return Scalable::Sans;
}

// The dialog face's size nearest to the request, or -1 when none is within
// two pixels.
int nearestDialogSize(int lfHeight) {
    int best = -1, bestDiff = 3;
    for (int i = 0; i < static_cast<int>(std::size(DialogSizes)); ++i) {
        int have = lfHeight < 0 ? DialogSizes[i].emPixels : DialogSizes[i].cellHeight;
        int want = lfHeight < 0 ? -lfHeight : lfHeight;
        int diff = std::abs(have - want);
        if (diff < bestDiff) {
            best = i;
            bestDiff = diff;
        }
    }
    return best;
}

} // namespace

FontFace& resolveFace(const LOGFONT& font) {
    std::string requested(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    std::string name = lowerCase(requested.c_str());
    bool bold = font.lfWeight >= FW_SEMIBOLD;
    bool italic = font.lfItalic != 0;
    int weight = bold ? FW_BOLD : FW_NORMAL;
    int height = font.lfHeight;

    if (name == "system" || (name.empty() && height == 0 && (font.lfPitchAndFamily & 3) != FIXED_PITCH)) {
        std::string path = std::string(BitmapFontDirectory) + SystemFace.file + "-ISO8859-1.pcf.gz";
        return cachedFace("system", openBitmap, path, SystemFace.emPixels, 0, "System", SystemFace.extraAscent, FW_BOLD,
                          false, FF_SWISS);
    }
    if (isDialogFace(name) || (name.empty() && (font.lfPitchAndFamily & 0xF0) == FF_SWISS)) {
        int index = height == 0 ? 0 : nearestDialogSize(height);
        if (index >= 0) {
            const BitmapFace& size = DialogSizes[index];
            std::string style = bold ? (italic ? "helvBO" : "helvB") : (italic ? "helvO" : "helvR");
            std::string path = bitmapPath("100dpi/" + style, size.file);
            std::string shown = requested.empty() ? "MS Sans Serif" : requested;
            return cachedFace(path + "|" + shown, openBitmap, path, size.emPixels, 0, shown, size.extraAscent, weight,
                              italic, FF_SWISS);
        }
    }
    Scalable kind = scalableKind(name, font.lfPitchAndFamily);
    int em = height < 0 ? -height : 0;
    int cell = height > 0 ? height : (height == 0 ? 16 : 0);
    std::string path = fontconfigFile(kind, bold, italic);
    std::string shown = !requested.empty()        ? requested
                        : kind == Scalable::Mono  ? "Courier"
                        : kind == Scalable::Serif ? "Times New Roman"
                                                  : "Arial";
    int family = kind == Scalable::Mono ? FF_MODERN : kind == Scalable::Serif ? FF_ROMAN : FF_SWISS;
    std::string key = path + "|" + std::to_string(em) + "|" + std::to_string(cell) + "|" + shown;
    return cachedFace(key, openScalableFace, path, em, cell, shown, 0, weight, italic, family);
}

FontFace& Font::face() {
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
        int32_t length = std::abs(axis.toDevice(size) - axis.toDevice(0));
        if (size != 0 && length == 0)
            length = 1;
        return std::clamp(size < 0 ? -length : length, -0x7FFF, 0x7FFF);
    };
    int32_t height = onDevice(transform.vertical(), logical.lfHeight);
    int32_t width = onDevice(transform.horizontal(), logical.lfWidth);
    if (!scaledFace_ || height != scaledHeight_ || width != scaledWidth_) {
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
