// Reads the pixels of an X window dump (the XWD files `xwd` writes), for the
// end-to-end tests of the real window:
//
//   xwd_pixels FILE                  prints "WIDTH HEIGHT"
//   xwd_pixels FILE at X Y           prints "R G B" of that pixel
//   xwd_pixels FILE find R G B N     prints "X Y" of the middle of the first
//                                    row run of at least N pixels of that
//                                    colour, or fails
//
// Only the true-colour formats an X server of today writes are read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The header fields that are needed, in host byte order, with the whole file in data; pixelsAt is
// the offset in data of the top left pixel.
struct Dump {
    uint32_t width = 0, height = 0, bytesPerLine = 0, bitsPerPixel = 0, byteOrder = 0;
    uint32_t redMask = 0, greenMask = 0, blueMask = 0;
    std::vector<uint8_t> data;
    size_t pixelsAt = 0;
};

// XWD header fields are 32-bit, most significant byte first, whatever the pixels' own order. The
// caller must make sure that four bytes exist from at onwards.
uint32_t bigEndian(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Being noreturn, it lets callers go on without an else and lets main end in a call to it. The
// exit status is 1, the same as for a colour that find does not meet.
[[noreturn]] void fail(const std::string& message) {
    std::cerr << "xwd_pixels: " << message << '\n';
    std::exit(1);
}

Dump readDump(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        fail(std::string("cannot open ") + path);
    Dump dump;
    dump.data.assign(std::istreambuf_iterator<char>(file), {});
    // The fixed part of the header is 25 fields of four bytes; with 100 bytes present, every
    // bigEndian call below stays inside the data.
    if (dump.data.size() < 100)
        fail("not an XWD file");
    const uint32_t headerSize = bigEndian(dump.data, 0);
    if (bigEndian(dump.data, 4) != 7 || bigEndian(dump.data, 8) != 2)
        fail("not a version 7 ZPixmap dump");
    dump.width = bigEndian(dump.data, 16);
    dump.height = bigEndian(dump.data, 20);
    dump.byteOrder = bigEndian(dump.data, 28);
    dump.bitsPerPixel = bigEndian(dump.data, 44);
    dump.bytesPerLine = bigEndian(dump.data, 48);
    dump.redMask = bigEndian(dump.data, 56);
    dump.greenMask = bigEndian(dump.data, 60);
    dump.blueMask = bigEndian(dump.data, 64);
    const uint32_t colours = bigEndian(dump.data, 76);
    if (dump.bitsPerPixel != 32 && dump.bitsPerPixel != 24)
        fail("only 24 and 32 bits per pixel are read");
    if (dump.width == 0 || dump.height == 0 || dump.width > 65535 || dump.height > 65535)
        fail("bad size");
    // The header size covers the window name after the fixed fields, and each colour entry takes
    // 12 bytes. A header of 107 bytes with 256 colours puts the pixels at 107 + 3072 = 3179.
    dump.pixelsAt = uint64_t{headerSize} + uint64_t{colours} * 12;
    const uint64_t needed = dump.pixelsAt + uint64_t{dump.bytesPerLine} * dump.height;
    // rgbAt indexes without checks and relies on both conditions: all rows lie in the file, and a
    // row is long enough for its pixels. A width of 100 at 24 bits needs at least 300 bytes per
    // line. The sums are 64-bit so that large header values do not wrap.
    if (needed > dump.data.size() || uint64_t{dump.bytesPerLine} * 8 < uint64_t{dump.width} * dump.bitsPerPixel)
        fail("the file is cut short");
    return dump;
}

// Moves the masked bits down to bit 0: pixel 0x123456 with mask 0xFF0000 shifts by 16 and gives
// 0x12. A zero mask has to return early, as the loop looks for a set bit.
uint8_t channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    return static_cast<uint8_t>((pixel & mask) >> shift);
}

// x and y must lie inside the picture. Rows are bytesPerLine apart, padding included: with 400
// bytes per line and 32 bits per pixel, x 2 and y 1 are 408 bytes past pixelsAt.
void rgbAt(const Dump& dump, uint32_t x, uint32_t y, int rgb[3]) {
    const size_t bytes = dump.bitsPerPixel / 8;
    const size_t at = dump.pixelsAt + size_t{y} * dump.bytesPerLine + x * bytes;
    uint32_t pixel = 0;
    for (size_t i = 0; i < bytes; ++i) {
        const uint32_t byte = dump.data[at + i];
        // Byte order 0 means the least significant byte comes first: bytes 56 34 12 (hex) make
        // 0x123456. With any other value the same bytes make 0x563412.
        pixel |= dump.byteOrder == 0 ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
    }
    rgb[0] = channel(pixel, dump.redMask);
    rgb[1] = channel(pixel, dump.greenMask);
    rgb[2] = channel(pixel, dump.blueMask);
}

// Takes a whole decimal argument from 0 to 65535, the limit readDump sets on a side. Empty text,
// trailing characters and values out of range end the program.
long number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!*text || *end || value < 0 || value > 65535)
        fail(std::string("bad number '") + text + "'");
    return value;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        fail("usage: xwd_pixels FILE [at X Y | find R G B N]");
    const Dump dump = readDump(argv[1]);
    const std::string command = argc > 2 ? argv[2] : "";
    if (command.empty()) {
        std::printf("%u %u\n", dump.width, dump.height);
        return 0;
    }
    if (command == "at" && argc == 5) {
        const auto x = static_cast<uint32_t>(number(argv[3]));
        const auto y = static_cast<uint32_t>(number(argv[4]));
        if (x >= dump.width || y >= dump.height)
            fail("outside the picture");
        int rgb[3];
        rgbAt(dump, x, y, rgb);
        std::printf("%d %d %d\n", rgb[0], rgb[1], rgb[2]);
        return 0;
    }
    if (command == "find" && argc == 7) {
        const int want[3] = {static_cast<int>(number(argv[3])), static_cast<int>(number(argv[4])),
                             static_cast<int>(number(argv[5]))};
        const long length = number(argv[6]);
        for (uint32_t y = 0; y < dump.height; ++y) {
            long run = 0;
            for (uint32_t x = 0; x < dump.width; ++x) {
                int rgb[3];
                rgbAt(dump, x, y, rgb);
                // Counts the matching pixels that end at x; starting at 0 in each row, a run never
                // continues from one row into the next.
                run = rgb[0] == want[0] && rgb[1] == want[1] && rgb[2] == want[2] ? run + 1 : 0;
                if (run >= length) {
                    // The run is long enough, but may go on; it is followed to its real end so
                    // that the middle is that of the whole run.
                    uint32_t end = x;
                    while (end + 1 < dump.width) {
                        rgbAt(dump, end + 1, y, rgb);
                        if (rgb[0] != want[0] || rgb[1] != want[1] || rgb[2] != want[2])
                            break;
                        ++end;
                    }
                    // x - run + 1 is the run's first column. With N 3 and columns 4 to 9 matching,
                    // the test succeeds at x 6, end becomes 9, and (4 + 9) / 2 prints 6.
                    std::printf("%ld %u\n", (static_cast<long>(x) - run + 1 + end) / 2, y);
                    return 0;
                }
            }
        }
        // No run was found: nothing is printed, and only the status tells the caller.
        return 1;
    }
    fail("usage: xwd_pixels FILE [at X Y | find R G B N]");
}
