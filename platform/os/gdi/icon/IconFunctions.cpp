// Icons and cursors: loading from modules and from the system, creating,
// destroying, drawing, and their images for the host's mouse cursor.
#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/dib/DibImage.h"
#include "platform/os/gdi/dib/DibPainter.h"
#include "platform/os/gdi/draw/AreaPainter.h"
#include "platform/os/gdi/icon/IconObject.h"
#include "platform/os/gdi/icon/SystemImages.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/gdi/objects/Bitmap.h"
#include "platform/os/gdi/raster/RasterOp.h"
#include "platform/os/gdi/startup/GdiState.h"
#include "platform/os/gdi/surface/PixelColor.h"

#include <cctype>
#include <string>

using namespace gdi;

namespace {

// Reads the low byte first, one byte at a time, so p needs no alignment: 0x20, 0x00 gives 32.
uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Makes one cache key for both kinds of resource name. The number 32512 becomes "#32512", and
// letters are put in upper case so that "Arrow" and "ARROW" find the same image.
std::string nameKey(LPCSTR name) {
    if (IS_INTRESOURCE(name))
        return "#" + std::to_string(static_cast<unsigned>(reinterpret_cast<uintptr_t>(name)));
    std::string key;
    for (const char* p = name; *p; ++p)
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return key;
}

// The image of a directory entry, read through the DIB reader with the
// AND mask below the colour bits.
std::unique_ptr<IconObject> readImage(kernel::HandleKind kind, const uint8_t* data, uint32_t size, int hotX, int hotY) {
    IconDib dib;
    if (!readIconDib(data, size, dib))
        return nullptr;
    // The size comes from the decoded image, not from the directory entry that led to it.
    const int32_t width = dib.image.info.width, height = dib.image.info.height;
    Surface mask(PixelFormat::Mono, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask.setPixel(x, y, dib.maskBit(x, y) ? 1 : 0);
    // One-bit images stay monochrome and all others become Rgb32, whatever the screen uses. The
    // change to the destination's format waits until imageFor.
    bool mono = dib.image.info.bitCount == 1;
    DeviceColors colors(mono ? PixelFormat::Mono : PixelFormat::Rgb32, nullptr, gdiState().systemPalette);
    Surface image = surfaceOfDib(dib.image, colors);
    return std::make_unique<IconObject>(kind, std::move(mask), std::move(image), hotX, hotY);
}

// The icon directory's best image: 32 x 32 with 16 colours, else 32 x 32,
// else the first.
std::unique_ptr<IconObject> loadModuleIcon(HINSTANCE instance, LPCSTR name) {
    const uint8_t* dir = nullptr;
    uint32_t size = 0;
    // The directory's header takes 6 bytes: a reserved 0, the type (1 for icons, 2 for cursors)
    // and the number of entries, each a 16-bit word.
    if (!kernel::resourceBytes(instance, name, RT_GROUP_ICON, dir, size) || size < 6)
        return nullptr;
    if (read16(dir) != 0 || read16(dir + 2) != 1)
        return nullptr;
    uint32_t count = read16(dir + 4);
    // Each entry takes 14 bytes, so two of them need 34 in all. The count is at most 65535, which
    // keeps this sum well within 32 bits.
    if (count == 0 || 6 + count * 14 > size)
        return nullptr;
    int best = -1, bestScore = -1;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = dir + 6 + i * 14;
        // A size is stored in one byte, where 0 stands for 256.
        int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
        int colours = e[2], bits = read16(e + 6);
        // The size weighs more than the colours: 32 x 32 in 256 colours scores 2 and beats 16 x 16
        // in 16 colours, which scores 1. That one in turn beats an entry matching neither. On a
        // tie the earlier entry stays, and starting from -1 ensures that one is chosen.
        int score = (w == 32 && h == 32 ? 2 : 0) + ((colours == 16 || bits == 4) ? 1 : 0);
        if (score > bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    // The last word of an entry is the number of the RT_ICON resource that holds the image itself.
    uint16_t id = read16(dir + 6 + static_cast<uint32_t>(best) * 14 + 12);
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    if (!kernel::resourceBytes(instance, MAKEINTRESOURCE(id), RT_ICON, data, dataSize))
        return nullptr;
    auto icon = readImage(kernel::HandleKind::Icon, data, dataSize, 0, 0);
    // The centre serves as the hot spot, and it can be set only now that the image's size is
    // known.
    if (icon) {
        icon->hotX = icon->width() / 2;
        icon->hotY = icon->height() / 2;
    }
    return icon;
}

std::unique_ptr<IconObject> loadModuleCursor(HINSTANCE instance, LPCSTR name) {
    const uint8_t* dir = nullptr;
    uint32_t size = 0;
    if (!kernel::resourceBytes(instance, name, RT_GROUP_CURSOR, dir, size) || size < 6)
        return nullptr;
    if (read16(dir) != 0 || read16(dir + 2) != 2)
        return nullptr;
    uint32_t count = read16(dir + 4);
    if (count == 0 || 6 + count * 14 > size)
        return nullptr;
    uint32_t chosen = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = dir + 6 + i * 14;
        // Cursor entries hold width and height as words, and the height counts the mask and the
        // image together, so 64 means a cursor 32 high. The first such entry wins; without one,
        // entry 0 is used.
        if (read16(e) == 32 && read16(e + 2) == 64) {
            chosen = i;
            break;
        }
    }
    uint16_t id = read16(dir + 6 + chosen * 14 + 12);
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    if (!kernel::resourceBytes(instance, MAKEINTRESOURCE(id), RT_CURSOR, data, dataSize) || dataSize < 4)
        return nullptr;
    // Cursor data begins with the hot spot as two words, x and then y, and the DIB follows. This
    // is why at least 4 bytes are demanded above.
    return readImage(kernel::HandleKind::Cursor, data + 4, dataSize - 4, read16(data), read16(data + 2));
}

// Returns one handle per kind, module and name for as long as it stays valid, making the image on
// first use. Instance 0 means the system's own images.
HANDLE loadShared(kernel::HandleKind kind, HINSTANCE instance, LPCSTR name) {
    if (!isStarted() || !name)
        return 0;
    // The kind is part of the key because icons and cursors share numbers: 32512 is both the
    // application icon and the arrow.
    SharedImageKey key{static_cast<int>(kind), instance, nameKey(name)};
    auto& images = gdiState().sharedImages;
    auto it = images.find(key);
    // The stored handle is checked too, so an entry whose object is gone is replaced by a new
    // image.
    if (it != images.end() && iconOf(it->second))
        return it->second;
    std::unique_ptr<IconObject> image;
    bool icon = kind == kernel::HandleKind::Icon;
    if (instance == 0) {
        // System images are known by number only; a string name becomes -1, for which both makers
        // return nullptr.
        int id = IS_INTRESOURCE(name) ? static_cast<int>(reinterpret_cast<uintptr_t>(name)) : -1;
        image = icon ? makeSystemIcon(id) : makeSystemCursor(id);
    } else {
        image = icon ? loadModuleIcon(instance, name) : loadModuleCursor(instance, name);
    }
    if (!image)
        return 0;
    // Set before the handle is given out, so that destroyImage leaves the object alone and the
    // cached handle stays good.
    image->shared = true;
    HANDLE handle = registerObject(std::move(image), true);
    // A failed registration is not cached, so a later call tries again.
    if (handle)
        images[key] = handle;
    return handle;
}

// Mask and image rows in the platform's layout: 1-bit rows padded to 2
// bytes, colour rows in the screen's format.
std::unique_ptr<IconObject> createImage(kernel::HandleKind kind, int width, int height, bool monoImage,
                                        const uint8_t* andBits, const uint8_t* xorBits, int hotX, int hotY) {
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || !andBits || !xorBits)
        return nullptr;
    Surface mask(PixelFormat::Mono, width, height);
    PixelFormat imageFormat = monoImage ? PixelFormat::Mono : screenFormat();
    Surface image(imageFormat, width, height);
    // The two planes have separate row lengths. A 17-pixel mask row needs 3 bytes and is padded to
    // 4.
    int maskRow = platformWidthBytes(width, 1), imageRow = platformWidthBytes(width, platformBitsPerPixel(imageFormat));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel sits in the highest bit: x = 10 is read from byte 1, bit 5.
            mask.setPixel(x, y, (andBits[y * maskRow + x / 8] >> (7 - x % 8)) & 1);
            const uint8_t* row = xorBits + static_cast<ptrdiff_t>(y) * imageRow;
            // Formats other than Mono and Indexed8 are read as four bytes per pixel, the first one
            // lowest, and the fourth is ignored.
            uint32_t v = 0;
            if (imageFormat == PixelFormat::Mono)
                v = (row[x / 8] >> (7 - x % 8)) & 1;
            else if (imageFormat == PixelFormat::Indexed8)
                v = row[x];
            else
                v = row[x * 4] | (row[x * 4 + 1] << 8) | (static_cast<uint32_t>(row[x * 4 + 2]) << 16);
            image.setPixel(x, y, v);
        }
    return std::make_unique<IconObject>(kind, std::move(mask), std::move(image), hotX, hotY);
}

BOOL destroyImage(HANDLE handle, kernel::HandleKind kind) {
    IconObject* image = iconOf(handle);
    // The kind must match, so DestroyIcon refuses a cursor and DestroyCursor an icon.
    if (!image || image->kind() != kind)
        return FALSE;
    // A shared image is kept but the caller is still told TRUE, since other users may hold the
    // same handle.
    if (!image->shared)
        destroyObject(image);
    return TRUE;
}

// The icon's planes in the destination's format: the mask as all-zero or
// all-one pixels, the image by its colours.
Surface maskFor(const IconObject& icon, PixelFormat format) {
    Surface out(format, icon.width(), icon.height());
    // SRCAND works bit by bit, so a set mask pixel must have all its bits set to keep the
    // destination; a plain 1 would keep only the lowest bit of a 32-bit pixel.
    uint32_t ones = pixelMask(format);
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            out.setPixel(x, y, icon.mask.pixel(x, y) ? ones : 0);
    return out;
}

Surface imageFor(const IconObject& icon, PixelFormat format) {
    Surface out(format, icon.width(), icon.height());
    const Surface& from = icon.xorImage;
    const SystemPalette& palette = gdiState().systemPalette;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            uint32_t v = from.pixel(x, y);
            // Pixels already in the right format are copied as they are. A monochrome 1 becomes
            // all ones, so that the XOR turns over every bit where the mask keeps the screen;
            // other values go through their colour and the system palette.
            if (from.format() == format)
                out.setPixel(x, y, v);
            else if (from.format() == PixelFormat::Mono)
                out.setPixel(x, y, v ? pixelMask(format) : 0);
            else
                out.setPixel(x, y, pixelOfColor(format, colorOfPixel(from.format(), v, palette), palette));
        }
    return out;
}

uint32_t argbOf(const IconObject& icon, int x, int y) {
    const Surface& image = icon.xorImage;
    // The top byte is full alpha, which makes the pixel opaque.
    return 0xFF000000u | rgb32Of(colorOfPixel(image.format(), image.pixel(x, y), gdiState().systemPalette));
}

} // namespace

namespace gdi {

IconObject* iconOf(HANDLE handle) {
    // Both kinds are accepted because both are IconObjects, which is also what lets DrawIcon draw
    // a cursor. The cast relies on no other class being registered under these kinds.
    kernel::HandleKind kind = kernel::handleKind(handle);
    if (kind != kernel::HandleKind::Icon && kind != kernel::HandleKind::Cursor)
        return nullptr;
    return static_cast<IconObject*>(kernel::handleObject(handle, kind));
}

// Turns the two planes into one row-by-row ARGB image in two passes: first the colours and the
// inverting pixels, then the rim. If the handle is no icon or cursor, it returns false and leaves
// the outputs untouched.
bool cursorImage(HCURSOR cursor, std::vector<uint32_t>& argb, int& width, int& height, int& hotX, int& hotY) {
    IconObject* icon = iconOf(cursor);
    if (!icon)
        return false;
    width = icon->width();
    height = icon->height();
    hotX = icon->hotX;
    hotY = icon->hotY;
    // Zero means transparent, and pixels that neither pass sets keep it.
    argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    auto inverts = [&](int x, int y) { return icon->mask.pixel(x, y) && icon->xorImage.pixel(x, y); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            size_t i = static_cast<size_t>(y * width + x);
            if (!icon->mask.pixel(x, y))
                argb[i] = argbOf(*icon, x, y);
            else if (inverts(x, y))
                argb[i] = 0xFF000000u;
        }
    // A host cursor cannot invert what is under it; black with a white rim
    // stays visible on every background.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            size_t i = static_cast<size_t>(y * width + x);
            // Everything the first pass drew has full alpha, so zero picks out just the
            // transparent pixels and the rim covers no part of the image.
            if (argb[i] != 0)
                continue;
            bool nearInversion = false;
            // The inner break leaves only the dx loop; the flag in this condition ends the outer
            // one.
            for (int dy = -1; dy <= 1 && !nearInversion; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    // Neighbours are tested on the icon's planes, not on argb, so white rim pixels
                    // do not count and the rim stays one pixel wide.
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height && inverts(nx, ny)) {
                        nearInversion = true;
                        break;
                    }
                }
            if (nearInversion)
                argb[i] = 0xFFFFFFFFu;
        }
    return true;
}

} // namespace gdi

HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return loadShared(kernel::HandleKind::Icon, instance, name); }

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) { return loadShared(kernel::HandleKind::Cursor, instance, name); }

HICON CreateIcon(HINSTANCE, INT width, INT height, BYTE planes, BYTE bitsPerPixel, LPCVOID andBits, LPCVOID xorBits) {
    if (!isStarted())
        return 0;
    // Only monochrome or the screen's own depth is accepted, because createImage reads the colour
    // rows in one of these two layouts.
    unsigned depth = static_cast<unsigned>(planes) * bitsPerPixel;
    if (depth != 1 && depth != static_cast<unsigned>(platformBitsPerPixel(screenFormat())))
        return 0;
    auto icon = createImage(kernel::HandleKind::Icon, width, height, depth == 1, static_cast<const uint8_t*>(andBits),
                            static_cast<const uint8_t*>(xorBits), width / 2, height / 2);
    return icon ? registerObject(std::move(icon)) : 0;
}

HCURSOR CreateCursor(HINSTANCE, INT hotX, INT hotY, INT width, INT height, LPCVOID andBits, LPCVOID xorBits) {
    if (!isStarted())
        return 0;
    // The image plane is read as monochrome too, so such a cursor has black, white, transparent
    // and inverting pixels only.
    auto cursor = createImage(kernel::HandleKind::Cursor, width, height, true, static_cast<const uint8_t*>(andBits),
                              static_cast<const uint8_t*>(xorBits), hotX, hotY);
    return cursor ? registerObject(std::move(cursor)) : 0;
}

BOOL DestroyIcon(HICON icon) { return destroyImage(icon, kernel::HandleKind::Icon); }

BOOL DestroyCursor(HCURSOR cursor) { return destroyImage(cursor, kernel::HandleKind::Cursor); }

BOOL DrawIcon(HDC handle, INT x, INT y, HICON icon) {
    DeviceContext* dc = dcOf(handle);
    IconObject* image = iconOf(icon);
    if (!dc || !image || !dc->surface())
        return FALSE;
    PixelFormat format = dc->format();
    // Only the position goes through the transform; the icon keeps its own size in pixels.
    int32_t left = dc->transform().x(x), top = dc->transform().y(y);
    IntRect target{left, top, left + image->width(), top + image->height()};
    // The order matters: the AND first clears the icon's shape, then the XOR fills it in. The
    // other way round, the AND would wipe out the image just drawn.
    paintFromSurface(*dc, target, maskFor(*image, format), rop3Index(SRCAND));
    paintFromSurface(*dc, target, imageFor(*image, format), rop3Index(SRCINVERT));
    return TRUE;
}
