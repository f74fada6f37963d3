/*
 * Turns pixel-art text into images of palette indexes in one pass from top to bottom. A line is
 * either a directive or, while an image still lacks rows, a row of pixels looked up in a character
 * table. That table and the colour-table order carry over from line to line, so a change to them
 * affects what follows and leaves finished images alone, whereas a hotspot alters the latest
 * image. Errors are thrown as CompileError with the line they concern.
 */
#include "platform/rc/images/PixelArtReader.h"

#include "platform/rc/InputFile.h"

#include <array>
#include <cctype>
#include <charconv>
#include <sstream>
#include <strings.h>

namespace rc {

// The position is the index stored in pixels and used by kColourNames: entry 9 is the "red" of
// that table. Entries 1 to 6 are the half-bright forms of 9 to 14.
const PaletteColour kStandardPalette[16] = {
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};

namespace {

// Checked before the pixels are reserved, so one image takes at most 4096 * 4096 = 16777216 bytes.
constexpr int kMaxDimension = 4096;
// Lies outside 0 to 17, the values a pixel can have, so it can mark both a character without a
// meaning and a colour name not found.
constexpr uint8_t kUnmapped = 0xFF;

struct ColourName {
    const char* name;
    uint8_t value;
};

constexpr ColourName kColourNames[] = {
    {"black", 0},
    {"darkred", 1},
    {"maroon", 1},
    {"darkgreen", 2},
    {"olive", 3},
    {"darkyellow", 3},
    {"darkblue", 4},
    {"navy", 4},
    {"darkmagenta", 5},
    {"purple", 5},
    {"darkcyan", 6},
    {"teal", 6},
    {"lightgrey", 7},
    {"silver", 7},
    {"darkgrey", 8},
    {"grey", 8},
    {"red", 9},
    {"green", 10},
    {"lime", 10},
    {"yellow", 11},
    {"blue", 12},
    {"magenta", 13},
    {"cyan", 14},
    {"white", 15},
    {"transparent", pixel::Transparent},
    {"inverted", pixel::Inverted},
};

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// The whole string must be the number: "12a" stops early and fails, as do an empty string and a
// value too large for int. A minus sign is accepted, so callers check the range themselves.
bool parseInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// The key in force before any 'key' line: hexadecimal digits in either case stand for their own
// value, so 'c' and 'C' both give 12.
std::array<uint8_t, 256> defaultKey() {
    std::array<uint8_t, 256> key;
    key.fill(kUnmapped);
    for (int i = 0; i < 16; ++i) {
        key[static_cast<unsigned char>("0123456789abcdef"[i])] = static_cast<uint8_t>(i);
        key[static_cast<unsigned char>("0123456789ABCDEF"[i])] = static_cast<uint8_t>(i);
    }
    key['.'] = pixel::Transparent;
    key['~'] = pixel::Inverted;
    return key;
}

} // namespace

std::vector<PixelImage> readPixelArt(const std::string& content, const std::string& fileName) {
    std::vector<PixelImage> images;
    std::array<uint8_t, 256> key = defaultKey();
    std::array<uint8_t, 16> tableOrder = PixelImage{}.tableOrder;
    std::istringstream in(content);
    std::string line;
    int lineNumber = 0;
    int rowsWanted = 0; // rows still to read for the current image

    // Holds lineNumber by reference, so an error carries the line reached when it is thrown.
    auto fail = [&](const std::string& what) -> void { throw CompileError({fileName, lineNumber}, what); };

    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        // Blank lines and comments are skipped between rows too, and do not count as rows.
        if (line.empty() || line[0] == '#')
            continue;

        // A hotspot line may stand between an image line and its first row.
        const bool hotspotLine = line.rfind("hotspot ", 0) == 0 && (rowsWanted == 0 || images.back().pixels.empty());
        // While rows are missing, every other line counts as pixels, even one that reads like a
        // directive. An 'image' line that comes too early is therefore checked as a row.
        if (rowsWanted > 0 && !hotspotLine) {
            PixelImage& image = images.back();
            // With each row exactly width bytes long, a finished image holds width * height
            // pixels, which PixelImage::at relies on.
            if (static_cast<int>(line.size()) != image.width)
                fail("row has " + std::to_string(line.size()) + " pixels, the image is " + std::to_string(image.width) +
                     " wide");
            for (char c : line) {
                uint8_t v = key[static_cast<unsigned char>(c)];
                if (v == kUnmapped)
                    fail(std::string("character '") + c + "' is not in the key");
                image.pixels.push_back(v);
            }
            --rowsWanted;
            continue;
        }

        std::vector<std::string> w = words(line);
        if (w[0] == "key") {
            if (w.size() != 3 || w[1].size() != 1)
                fail("expected 'key <character> <colour>'");
            unsigned char c = static_cast<unsigned char>(w[1][0]);
            if (c == '#')
                fail("'#' starts a comment and cannot be a key");
            uint8_t value = kUnmapped;
            for (const auto& n : kColourNames)
                if (strcasecmp(n.name, w[2].c_str()) == 0)
                    value = n.value;
            if (value == kUnmapped)
                fail("unknown colour '" + w[2] + "'");
            // Replaces any earlier meaning, the default ones included: after "key a red" an 'a'
            // gives 9 instead of 10.
            key[c] = value;
        } else if (w[0] == "image") {
            int width = 0, height = 0;
            size_t x = w.size() == 2 ? w[1].find('x') : std::string::npos;
            // The test for npos comes first because w[1] may not exist. "image 32x16" splits at
            // position 2 into 32 and 16; "image 32 x 16" has four words and is refused.
            if (x == std::string::npos || !parseInt(w[1].substr(0, x), width) || !parseInt(w[1].substr(x + 1), height))
                fail("expected 'image <width>x<height>'");
            if (width < 1 || height < 1 || width > kMaxDimension || height > kMaxDimension)
                fail("image size must be 1 to " + std::to_string(kMaxDimension) + " pixels each way");
            PixelImage image;
            // Copied now, so a later 'palette' line does not reach back to this image.
            image.tableOrder = tableOrder;
            image.width = width;
            image.height = height;
            image.where = {fileName, lineNumber};
            image.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
            images.push_back(std::move(image));
            rowsWanted = height;
        } else if (w[0] == "palette") {
            // The order of the 16 colours in the colour table of the images
            // that follow, for bitmaps whose table must come in a given order.
            if (w.size() != 17)
                fail("expected 'palette' and the 16 standard colours in the order of the table");
            std::array<bool, 16> named{};
            for (size_t i = 0; i < 16; ++i) {
                uint8_t value = kUnmapped;
                for (const auto& n : kColourNames)
                    if (strcasecmp(n.name, w[i + 1].c_str()) == 0)
                        value = n.value;
                // One test refuses unknown names (0xFF) as well as "transparent" (16) and
                // "inverted" (17), which have no entry in a colour table.
                if (value >= 16)
                    fail("'" + w[i + 1] + "' is not one of the 16 standard colours");
                // Sixteen values below 16 without a repeat must be a permutation, so no standard
                // colour is missing from the table.
                if (named[value])
                    fail("palette names '" + w[i + 1] + "' twice");
                named[value] = true;
                tableOrder[i] = value;
            }
        } else if (w[0] == "hotspot") {
            int hx = 0, hy = 0;
            if (images.empty())
                fail("hotspot before any image");
            if (w.size() != 3 || !parseInt(w[1], hx) || !parseInt(w[2], hy))
                fail("expected 'hotspot <x> <y>'");
            PixelImage& image = images.back();
            // Coordinates count from 0: an image 32 wide takes 0 to 31.
            if (hx < 0 || hy < 0 || hx >= image.width || hy >= image.height)
                fail("hotspot lies outside the image");
            image.hotspotX = hx;
            image.hotspotY = hy;
            image.hasHotspot = true;
        } else {
            fail("expected 'image', 'key', 'palette' or 'hotspot', found '" + w[0] + "'");
        }
    }
    if (rowsWanted > 0) {
        // Points the error at the line that starts the image rather than at the end of the file.
        // With 22 of 32 rows still wanted, the message says 10 of its 32.
        lineNumber = images.back().where.line;
        fail("image ends after " + std::to_string(images.back().height - rowsWanted) + " of its " +
             std::to_string(images.back().height) + " rows");
    }
    if (images.empty())
        throw CompileError({fileName, lineNumber}, "no image in the file");
    return images;
}

std::vector<PixelImage> readPixelArtFile(const std::filesystem::path& file) {
    return readPixelArt(readInputFile(file, {file.string(), 0}, "the image file"), file.string());
}

} // namespace rc
