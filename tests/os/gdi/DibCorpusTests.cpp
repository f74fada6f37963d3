// Bitmap files written by ImageMagick's convert (see corpus/make-corpus.sh)
// read to the pixels convert itself reads from them: 1, 4, 8 and 24 bits,
// BI_RLE4 and BI_RLE8 with deltas, core headers, version 4 and 5 headers.
#include "DibTestSupport.h"
#include "GdiFixture.h"

#include "platform/os/gdi/objects/Bitmap.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DibCorpus : public GdiFixture {};

TEST_F(DibCorpus, FilesReadAsConvertReadsThem) {
    const std::string source = SIXTEEN_SOURCE_DIR;
    const char* names[] = {"m1",    "c4",    "c8",     "r4",   "r8",    "r8delta", "t24",  "core1",
                           "core4", "core8", "core24", "v4p8", "v4t24", "v5p4",    "v5t24"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> file = fileBytes(source + "/tests/fuzz/gdi/seeds/fuzz_dib/" + name + ".bmp");
        std::vector<uint8_t> expected = fileBytes(source + "/tests/os/gdi/corpus/" + name + ".rgb");
        ASSERT_GT(file.size(), 14u);
        ASSERT_EQ(file[0], 'B');
        // The packed bitmap after the file header, in a block of its own.
        dibtest::GlobalBytes block(std::vector<uint8_t>(file.begin() + 14, file.end()));
        const BITMAPINFO* info = block.info();
        uint32_t headerSize = info->bmiHeader.biSize;
        int width =
            headerSize == 12 ? reinterpret_cast<const BITMAPCOREHEADER*>(info)->bcWidth : info->bmiHeader.biWidth;
        int height =
            headerSize == 12 ? reinterpret_cast<const BITMAPCOREHEADER*>(info)->bcHeight : info->bmiHeader.biHeight;
        ASSERT_EQ(expected.size(), static_cast<size_t>(width * height * 3));
        // convert gives pixels an RLE delta skips the colour of entry 0;
        // they keep the destination's, so the destination starts with it.
        const uint8_t* table = block.data() + headerSize;
        COLORREF first = RGB(table[2], table[1], table[0]);
        HDC dc = memoryDC(width, height);
        HBRUSH fill = CreateSolidBrush(first);
        RECT all{0, 0, static_cast<INT>(width), static_cast<INT>(height)};
        FillRect(dc, &all, fill);
        DeleteObject(fill);
        // The bits where the file header says, which for these files is
        // right after the table.
        uint32_t offBits = file[10] | (file[11] << 8) | (file[12] << 16) | (static_cast<uint32_t>(file[13]) << 24);
        const uint8_t* bits = block.data() + (offBits - 14);
        ASSERT_EQ(SetDIBitsToDevice(dc, 0, 0, static_cast<INT>(width), static_cast<INT>(height), 0, 0, 0,
                                    static_cast<UINT>(height), bits, info, DIB_RGB_COLORS),
                  height);
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = expected.data() + static_cast<size_t>(y * width + x) * 3;
                if (GetPixel(dc, x, y) != RGB(p[0], p[1], p[2]) && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0);
        release(dc);
    }
}

} // namespace
