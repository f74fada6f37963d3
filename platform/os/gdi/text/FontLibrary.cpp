/*
 * Opens font files and makes one FontFace for each distinct FontChoice. realizeFont looks in the
 * cache and on a miss has makeFace build the face, from a gzipped screen font read into memory or
 * from a scalable file that fontconfig names. All caches live in one static Library and are used
 * without a lock. Files that fail to open are remembered as nullptr, so a missing font costs one
 * attempt, and its FontFace falls back to metrics without glyphs.
 */
#include "platform/os/gdi/text/FontLibrary.h"

#include "platform/os/gdi/text/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gdi {

namespace {

const char* const X11FontDirectory = "/usr/share/fonts/X11/";

// Fonts are small; a file beyond this is refused rather than read.
constexpr size_t FileLimit = 32u << 20;

// The file fontconfig gave for a scalable face's style, and whether it
// really is bold or italic.
struct ScalableFile {
    // Stays empty when fontconfig finds nothing; bold and italic are then false, and makeFace asks
    // for both to be made if the style wants them.
    std::string path;
    int index = 0;
    bool bold = false;
    bool italic = false;
};

// Owns everything the faces stand on. A FontFace holds a bare FT_Face from openFaces, and a screen
// FT_Face reads straight from its bytes in inflated, so neither may be dropped while something
// above it is in use.
struct Library {
    FT_Library freetype = nullptr;
    bool freetypeFailed = false;
    bool fontconfigStarted = false;
    std::map<std::string, std::vector<uint8_t>> inflated;     // screen font files, by path
    std::map<std::pair<std::string, int>, FT_Face> openFaces; // by path and face index; nullptr when unusable
    // Keyed by the address of the table entry, so entries must keep their place as long as the
    // library lives.
    std::map<std::pair<const FaceEntry*, int>, ScalableFile> scalableFiles; // by face and style
    std::map<FontChoice, std::unique_ptr<FontFace>> faces;

    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        // The faces' sizes go before the files, the files before FreeType.
        faces.clear();
        // The bytes in inflated are still there: members are destroyed after this body, so they
        // outlast the FT_Face objects that read them.
        for (auto& [key, face] : openFaces)
            if (face)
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

// Starts FreeType on first need. One failure is final: the flag keeps later calls from trying
// again, and they get nullptr.
FT_Library freetype() {
    Library& lib = library();
    if (!lib.freetype && !lib.freetypeFailed && FT_Init_FreeType(&lib.freetype) != 0) {
        lib.freetype = nullptr;
        lib.freetypeFailed = true;
    }
    return lib.freetype;
}

// The whole file, inflated when it is gzipped.
bool readFontFile(const std::string& path, std::vector<uint8_t>& out) {
    // gzopen also reads a file that is not gzipped, passing its bytes through unchanged.
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file)
        return false;
    out.clear();
    uint8_t buffer[16384];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) {
        // Counts inflated bytes and tests before adding, so out never holds more than 32 MiB
        // however small the file is on disk.
        if (out.size() + static_cast<size_t>(n) > FileLimit) {
            gzclose(file);
            return false;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    // gzread ends with 0 at the end of the file and a negative value on an error, so a file that
    // breaks off with an error is refused even though part of it was read.
    bool ok = n == 0;
    gzclose(file);
    return ok && !out.empty();
}

// Enters nullptr under the path before trying anything, so each early return leaves the failure on
// record and the next call answers from the map.
FT_Face openScreenFile(const std::string& path) {
    Library& lib = library();
    auto [it, added] = lib.openFaces.try_emplace({path, 0}, nullptr);
    FT_Library ft = freetype();
    if (!added || !ft)
        return it->second;
    // FT_New_Memory_Face does not copy its data. The bytes therefore stay in the map, whose
    // elements do not move when others are added.
    std::vector<uint8_t>& bytes = lib.inflated[path];
    if (!readFontFile(path, bytes)) {
        bytes.clear();
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(ft, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
        return nullptr;
    // A screen face needs at least one bitmap size, as measureScreenFace selects the first.
    if (face->num_fixed_sizes < 1) {
        FT_Done_Face(face);
        return nullptr;
    }
    it->second = face;
    return face;
}

// Works like openScreenFile, but FreeType reads the file by its path, so no bytes are kept. The
// face index is part of the key because one file may hold several faces.
FT_Face openScalableFile(const ScalableFile& file) {
    Library& lib = library();
    auto [it, added] = lib.openFaces.try_emplace({file.path, file.index}, nullptr);
    FT_Library ft = freetype();
    if (!added || !ft || file.path.empty())
        return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(ft, file.path.c_str(), file.index, &face) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    it->second = face;
    return face;
}

// Describes the wanted style to fontconfig and takes its closest match, which may be another
// family or lack the style; the weight and slant that came back are recorded so that makeFace can
// make up the difference.
ScalableFile findScalableFile(const FaceEntry& face, int style) {
    ScalableFile found;
    Library& lib = library();
    // The flag is set only after FcInit succeeds, and it is what makes the destructor call FcFini.
    // After a failure the next search tries again.
    if (!lib.fontconfigStarted && !FcInit())
        return found;
    lib.fontconfigStarted = true;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return found;
    // fontconfig prefers families added earlier, so their order in the table is their order of
    // preference. Null places are skipped.
    for (const char* family : face.families)
        if (family)
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, (style & kBoldStyle) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, (style & kItalicStyle) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontMatch, which expects a pattern completed by the
    // configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    // The string belongs to match, so it is copied into found.path before match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        found.path = reinterpret_cast<const char*>(file);
        int value = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &value) == FcResultMatch)
            found.index = value;
        // Demibold and heavier count as bold, and any slant but roman counts as italic, so an
        // oblique file is not slanted a second time.
        if (FcPatternGetInteger(match, FC_WEIGHT, 0, &value) == FcResultMatch)
            found.bold = value >= FC_WEIGHT_DEMIBOLD;
        if (FcPatternGetInteger(match, FC_SLANT, 0, &value) == FcResultMatch)
            found.italic = value != FC_SLANT_ROMAN;
    }
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

// Keeps the answer even when nothing was found, so fontconfig is asked once for each face and
// style. The reference stays good as entries are added.
const ScalableFile& scalableFile(const FaceEntry& face, int style) {
    Library& lib = library();
    auto it = lib.scalableFiles.find({&face, style});
    if (it == lib.scalableFiles.end())
        it = lib.scalableFiles.emplace(std::pair{&face, style}, findScalableFile(face, style)).first;
    return it->second;
}

// Joins the table's parts without checking that the file exists: folder f, style file s and size
// file 10 give f/s10-ISO8859-1.pcf.gz under the X11 directory.
std::string screenFilePath(const FaceEntry& face, int style, const ScreenSize& size) {
    return std::string(X11FontDirectory) + face.folder + "/" + face.styleFiles[static_cast<size_t>(style)] + size.file +
           "-ISO8859-1.pcf.gz";
}

std::unique_ptr<FontFace> makeFace(const FontChoice& choice) {
    const FaceEntry& entry = *choice.face;
    FaceDescription d;
    d.name = entry.name;
    d.scalable = !entry.isScreen();
    d.pitchAndFamily = entry.pitchAndFamily;
    d.emboldened = choice.emboldened;
    d.slanted = choice.slanted;
    FT_Face face = nullptr;
    if (entry.isScreen()) {
        const ScreenSize& size = entry.sizes[static_cast<size_t>(choice.sizeIndex)];
        d.ascent = size.ascent;
        d.descent = size.descent;
        d.characterHeight = size.characterHeight();
        // For a style the face lacks, face stays nullptr, and the FontFace has blank glyphs in the
        // cell the table gives.
        if (entry.hasStyle(choice.style))
            face = openScreenFile(screenFilePath(entry, choice.style, size));
    } else {
        // fontconfig may answer a file without the style; it is made then.
        const ScalableFile& file = scalableFile(entry, choice.style);
        // The mapper asks for emboldening when the table lacks the style; this adds the case where
        // the file lacks it. A bold choice answered with a regular file is thickened, one answered
        // with a bold file is not.
        d.emboldened = d.emboldened || ((choice.style & kBoldStyle) && !file.bold);
        d.slanted = d.slanted || ((choice.style & kItalicStyle) && !file.italic);
        d.height = choice.height;
        face = openScalableFile(file);
    }
    // Reports the style as it will look, whether drawn in the file or made.
    d.weight = (choice.style & kBoldStyle) || d.emboldened ? FW_BOLD : FW_NORMAL;
    d.italic = (choice.style & kItalicStyle) || d.slanted;
    return std::make_unique<FontFace>(face, std::move(d));
}

} // namespace

void makeFontLibrary() { library(); }

// Choices that compare equal share one FontFace. Entries are not removed before the library ends,
// so callers may keep the reference until then.
FontFace& realizeFont(const FontChoice& choice) {
    Library& lib = library();
    auto it = lib.faces.find(choice);
    if (it == lib.faces.end())
        it = lib.faces.emplace(choice, makeFace(choice)).first;
    return *it->second;
}

} // namespace gdi
