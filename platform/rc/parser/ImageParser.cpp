// ICON, CURSOR and BITMAP statements name a pixel-art file (README.md).
#include "platform/rc/images/PixelArtReader.h"
#include "platform/rc/parser/Parser.h"
#include "platform/rc/writers/ImageWriter.h"

namespace rc {

namespace {

constexpr int kMaxIconSide = 255;

void checkIcon(const PixelImage& image) {
    if (image.width > kMaxIconSide || image.height > kMaxIconSide)
        throw CompileError(image.where, "an icon or cursor image is at most 255 pixels each way");
}

void checkNoHotspot(const PixelImage& image, const char* kind) {
    if (image.hasHotspot)
        throw CompileError(image.where, std::string("a hotspot belongs to cursors, not to ") + kind);
}

void checkCursorColours(const PixelImage& image) {
    for (uint8_t p : image.pixels)
        if (p != pixel::Black && p != pixel::White && p != pixel::Transparent && p != pixel::Inverted)
            throw CompileError(image.where, "a cursor has only black, white, transparent and inverted pixels");
}

void checkOpaque(const PixelImage& image) {
    for (uint8_t p : image.pixels)
        if (p == pixel::Transparent || p == pixel::Inverted)
            throw CompileError(image.where, "a bitmap has no transparent or inverted pixels");
}

} // namespace

// A bitmap becomes one resource. An icon or cursor becomes one resource per image plus a directory
// under the script's name, added last because it lists the size and id of each image.
void Parser::parseImage(uint16_t kind, const ResourceName& name, const Location& where) {
    const uint16_t flags = parseMemoryOptions(kind == type::Bitmap ? memory::Default : memory::DefaultImage);
    // The token's location tells findFile which folder to try first and where to report a missing
    // file.
    const Token fileToken = peek();
    const std::string fileName = parseString("the image file name");
    const std::filesystem::path file = findFile(fileName, fileToken.where);
    // Added once per statement, so a file used by two statements is added twice.
    m_module.dependencies.push_back(file);
    const std::vector<PixelImage> images = readPixelArtFile(file);

    if (kind == type::Bitmap) {
        if (images.size() != 1)
            throw CompileError(images[1].where, "a bitmap file holds exactly one image");
        checkNoHotspot(images[0], "bitmaps");
        checkOpaque(images[0]);
        addResource(ResourceName::integer(type::Bitmap), name, flags, writeBitmap(images[0]), where);
        return;
    }

    const bool isIcon = kind == type::GroupIcon;
    std::vector<DirectoryEntry> directory;
    for (const PixelImage& image : images) {
        checkIcon(image);
        if (isIcon)
            checkNoHotspot(image, "icons");
        else
            checkCursorColours(image);
        // A reference, so the increment below reaches the member and numbering runs on across
        // statements: when one ICON takes two ids, the next ICON starts after them.
        uint16_t& nextId = isIcon ? m_nextIconImage : m_nextCursorImage;
        // Stops before the counter can wrap to 0, the id that marks a text name in ResourceName.
        // The last id given out is 0xFFFE.
        if (nextId == 0xFFFF)
            throw CompileError(image.where, "too many icon or cursor images in one module");
        const uint16_t id = nextId++;
        std::vector<uint8_t> bytes = isIcon ? writeIconImage(image) : writeCursorImage(image);
        // The size has to be read before bytes is moved into addResource. The entry keeps a
        // pointer into images, so that vector must stay unchanged until the directory is written.
        directory.push_back({&image, static_cast<uint32_t>(bytes.size()), id});
        addResource(ResourceName::integer(isIcon ? type::Icon : type::Cursor), ResourceName::integer(id), flags,
                    std::move(bytes), where);
    }
    addResource(ResourceName::integer(kind), name, flags,
                isIcon ? writeIconDirectory(directory) : writeCursorDirectory(directory), where);
}

} // namespace rc
