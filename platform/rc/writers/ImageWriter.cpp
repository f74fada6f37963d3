/*
 * Packs pixel images into bitmap, icon and cursor resources and builds the directories that refer
 * to them. Each image is an info header, a colour table and rows stored from the bottom up; icons
 * and cursors add a 1-bit mask after the picture. Pixels hold either a standard colour or one of
 * the marks Transparent and Inverted, which standardColour and masked split between picture and
 * mask. The sizes in the header come from the same rowBytes that sets the row length, so the two
 * agree.
 */
#include "platform/rc/writers/ImageWriter.h"

#include "platform/rc/writers/ByteWriter.h"

namespace rc {

namespace {

constexpr uint32_t kInfoHeaderSize = 40;

// Rounds the row up to whole 32-bit units: 10 pixels at 4 bits are 40 bits, which take two units,
// or 8 bytes.
uint32_t rowBytes(int width, int bitsPerPixel) {
    return ((static_cast<uint32_t>(width) * static_cast<uint32_t>(bitsPerPixel) + 31) / 32) * 4;
}

void putInfoHeader(ByteWriter& out, int width, int height, int bitsPerPixel, uint32_t imageBytes) {
    out.put32(kInfoHeaderSize);
    out.put32(static_cast<uint32_t>(width));
    out.put32(static_cast<uint32_t>(height));
    out.put16(1); // planes
    out.put16(static_cast<uint16_t>(bitsPerPixel));
    out.put32(0); // no compression
    out.put32(imageBytes);
    out.put32(0); // pixels per metre, x and y: not given
    out.put32(0);
    out.put32(0); // all colours of the depth are used and important
    out.put32(0);
}

// Entries follow the image's own tableOrder, the order tableIndex searches, so the pixel values
// written later match this table.
void putColourTable(ByteWriter& out, const PixelImage& image) {
    for (uint8_t standard : image.tableOrder) {
        const PaletteColour& c = kStandardPalette[standard];
        out.put8(c.blue);
        out.put8(c.green);
        out.put8(c.red);
        out.put8(0);
    }
}

// Drawing ANDs the screen with the mask and then XORs the picture onto it. Where the mask bit is
// set, black therefore leaves the screen as it is and white inverts it.
uint8_t standardColour(uint8_t p) {
    if (p == pixel::Transparent)
        return pixel::Black;
    if (p == pixel::Inverted)
        return pixel::White;
    return p;
}

// Where the image's colour table holds the pixel's colour.
uint8_t tableIndex(const PixelImage& image, uint8_t p) {
    const uint8_t standard = standardColour(p);
    for (uint8_t i = 0; i < 16; ++i)
        if (image.tableOrder[i] == standard)
            return i;
    return standard;
}

bool masked(uint8_t p) { return p == pixel::Transparent || p == pixel::Inverted; }

// Rows bottom-up, each padded to 4 bytes.
void put4BitRows(ByteWriter& out, const PixelImage& image) {
    const uint32_t stride = rowBytes(image.width, 4);
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < image.width; ++x) {
            uint8_t v = tableIndex(image, image.at(x, y));
            // The left pixel of each pair takes the high half of the byte: values 3 and 10 give
            // 0x3A.
            row[static_cast<size_t>(x) / 2] |= static_cast<uint8_t>((x % 2 == 0) ? v << 4 : v);
        }
        out.putBytes(row);
    }
}

// The caller's bitOf decides which pixels set a bit, so one routine writes both the cursor's
// picture and the masks.
template <typename BitOf> void put1BitRows(ByteWriter& out, const PixelImage& image, BitOf bitOf) {
    const uint32_t stride = rowBytes(image.width, 1);
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < image.width; ++x)
            if (bitOf(image.at(x, y)))
                row[static_cast<size_t>(x) / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        out.putBytes(row);
    }
}

uint32_t imageBytes(const PixelImage& image, int bitsPerPixel) {
    return rowBytes(image.width, bitsPerPixel) * static_cast<uint32_t>(image.height);
}

} // namespace

// There is no mask here, so transparent pixels come out black and inverted ones white.
std::vector<uint8_t> writeBitmap(const PixelImage& image) {
    ByteWriter out;
    putInfoHeader(out, image.width, image.height, 4, imageBytes(image, 4));
    putColourTable(out, image);
    put4BitRows(out, image);
    return out.take();
}

std::vector<uint8_t> writeIconImage(const PixelImage& image) {
    ByteWriter out;
    // The doubled height covers picture and mask, while the byte count adds their real sizes: a 32
    // by 32 icon gives height 64 and 512 + 128 = 640 bytes.
    putInfoHeader(out, image.width, image.height * 2, 4, imageBytes(image, 4) + imageBytes(image, 1));
    putColourTable(out, image);
    put4BitRows(out, image);
    put1BitRows(out, image, masked);
    return out.take();
}

std::vector<uint8_t> writeCursorImage(const PixelImage& image) {
    ByteWriter out;
    out.put16(static_cast<uint16_t>(image.hotspotX));
    out.put16(static_cast<uint16_t>(image.hotspotY));
    putInfoHeader(out, image.width, image.height * 2, 1, imageBytes(image, 1) * 2);
    out.put32(0x00000000); // black
    out.put32(0x00FFFFFF); // white
    // A set bit picks the second colour above, white, so inverted pixels are set here as well as
    // in the mask.
    put1BitRows(out, image, [](uint8_t p) { return standardColour(p) == pixel::White; });
    put1BitRows(out, image, masked);
    return out.take();
}

std::vector<uint8_t> writeIconDirectory(const std::vector<DirectoryEntry>& entries) {
    ByteWriter out;
    out.put16(0);
    // The 1 marks a directory of icons; writeCursorDirectory writes 2 in its place.
    out.put16(1);
    out.put16(static_cast<uint16_t>(entries.size()));
    for (const DirectoryEntry& e : entries) {
        out.put8(static_cast<uint8_t>(e.image->width));
        out.put8(static_cast<uint8_t>(e.image->height));
        out.put8(16); // colours
        out.put8(0);
        out.put16(1); // planes
        out.put16(4); // bits per pixel
        out.put32(e.bytes);
        out.put16(e.id);
    }
    return out.take();
}

std::vector<uint8_t> writeCursorDirectory(const std::vector<DirectoryEntry>& entries) {
    ByteWriter out;
    out.put16(0);
    out.put16(2);
    out.put16(static_cast<uint16_t>(entries.size()));
    for (const DirectoryEntry& e : entries) {
        out.put16(static_cast<uint16_t>(e.image->width));
        // Doubled to count the mask too, as in the cursor image's own header; the icon directory
        // gives the plain height.
        out.put16(static_cast<uint16_t>(e.image->height * 2));
        out.put16(1); // planes
        out.put16(1); // bits per pixel
        out.put32(e.bytes);
        out.put16(e.id);
    }
    return out.take();
}

} // namespace rc
