// The checked reader of DIB headers and colour tables, and the calls that
// must refuse what it refuses and never read past the block a bitmap lies
// in, whatever its header says.
#include "DibTestSupport.h"
#include "GdiFixture.h"

#include <functional>

#include "platform/os/gdi/dib/BlockExtent.h"
#include "platform/os/gdi/dib/DibImage.h"
#include "platform/os/gdi/dib/DibInfo.h"

namespace {

using namespace dibtest;

// Headers, tables and pixel data are damaged or cut at chosen places, and the tests check which
// ones are still accepted. eightBit makes the sound bitmap they start from: all 256 colours are
// {1, 2, 3}, so whatever index is drawn shows as RGB(1, 2, 3). The DibInfoReader tests hand edited
// bytes straight to the reader, while the DibBounds tests put them in global blocks and go mostly
// through the drawing calls, where a result of 0 means refused.
Dib eightBit(int width, int height) {
    Dib d;
    d.width = width;
    d.height = height;
    d.bitCount = 8;
    d.colors.assign(256, Rgb{1, 2, 3});
    d.pixels.assign(static_cast<size_t>(width * height), 7);
    return d;
}

TEST(DibInfoReader, HeaderSizesKindsAndRefusals) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> edit;
        bool readable;
    };
    // The unedited bytes are a 40-byte header and 256 four-byte colours, 1064 in all, so 257
    // colours would need 1068. A count of 0x40000001 times 4 wraps to 4 in 32 bits and would look
    // like a tiny table. Height INT32_MIN has no positive counterpart in 32 bits.
    const Case cases[] = {
        {"40-byte header", [](std::vector<uint8_t>&) {}, true},
        {"unknown size 64", [](std::vector<uint8_t>& d) { put32(d, 0, 64); }, false},
        {"unknown size 16", [](std::vector<uint8_t>& d) { put32(d, 0, 16); }, false},
        {"size 0", [](std::vector<uint8_t>& d) { put32(d, 0, 0); }, false},
        {"two planes", [](std::vector<uint8_t>& d) { put16(d, 12, 2); }, false},
        {"2 bits per pixel", [](std::vector<uint8_t>& d) { put16(d, 14, 2); }, false},
        {"BI_RLE4 on 8 bits", [](std::vector<uint8_t>& d) { put32(d, 16, BI_RLE4); }, false},
        {"BI_BITFIELDS", [](std::vector<uint8_t>& d) { put32(d, 16, 3); }, false},
        {"width 0", [](std::vector<uint8_t>& d) { put32(d, 4, 0); }, false},
        {"negative width", [](std::vector<uint8_t>& d) { put32(d, 4, static_cast<uint32_t>(-5)); }, false},
        {"width 32768", [](std::vector<uint8_t>& d) { put32(d, 4, 32768); }, false},
        {"height 0", [](std::vector<uint8_t>& d) { put32(d, 8, 0); }, false},
        {"height INT32_MIN", [](std::vector<uint8_t>& d) { put32(d, 8, 0x80000000u); }, false},
        {"top-down", [](std::vector<uint8_t>& d) { put32(d, 8, static_cast<uint32_t>(-3)); }, true},
        {"top-down RLE8",
         [](std::vector<uint8_t>& d) {
             // Top-down alone is accepted in the case before, so it is the pairing with RLE that
             // is refused here.
             put32(d, 8, static_cast<uint32_t>(-3));
             put32(d, 16, BI_RLE8);
         },
         false},
        {"257 colours, more than the block holds", [](std::vector<uint8_t>& d) { put32(d, 32, 257); }, false},
        {"biClrUsed 0x40000001", [](std::vector<uint8_t>& d) { put32(d, 32, 0x40000001u); }, false},
        {"biClrUsed 0xFFFFFFFF", [](std::vector<uint8_t>& d) { put32(d, 32, 0xFFFFFFFFu); }, false},
        {"table cut short", [](std::vector<uint8_t>& d) { d.resize(40 + 255 * 4); }, false},
        {"header cut short", [](std::vector<uint8_t>& d) { d.resize(39); }, false},
    };
    Dib d = eightBit(5, 3);
    for (const Case& c : cases) {
        // Every case edits a new copy, so no edit carries over to the next.
        std::vector<uint8_t> bytes = d.info();
        c.edit(bytes);
        gdi::DibInfo info;
        EXPECT_EQ(gdi::readDibInfo(bytes.data(), bytes.size(), DIB_RGB_COLORS, info), c.readable) << c.what;
    }
    // Without a known end (a program's own memory), header and table must
    // still fit the platform's 64 KB segment.
    std::vector<uint8_t> bytes = d.info();
    gdi::DibInfo info;
    // This count is 16374, and 40 + 16374 * 4 is exactly 65536, the last size that fits. One more
    // entry gives 65540. The vector itself is far shorter, but its length is not passed on.
    put32(bytes, 32, (0x10000 - 40) / 4);
    EXPECT_TRUE(gdi::readDibHeader(bytes.data(), gdi::UnknownExtent, DIB_RGB_COLORS, info));
    put32(bytes, 32, (0x10000 - 40) / 4 + 1);
    EXPECT_FALSE(gdi::readDibHeader(bytes.data(), gdi::UnknownExtent, DIB_RGB_COLORS, info));
}

TEST(DibInfoReader, LongHeadersReadByTheirFirst40BytesAndTablesFollowThem) {
    for (int size : {40, 52, 56, 108, 124, 12}) {
        Dib d = eightBit(5, 3);
        d.headerSize = size;
        // A core header has no colour count, so its 8-bit table keeps all 256 entries of 3 bytes
        // and the bits start at 12 + 768 = 780. With a 40-byte header and 20 colours they start at
        // 120.
        if (size != 12) {
            d.colors.resize(20); // biClrUsed 20: a short table
            d.clrUsed = 20;
        }
        std::vector<uint8_t> bytes = d.info();
        gdi::DibInfo info;
        ASSERT_TRUE(gdi::readDibInfo(bytes.data(), bytes.size(), DIB_RGB_COLORS, info)) << size;
        EXPECT_EQ(info.width, 5);
        EXPECT_EQ(info.height, 3);
        EXPECT_EQ(info.isCore(), size == 12);
        EXPECT_EQ(info.tableEntries, size == 12 ? 256u : 20u);
        EXPECT_EQ(info.usableEntries, info.tableEntries);
        EXPECT_EQ(info.bitsOffset(), static_cast<uint32_t>(size) + info.tableEntries * (size == 12 ? 3 : 4));
        EXPECT_EQ(info.table, bytes.data() + size);
        // Five bytes a row, padded to a multiple of four.
        EXPECT_EQ(info.stride, 8u);
    }
    // A 24-bit bitmap's optional table is skipped; DIB_PAL_COLORS makes
    // 2-byte entries.
    Dib t = eightBit(3, 1);
    t.bitCount = 24;
    t.colors.resize(16);
    t.clrUsed = 16;
    std::vector<uint8_t> bytes = t.info();
    gdi::DibInfo info;
    ASSERT_TRUE(gdi::readDibInfo(bytes.data(), bytes.size(), DIB_RGB_COLORS, info));
    EXPECT_EQ(info.bitsOffset(), 40u + 64u);
    // The 16 entries count towards the offset of the bits but not as colours, since 24-bit pixels
    // carry their own.
    EXPECT_EQ(info.usableEntries, 0u);
    ASSERT_TRUE(gdi::readDibInfo(bytes.data(), bytes.size(), DIB_PAL_COLORS, info));
    EXPECT_EQ(info.bitsOffset(), 40u + 32u);
    // DIB_RGB_COLORS is 0 and DIB_PAL_COLORS is 1.
    EXPECT_FALSE(gdi::readDibInfo(bytes.data(), bytes.size(), 2, info)) << "no third colour use";
}

class DibBounds : public GdiFixture {};

TEST_F(DibBounds, CallsRefuseBitsShorterThanTheRowsTheyName) {
    HDC dc = memoryDC(8, 8);
    Dib d = eightBit(5, 4);
    std::vector<uint8_t> packed = d.packed();
    // Four rows of 8 bytes make 32, of which 31 remain. The missing byte is padding, as a row has
    // only 5 pixels, yet the row counts as incomplete.
    packed.resize(packed.size() - 1); // the last row is one byte short
    GlobalBytes block(packed);
    const uint8_t* bits = block.data() + d.info().size();
    EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 5, 4, 0, 0, 0, 4, bits, block.info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 5, 4, 0, 0, 5, 4, bits, block.info(), DIB_RGB_COLORS, SRCCOPY), 0);
    // Three whole rows are there: a band of them draws.
    EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 5, 4, 0, 0, 0, 3, bits, block.info(), DIB_RGB_COLORS), 3);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 5, 4);
    EXPECT_EQ(SetDIBits(dc, bitmap, 0, 4, bits, block.info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBits(dc, bitmap, 0, 3, bits, block.info(), DIB_RGB_COLORS), 3);
    // Refusal must leave no bitmap behind the answer 0, so there is nothing to delete.
    EXPECT_EQ(CreateDIBitmap(dc, &block.info()->bmiHeader, CBM_INIT, bits, block.info(), DIB_RGB_COLORS), 0);
    DeleteObject(bitmap);
    release(dc);
}

TEST_F(DibBounds, RleDataIsHeldToItsBlockAndItsSize) {
    HDC dc = memoryDC(8, 8);
    Dib d = eightBit(4, 2);
    d.compression = Compression::Rle8;
    // A run of four pixels of index 9, an end of line, and a second run of four.
    d.rle = {4, 9, 0, 0, 4, 9}; // no end of bitmap: the block ends it
    std::vector<uint8_t> packed = d.packed();
    {
        GlobalBytes block(packed);
        const uint8_t* bits = block.data() + d.info().size();
        EXPECT_EQ(StretchDIBits(dc, 0, 0, 4, 2, 0, 0, 4, 2, bits, block.info(), DIB_RGB_COLORS, SRCCOPY), 2);
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(1, 2, 3));
    }
    // biSizeImage more than the block holds.
    dibtest::put32(packed, 20, 100);
    {
        GlobalBytes block(packed);
        const uint8_t* bits = block.data() + d.info().size();
        EXPECT_EQ(StretchDIBits(dc, 0, 0, 4, 2, 0, 0, 4, 2, bits, block.info(), DIB_RGB_COLORS, SRCCOPY), 0);
    }
    // A header as large as the coordinates allow, with a few bytes of data:
    // the work follows the data. The top row is the last stored one.
    {
        // Made as 1 by 1 and enlarged afterwards, because eightBit would otherwise allocate 32767
        // * 32767 pixels.
        Dib huge = eightBit(1, 1);
        huge.width = huge.height = 32767;
        huge.compression = Compression::Rle8;
        // Two deltas of 0 right and 255 up reach stored row 510, where a run of three pixels of
        // index 9 is followed by the end of the bitmap. The source rectangle starts at row 510
        // counted from the bottom, so that row lands on target row 7, with pixels 0 to 2 coloured.
        huge.rle = {0, 2, 0, 255, 0, 2, 0, 255, 3, 9, 0, 1};
        GlobalBytes block(huge.packed());
        const uint8_t* bits = block.data() + huge.info().size();
        EXPECT_EQ(StretchDIBits(dc, 0, 0, 8, 8, 0, 510, 8, 8, bits, block.info(), DIB_RGB_COLORS, SRCCOPY), 32767);
        EXPECT_EQ(GetPixel(dc, 0, 7), RGB(1, 2, 3)) << "stored row 510 at the bottom";
        EXPECT_EQ(GetPixel(dc, 3, 7), RGB(255, 255, 255)) << "past the run";
    }
    // Outside any block, an RLE bitmap needs its biSizeImage to be bounded.
    dibtest::put32(packed, 20, 0);
    // The bytes are passed from the vector itself, not from a global block, so with biSizeImage 0
    // nothing tells where the data ends.
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 4, 2, 0, 0, 4, 2, packed.data() + d.info().size(),
                            reinterpret_cast<const BITMAPINFO*>(packed.data()), DIB_RGB_COLORS, SRCCOPY),
              0);
    release(dc);
}

TEST_F(DibBounds, BitsRightBehindAHeaderAtTheEndOfItsBlockHoldNothing) {
    HDC dc = memoryDC(8, 8);
    Dib d = eightBit(5, 4);
    // The block holds header and table only, so the bits pointer is exactly one past its end. It
    // must count as zero bytes of this block, not as memory of unknown extent.
    GlobalBytes block(d.info());
    EXPECT_EQ(
        SetDIBitsToDevice(dc, 0, 0, 5, 4, 0, 0, 0, 4, block.data() + d.info().size(), block.info(), DIB_RGB_COLORS), 0);
    release(dc);
}

TEST_F(DibBounds, PackedBitmapsOfBrushesAndIconsAreHeldToTheirBlocks) {
    Dib d = eightBit(9, 9);
    std::vector<uint8_t> packed = d.packed();
    {
        GlobalBytes block(packed);
        HBRUSH brush = CreateDIBPatternBrush(block.handle(), DIB_RGB_COLORS);
        EXPECT_NE(brush, 0);
        DeleteObject(brush);
    }
    // The 9 rows of 12 bytes need 108, and 104 are left.
    packed.resize(packed.size() - 4);
    GlobalBytes shortened(packed);
    EXPECT_EQ(CreateDIBPatternBrush(shortened.handle(), DIB_RGB_COLORS), 0);

    // An icon image: the colour rows and the mask must both be there.
    Dib icon = eightBit(8, 8);
    icon.colors.resize(16);
    icon.bitCount = 4;
    icon.clrUsed = 16;
    icon.pixels.assign(64, 3);
    std::vector<uint8_t> bytes = icon.info();
    // The header counts the colour rows and the mask rows together, so 8 becomes 16. It is patched
    // after info() so that bits() still makes just 8 colour rows.
    put32(bytes, 8, 16); // image and mask
    std::vector<uint8_t> image = icon.bits();
    bytes.insert(bytes.end(), image.begin(), image.end());
    // The mask has one bit per pixel, so each of its 8 rows is a single byte padded to 4. Colour
    // rows and mask take 32 bytes each.
    bytes.insert(bytes.end(), 8 * 4, 0);
    gdi::IconDib read;
    EXPECT_TRUE(gdi::readIconDib(bytes.data(), bytes.size(), read));
    EXPECT_EQ(read.image.info.height, 8);
    // One byte short cuts only the mask; the colour rows are complete, and the image is still
    // refused.
    EXPECT_FALSE(gdi::readIconDib(bytes.data(), bytes.size() - 1, read));
}

} // namespace
