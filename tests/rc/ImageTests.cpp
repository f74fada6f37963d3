// Icons, bitmaps and cursors from pixel art: headers, sizes, palette, the bits
// and the mask, and the directories that group the images.
#include "RcTestSupport.h"

#include <random>

using namespace rctest;

namespace {

uint32_t dword(const std::vector<uint8_t>& v, size_t at) {
    return static_cast<uint32_t>(v[at] | v[at + 1] << 8 | v[at + 2] << 16 | static_cast<uint32_t>(v[at + 3]) << 24);
}
uint16_t word(const std::vector<uint8_t>& v, size_t at) { return static_cast<uint16_t>(v[at] | v[at + 1] << 8); }

void expectInfoHeader(const std::vector<uint8_t>& b, size_t at, uint32_t w, uint32_t h, uint16_t bpp,
                      uint32_t imageBytes) {
    EXPECT_EQ(dword(b, at), 40u);
    EXPECT_EQ(dword(b, at + 4), w);
    EXPECT_EQ(dword(b, at + 8), h);
    EXPECT_EQ(word(b, at + 12), 1);
    EXPECT_EQ(word(b, at + 14), bpp);
    EXPECT_EQ(dword(b, at + 16), 0u);
    EXPECT_EQ(dword(b, at + 20), imageBytes);
}

// The colour of pixel (x, y), top row 0, of a packed 4-bit image starting at `bits`.
int nibbleAt(const std::vector<uint8_t>& b, size_t bits, int width, int height, int x, int y) {
    size_t stride = ((static_cast<size_t>(width) * 4 + 31) / 32) * 4;
    uint8_t byte = b[bits + static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x) / 2];
    return x % 2 == 0 ? byte >> 4 : byte & 15;
}
int bitAt(const std::vector<uint8_t>& b, size_t bits, int width, int height, int x, int y) {
    size_t stride = ((static_cast<size_t>(width) + 31) / 32) * 4;
    uint8_t byte = b[bits + static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x) / 8];
    return (byte >> (7 - x % 8)) & 1;
}

TEST(Bitmap, RandomPixelArtRoundTripsThroughThePackedFormat) {
    std::mt19937 random(1234);
    ScriptDir dir;
    const char digits[] = "0123456789abcdef";
    for (int round = 0; round < 12; ++round) {
        const int w = 1 + static_cast<int>(random() % 23), h = 1 + static_cast<int>(random() % 9);
        std::vector<int> pixels(static_cast<size_t>(w * h));
        std::string art = "# random\nimage " + std::to_string(w) + "x" + std::to_string(h) + "\n";
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int v = static_cast<int>(random() % 16);
                pixels[static_cast<size_t>(y * w + x)] = v;
                art += digits[v];
            }
            art += "\n";
        }
        dir.write("pic.bitmap.txt", art);
        auto module = dir.compile("9 BITMAP \"pic.bitmap.txt\"\n");
        KernelModule k(module);
        std::vector<uint8_t> b = k.read(9, 2);
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const uint32_t stride = ((static_cast<uint32_t>(w) * 4 + 31) / 32) * 4;
        ASSERT_EQ(b.size(), 40 + 64 + stride * static_cast<uint32_t>(h));
        expectInfoHeader(b, 0, static_cast<uint32_t>(w), static_cast<uint32_t>(h), 4,
                         stride * static_cast<uint32_t>(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(nibbleAt(b, 104, w, h, x, y), pixels[static_cast<size_t>(y * w + x)]) << x << "," << y;
    }
}

TEST(Bitmap, StandardPaletteInPlatformOrder) {
    ScriptDir dir;
    dir.write("one.bitmap.txt", "image 1x1\nf\n");
    auto module = dir.compile("1 BITMAP \"one.bitmap.txt\"\n");
    const auto& b = module.resources.at(0).bytes;
    const uint32_t rgb[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                              0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) {
        size_t at = 40 + static_cast<size_t>(i) * 4; // RGBQUAD: blue, green, red, 0
        EXPECT_EQ(static_cast<uint32_t>(b[at + 2] << 16 | b[at + 1] << 8 | b[at]), rgb[i]) << i;
        EXPECT_EQ(b[at + 3], 0);
    }
}

TEST(Bitmap, APaletteLineOrdersTheTableAndKeepsEachPixelsColour) {
    ScriptDir dir;
    // Dark grey before light grey, as some bitmaps list them; white first.
    dir.write("two.bitmap.txt",
              "palette white darkred darkgreen olive darkblue darkmagenta darkcyan darkgrey lightgrey "
              "red green yellow blue magenta cyan black\nimage 4x1\n78f0\n");
    auto module = dir.compile("1 BITMAP \"two.bitmap.txt\"\n");
    const auto& b = module.resources.at(0).bytes;
    auto colourAt = [&](int index) {
        const size_t at = 40 + static_cast<size_t>(index) * 4;
        return static_cast<uint32_t>(b[at + 2] << 16 | b[at + 1] << 8 | b[at]);
    };
    const uint32_t written[4] = {0xC0C0C0, 0x808080, 0xFFFFFF, 0x000000}; // the pixels' colours, in order
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(colourAt(nibbleAt(b, 104, 4, 1, x, 0)), written[x]) << x;
    EXPECT_EQ(colourAt(0), 0xFFFFFFu);
    EXPECT_EQ(colourAt(7), 0x808080u);
    EXPECT_EQ(colourAt(8), 0xC0C0C0u);
}

TEST(Icon, TwoImagesWithMaskAndDirectory) {
    ScriptDir dir;
    std::string art = "key k black\nkey r red\nkey w white\nimage 32x32\n";
    for (int y = 0; y < 32; ++y) {
        std::string row(32, '.');
        row[static_cast<size_t>(y)] = 'r'; // a red diagonal on transparency
        if (y == 0)
            row[31] = '~';
        art += row + "\n";
    }
    art += "image 16x16\n";
    for (int y = 0; y < 16; ++y)
        art += std::string(16, y < 8 ? 'w' : 'k') + "\n";
    dir.write("res/app.icon.txt", art);
    auto module = dir.compile("128 ICON \"res/app.icon.txt\"\n");
    KernelModule k(module);

    std::vector<uint8_t> group = k.read(128, 14);
    ASSERT_EQ(group.size(), 6u + 2 * 14);
    EXPECT_EQ(word(group, 0), 0);
    EXPECT_EQ(word(group, 2), 1);
    EXPECT_EQ(word(group, 4), 2);
    const uint32_t size32 = 40 + 64 + 32 * 16 + 32 * 4, size16 = 40 + 64 + 16 * 8 + 16 * 4;
    const uint8_t sides[2] = {32, 16};
    const uint32_t sizes[2] = {size32, size16};
    for (int i = 0; i < 2; ++i) {
        size_t e = 6 + static_cast<size_t>(i) * 14;
        EXPECT_EQ(group[e], sides[i]);
        EXPECT_EQ(group[e + 1], sides[i]);
        EXPECT_EQ(group[e + 2], 16); // colours
        EXPECT_EQ(word(group, e + 4), 1);
        EXPECT_EQ(word(group, e + 6), 4);
        EXPECT_EQ(dword(group, e + 8), sizes[i]);
        std::vector<uint8_t> image = k.read(word(group, e + 12), 3);
        EXPECT_EQ(image.size(), sizes[i]);
    }

    std::vector<uint8_t> big = k.read(word(group, 6 + 12), 3);
    expectInfoHeader(big, 0, 32, 64, 4, 32 * 16 + 32 * 4);
    const size_t xorBits = 104, andBits = 104 + 32 * 16;
    EXPECT_EQ(nibbleAt(big, xorBits, 32, 32, 5, 5), 9);   // red
    EXPECT_EQ(bitAt(big, andBits, 32, 32, 5, 5), 0);      // opaque
    EXPECT_EQ(nibbleAt(big, xorBits, 32, 32, 6, 5), 0);   // transparent: black colour...
    EXPECT_EQ(bitAt(big, andBits, 32, 32, 6, 5), 1);      // ...and mask set
    EXPECT_EQ(nibbleAt(big, xorBits, 32, 32, 31, 0), 15); // inverted: white colour, mask set
    EXPECT_EQ(bitAt(big, andBits, 32, 32, 31, 0), 1);

    std::vector<uint8_t> small = k.read(word(group, 6 + 14 + 12), 3);
    expectInfoHeader(small, 0, 16, 32, 4, 16 * 8 + 16 * 4);
    EXPECT_EQ(nibbleAt(small, 104, 16, 16, 3, 2), 15);
    EXPECT_EQ(nibbleAt(small, 104, 16, 16, 3, 12), 0);
    EXPECT_EQ(bitAt(small, 104 + 16 * 8, 16, 16, 3, 12), 0);
}

TEST(Cursor, HotspotOneBitImageAndDirectory) {
    ScriptDir dir;
    std::string art = "image 16x16\nhotspot 3 5\n";
    for (int y = 0; y < 16; ++y)
        art += std::string(4, '0') + std::string(4, 'f') + std::string(4, '.') + std::string(4, '~') + "\n";
    dir.write("arrow.cursor.txt", art);
    // A second icon and cursor continue the numbering of their images.
    std::string icon = "image 16x16\n";
    for (int y = 0; y < 16; ++y)
        icon += std::string(16, '0') + "\n";
    dir.write("one.icon.txt", icon);
    auto module = dir.compile("1 ICON \"one.icon.txt\"\nARROW CURSOR \"arrow.cursor.txt\"\n"
                              "2 CURSOR \"arrow.cursor.txt\"\n");
    KernelModule k(module);
    std::vector<uint8_t> group = k.read("ARROW", MAKEINTRESOURCE(12));
    ASSERT_EQ(group.size(), 6u + 14);
    EXPECT_EQ(word(group, 2), 2);
    EXPECT_EQ(word(group, 4), 1);
    EXPECT_EQ(word(group, 6), 16);
    EXPECT_EQ(word(group, 8), 32);
    EXPECT_EQ(word(group, 10), 1);
    EXPECT_EQ(word(group, 12), 1);
    const uint32_t size = 4 + 40 + 8 + 16 * 4 * 2;
    EXPECT_EQ(dword(group, 14), size);
    EXPECT_EQ(word(group, 18), 1);
    EXPECT_EQ(word(k.read(2, 12), 18), 2);

    std::vector<uint8_t> image = k.read(1, 1);
    ASSERT_EQ(image.size(), size);
    EXPECT_EQ(word(image, 0), 3);
    EXPECT_EQ(word(image, 2), 5);
    expectInfoHeader(image, 4, 16, 32, 1, 16 * 4 * 2);
    EXPECT_EQ(dword(image, 44), 0x000000u);
    EXPECT_EQ(dword(image, 48), 0xFFFFFFu);
    const size_t xorBits = 52, andBits = 52 + 64;
    const int expectXor[4] = {0, 1, 0, 1}, expectAnd[4] = {0, 0, 1, 1}; // black, white, transparent, inverted
    for (int part = 0; part < 4; ++part) {
        EXPECT_EQ(bitAt(image, xorBits, 16, 16, part * 4 + 1, 7), expectXor[part]) << part;
        EXPECT_EQ(bitAt(image, andBits, 16, 16, part * 4 + 1, 7), expectAnd[part]) << part;
    }
}

} // namespace
