// Fuzzes the RLE decoder against the plain positional decoding of the same
// stream. Input: width and height (16 bits each, cut to 1..600), 4 or 8
// (any other value means 8), then the RLE bits.
#include "platform/os/gdi/dib/RleDecoder.h"
#include "tests/os/gdi/DibTestSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5)
        return 0;
    int width = 1 + (data[0] | (data[1] << 8)) % 600, height = 1 + (data[2] | (data[3] << 8)) % 600;
    bool rle4 = data[4] == 4;
    // The bits in an allocation of their own, so that a read past them is
    // caught.
    std::vector<uint8_t> bits(data + 5, data + size);
    gdi::RleDecoder decoder(bits.data(), bits.size(), rle4, width, height);
    auto expected = dibtest::decodeRleSimply(bits, rle4, width, height);
    std::vector<uint8_t> indices(static_cast<size_t>(width));
    int row = 0;
    for (; decoder.nextRow(indices.data()); ++row) {
        int set = 0;
        for (int x = 0; x < width; ++x) {
            const auto& want = expected[static_cast<size_t>(row * width + x)];
            bool covered = decoder.covered()[x] != 0;
            set += covered;
            if (covered != want.has_value() || (covered && indices[static_cast<size_t>(x)] != *want))
                std::abort();
        }
        if (set != decoder.coveredCount())
            std::abort();
    }
    if (row != height)
        std::abort();
    return 0;
}
