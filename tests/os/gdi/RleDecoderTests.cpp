// The RLE decoder: every escape on small bitmaps, and random streams
// against the plain positional decoding.
#include "DibTestSupport.h"

#include "platform/os/gdi/dib/RleDecoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The stored rows, bottom first, one character a pixel: the index as a hex
// digit, '.' where nothing was set.
std::string decode(const std::vector<uint8_t>& data, bool rle4, int width, int height) {
    gdi::RleDecoder decoder(data.data(), data.size(), rle4, width, height);
    // The buffer is not cleared between rows, so an index means something just where covered()
    // marks the pixel.
    std::vector<uint8_t> indices(static_cast<size_t>(width));
    std::string out;
    // nextRow() goes on delivering rows after the data has ended, up to the bitmap's height, which
    // is why the expected strings end in rows of dots.
    while (decoder.nextRow(indices.data())) {
        const uint8_t* covered = decoder.covered();
        int set = 0;
        for (int x = 0; x < width; ++x) {
            set += covered[x];
            out += covered[x] ? "0123456789ABCDEF"[indices[static_cast<size_t>(x)] & 15] : '.';
        }
        // The decoder's own count has to agree with its flags, so code relying on either sees the
        // same row.
        EXPECT_EQ(decoder.coveredCount(), set);
        out += '|';
    }
    return out;
}

TEST(RleDecoder, EveryEscape) {
    struct Case {
        const char* what;
        bool rle4;
        std::vector<uint8_t> data;
        const char* rows; // 4 x 3, bottom row first
    };
    // In the first delta case, 1 7 sets one pixel and leaves the position at column 1; 0 2 2 1
    // moves two right and one row up to column 3; then 2 8 sets column 3 and its second pixel is
    // cut at the edge. Odd-length literals carry a padding byte: 0 3 1 2 3 is followed by a 0 that
    // is not a pixel.
    const Case cases[] = {
        {"runs and end of line", false, {2, 1, 2, 2, 0, 0, 4, 3, 0, 0, 4, 4, 0, 1}, "1122|3333|4444|"},
        {"end of bitmap leaves the rest", false, {4, 5, 0, 1, 4, 6}, "5555|....|....|"},
        {"delta right and up", false, {1, 7, 0, 2, 2, 1, 2, 8, 0, 1}, "7...|...8|....|"},
        {"delta within the row", false, {1, 7, 0, 2, 2, 0, 1, 9, 0, 0, 0, 1}, "7..9|....|....|"},
        {"absolute run, padded", false, {0, 3, 1, 2, 3, 0, 1, 4, 0, 1}, "1234|....|....|"},
        {"runs past the edge are cut", false, {6, 2, 1, 3, 0, 0, 1, 4, 0, 1}, "2222|4...|....|"},
        {"data ends: the rest stays", false, {4, 1, 0, 0, 2, 2}, "1111|22..|....|"},
        {"data ends inside a literal", false, {0, 4, 5, 6}, "56..|....|....|"},
        {"RLE4 alternates nibbles", true, {3, 0x12, 0, 0, 4, 0xAB, 0, 1}, "121.|ABAB|....|"},
        {"RLE4 absolute, odd count", true, {0, 3, 0x12, 0x30, 1, 0x40, 0, 1}, "1234|....|....|"},
        {"delta to the last row", false, {0, 2, 1, 2, 2, 5, 0, 1}, "....|....|.55.|"},
        {"delta past the last row", false, {0, 2, 0, 9, 2, 5}, "....|....|....|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode(c.data, c.rle4, 4, 3), c.rows) << c.what;
}

TEST(RleDecoder, RandomStreamsMatchPlainDecoding) {
    std::mt19937 rng(77);
    for (int round = 0; round < 3000; ++round) {
        // Rounds alternate between the two encodings, so both get half of the streams.
        bool rle4 = round % 2;
        int width = 1 + static_cast<int>(rng() % 20), height = 1 + static_cast<int>(rng() % 12);
        std::vector<uint8_t> data = dibtest::randomRle(rng, rle4, width, height);
        auto expected = dibtest::decodeRleSimply(data, rle4, width, height);
        std::string want;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // An entry without a value is a pixel the stream never set, shown as a dot like in
                // decode().
                auto v = expected[static_cast<size_t>(y * width + x)];
                want += v ? "0123456789ABCDEF"[*v & 15] : '.';
            }
            want += '|';
        }
        // The high nibbles of RLE8 indices do not show above; compare them too.
        gdi::RleDecoder decoder(data.data(), data.size(), rle4, width, height);
        std::vector<uint8_t> indices(static_cast<size_t>(width));
        // Rows come once and in order, so this pass needs a decoder of its own; y follows the row
        // being delivered, bottom first.
        for (int y = 0; decoder.nextRow(indices.data()); ++y)
            for (int x = 0; x < width; ++x) {
                auto v = expected[static_cast<size_t>(y * width + x)];
                // Pixels that were not set are skipped, as their index is leftover buffer content;
                // decode() below compares the coverage itself.
                if (v) {
                    ASSERT_EQ(indices[static_cast<size_t>(x)], *v) << "round " << round;
                }
            }
        ASSERT_EQ(decode(data, rle4, width, height), want) << "round " << round;
    }
}

} // namespace
