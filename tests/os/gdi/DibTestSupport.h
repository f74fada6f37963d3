// Device-independent bitmaps for the tests: a description, the bytes it
// packs to, and the plain per-pixel reading every fast path is held
// against.
#pragma once

#include "platform/os/api/gdi.h"
#include "platform/os/api/kernel.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

namespace dibtest {

// Builds bitmaps as plain values, packs them into the bytes the GDI calls take, and works out the
// expected picture the slow way. randomDib fills a Dib; info, bits and packed turn it into memory
// that GlobalBytes can hold locked for a call, while pictureOf reads the same Dib without going
// through the packed rows. Pixels are in picture order, top row first, and storedRow converts to
// the order in memory. The colour, nearest and Axis helpers supply the rest of an expected result.
// Random choices come from the caller's generator, so an extra draw changes the later cases of a
// seeded test.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Low byte first, higher bits dropped: 0x1234 is stored as 34 12. The vector must already reach at
// + 1, since indexing does not grow it.
inline void put16(std::vector<uint8_t>& d, size_t at, uint32_t v) {
    d[at] = static_cast<uint8_t>(v);
    d[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void put32(std::vector<uint8_t>& d, size_t at, uint32_t v) {
    put16(d, at, v);
    put16(d, at + 2, v >> 16);
}

enum class Compression { None, Rle8, Rle4 };

// Nothing checks the fields against each other. Whoever fills one in must give pixels width *
// height values before bits() packs an uncompressed bitmap, even for the default 1 x 1.
struct Dib {
    int width = 1, height = 1;
    // 1, 4, 8 and 16 are packed specially; other values are taken as whole bytes per pixel, which
    // suits 24 and 32.
    int bitCount = 8;
    bool topDown = false;
    // Any value but 12 gets the 40-byte layout, so it must then be at least 40.
    int headerSize = 40; // 12 for a core header
    Compression compression = Compression::None;
    UINT usage = DIB_RGB_COLORS;
    // Written on its own, not derived from the table. randomDib leaves it 0 for a table of the
    // default length and stores the count otherwise.
    uint32_t clrUsed = 0;          // as written
    std::vector<Rgb> colors;       // DIB_RGB_COLORS table as stored
    std::vector<uint16_t> indices; // DIB_PAL_COLORS table as stored
    std::vector<uint32_t> pixels;  // picture order, top row first: index or 0xRRGGBB
    std::vector<uint8_t> rle;      // the compressed bits

    bool core() const { return headerSize == 12; }
    size_t entries() const { return usage == DIB_PAL_COLORS ? indices.size() : colors.size(); }
    // A palette index takes two bytes, a core colour three, and other colours four with a zero
    // byte at the end.
    size_t entrySize() const { return usage == DIB_PAL_COLORS ? 2 : core() ? 3 : 4; }
    // Rows are padded to four bytes: 9 pixels of 8 bits are 72 bits, (72 + 31) / 32 = 3 words, so
    // 12 bytes.
    uint32_t stride() const { return static_cast<uint32_t>(((width * bitCount + 31) / 32) * 4); }
    // Bottom-up bitmaps keep the last picture row first: with height 3, row 0 is stored as row 2.
    int storedRow(int y) const { return topDown ? y : height - 1 - y; }
    // Entries a pixel can name.
    size_t usable() const { return bitCount <= 8 ? std::min<size_t>(entries(), size_t{1} << bitCount) : 0; }

    std::vector<uint8_t> bits() const {
        if (compression != Compression::None)
            return rle;
        // Starting from zero matters: the 1 and 4 bit cases only OR their bits in, and the row
        // padding stays zero.
        std::vector<uint8_t> out(static_cast<size_t>(stride()) * height, 0);
        for (int y = 0; y < height; ++y) {
            uint8_t* row = out.data() + static_cast<size_t>(storedRow(y)) * stride();
            for (int x = 0; x < width; ++x) {
                uint32_t v = pixels[static_cast<size_t>(y * width + x)];
                switch (bitCount) {
                case 1:
                    // The leftmost pixel is the highest bit: x = 9 goes to byte 1, shifted by 6.
                    row[x / 8] |= static_cast<uint8_t>((v & 1) << (7 - x % 8));
                    break;
                case 4:
                    // Even x takes the high half of the byte, odd x the low half.
                    row[x / 2] |= static_cast<uint8_t>((v & 15) << (x % 2 ? 0 : 4));
                    break;
                case 8:
                    row[x] = static_cast<uint8_t>(v);
                    break;
                case 16:
                    row[x * 2] = static_cast<uint8_t>(v);
                    row[x * 2 + 1] = static_cast<uint8_t>(v >> 8);
                    break;
                default: {
                    uint8_t* p = row + static_cast<size_t>(x) * (bitCount / 8);
                    // The value is 0xRRGGBB, so low byte first gives blue, green, red: 0x112233
                    // becomes 33 22 11.
                    p[0] = static_cast<uint8_t>(v);
                    p[1] = static_cast<uint8_t>(v >> 8);
                    p[2] = static_cast<uint8_t>(v >> 16);
                    if (bitCount == 32)
                        p[3] = 0xA5; // never read
                    break;
                }
                }
            }
        }
        return out;
    }

    // Header and colour table.
    std::vector<uint8_t> info() const {
        // The nonzero filler survives only in header bytes past 40; the fields and the table
        // overwrite the rest.
        std::vector<uint8_t> d(static_cast<size_t>(headerSize) + entries() * entrySize(), 0x5A);
        put32(d, 0, static_cast<uint32_t>(headerSize));
        if (core()) {
            // Core sizes are 16 bits wide and the height is written without a sign, so topDown
            // must stay false here or the header would disagree with storedRow.
            put16(d, 4, static_cast<uint32_t>(width));
            put16(d, 6, static_cast<uint32_t>(height));
            put16(d, 8, 1);
            put16(d, 10, static_cast<uint32_t>(bitCount));
        } else {
            put32(d, 4, static_cast<uint32_t>(width));
            // A negative height is what marks the rows as stored top first.
            put32(d, 8, static_cast<uint32_t>(topDown ? -height : height));
            put16(d, 12, 1);
            put16(d, 14, static_cast<uint32_t>(bitCount));
            put32(d, 16, compression == Compression::Rle8 ? BI_RLE8 : compression == Compression::Rle4 ? BI_RLE4 : 0);
            put32(d, 20, compression != Compression::None ? static_cast<uint32_t>(rle.size()) : 0);
            put32(d, 24, 0);
            put32(d, 28, 0);
            put32(d, 32, clrUsed);
            put32(d, 36, 0);
            // The rest of a longer header is whatever it is: it must not matter.
        }
        size_t at = static_cast<size_t>(headerSize);
        for (size_t i = 0; i < entries(); ++i, at += entrySize()) {
            if (usage == DIB_PAL_COLORS) {
                put16(d, at, indices[i]);
                continue;
            }
            d[at] = colors[i].b;
            d[at + 1] = colors[i].g;
            d[at + 2] = colors[i].r;
            if (!core())
                d[at + 3] = 0;
        }
        return d;
    }

    // The bits follow the table with no gap, so a reader finds them at headerSize + entries() *
    // entrySize(), also for true colour with a table.
    std::vector<uint8_t> packed() const {
        std::vector<uint8_t> d = info(), b = bits();
        d.insert(d.end(), b.begin(), b.end());
        return d;
    }
};

// The picture of an RLE stream, decoded the plain way: a position that
// moves, pixels written only inside the bitmap. Unset pixels stay nullopt.
inline std::vector<std::optional<uint32_t>> decodeRleSimply(const std::vector<uint8_t>& data, bool rle4, int width,
                                                            int height) {
    // Rows are in stored order, the first row of the stream at index 0; pictureOf turns them into
    // picture order.
    std::vector<std::optional<uint32_t>> stored(static_cast<size_t>(width * height));
    int x = 0, y = 0;
    size_t i = 0;
    // x moves on even when nothing is written, so a run past the right edge is lost there instead
    // of wrapping into the next row.
    auto set = [&](uint32_t v) {
        if (x < width && y < height)
            stored[static_cast<size_t>(y * width + x)] = v;
        ++x;
    };
    // Each record starts with two bytes, so a single byte left at the end stops the decoding.
    while (i + 1 < data.size() && y < height) {
        // A nonzero first byte is a run length. Zero makes the second byte an escape: 0 ends the
        // line, 1 ends the bitmap, 2 is a delta, and larger values count literal pixels.
        int n = data[i], v = data[i + 1];
        i += 2;
        if (n > 0) {
            for (int k = 0; k < n; ++k)
                set(rle4 ? ((k % 2) ? (v & 15) : (v >> 4)) : v);
        } else if (v == 0) {
            x = 0;
            ++y;
        } else if (v == 1) {
            break;
        } else if (v == 2) {
            if (i + 1 >= data.size())
                break;
            // A delta adds to the position without resetting x, and the pixels it jumps over stay
            // unset.
            x += data[i];
            y += data[i + 1];
            i += 2;
        } else {
            // Two RLE4 pixels share a byte, so 5 literal pixels take 3 bytes.
            size_t bytes = rle4 ? (static_cast<size_t>(v) + 1) / 2 : static_cast<size_t>(v);
            for (int k = 0; k < v; ++k) {
                size_t at = i + (rle4 ? static_cast<size_t>(k) / 2 : static_cast<size_t>(k));
                // A literal run that is cut short still sets the pixels it has. The step below
                // then carries i to the end or past it, which ends the outer loop.
                if (at >= data.size())
                    break;
                set(rle4 ? ((k % 2) ? (data[at] & 15) : (data[at] >> 4)) : data[at]);
            }
            // Literal data is padded to an even length: 3 bytes advance i by 4.
            i += (bytes + 1) & ~size_t{1};
        }
    }
    return stored;
}

// A random RLE stream over a width x height bitmap: runs, literal runs,
// deltas, ends of line, mostly an end of bitmap.
inline std::vector<uint8_t> randomRle(std::mt19937& rng, bool rle4, int width, int height) {
    std::vector<uint8_t> out;
    int maxValue = rle4 ? 0xFF : 0xFF;
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int ops = pick(0, width * height / 2 + 8);
    for (int k = 0; k < ops; ++k) {
        // Of ten draws, four give a run, two a literal run, one a delta and three an end of line.
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3:
            // Up to three pixels wider than the bitmap, to exercise the right edge, and at most
            // 255 to fit the length byte.
            out.push_back(static_cast<uint8_t>(pick(1, std::min(255, width + 3))));
            out.push_back(static_cast<uint8_t>(pick(0, maxValue)));
            break;
        case 4:
        case 5: {
            // Literal counts start at 3 because 0, 1 and 2 in this place are the other escapes.
            int n = pick(3, std::min(255, width + 5));
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(n));
            size_t bytes = rle4 ? (static_cast<size_t>(n) + 1) / 2 : static_cast<size_t>(n);
            for (size_t b = 0; b < bytes; ++b)
                out.push_back(static_cast<uint8_t>(pick(0, 255)));
            if (bytes % 2)
                out.push_back(0);
            break;
        }
        case 6:
            out.push_back(0);
            out.push_back(2);
            out.push_back(static_cast<uint8_t>(pick(0, 6)));
            out.push_back(static_cast<uint8_t>(pick(0, 2)));
            break;
        default:
            out.push_back(0);
            out.push_back(0);
            break;
        }
    }
    // Four streams in five end properly. The others just stop, and about half of those that are
    // not empty also lose their last byte.
    if (pick(0, 4) != 0) {
        out.push_back(0);
        out.push_back(1);
    } else if (!out.empty() && pick(0, 1)) {
        out.pop_back(); // cut in the middle of a record
    }
    return out;
}

// A random bitmap of the bit count (and compression) with a random colour
// table, possibly short, possibly of palette indices.
inline Dib randomDib(std::mt19937& rng, int bitCount, Compression compression, bool core, UINT usage,
                     int maxIndex = 300) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Dib d;
    d.bitCount = bitCount;
    d.compression = compression;
    d.usage = usage;
    d.width = pick(1, 37);
    d.height = pick(1, 23);
    static const int infoSizes[] = {40, 52, 56, 108, 124};
    d.headerSize = core ? 12 : infoSizes[pick(0, 4)];
    // Only a header with a signed height can say top-down, and RLE data is kept bottom-up.
    d.topDown = !core && compression == Compression::None && pick(0, 3) == 0;
    size_t full = bitCount <= 8 ? size_t{1} << bitCount : 0;
    size_t entries = full;
    if (!core) {
        // About a third of these tables may be short, yet pixels below are drawn from the full
        // range, so an index can lie beyond the table.
        if (bitCount <= 8 && pick(0, 2) == 0)
            entries = static_cast<size_t>(pick(1, static_cast<int>(full)));
        if (bitCount > 8 && pick(0, 3) == 0)
            entries = static_cast<size_t>(pick(1, 3)); // skipped before the bits
        d.clrUsed = entries == full ? 0 : static_cast<uint32_t>(entries);
    }
    for (size_t i = 0; i < entries; ++i) {
        if (usage == DIB_PAL_COLORS)
            d.indices.push_back(static_cast<uint16_t>(pick(0, maxIndex)));
        else
            d.colors.push_back({static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)),
                                static_cast<uint8_t>(pick(0, 255))});
    }
    d.pixels.resize(static_cast<size_t>(d.width * d.height));
    for (uint32_t& p : d.pixels)
        p = bitCount <= 8    ? static_cast<uint32_t>(pick(0, static_cast<int>(full) - 1))
            : bitCount == 16 ? static_cast<uint32_t>(pick(0, 0xFFFF))
                             : static_cast<uint32_t>(pick(0, 0xFFFFFF));
    if (compression != Compression::None)
        d.rle = randomRle(rng, compression == Compression::Rle4, d.width, d.height);
    return d;
}

// The picture as the plain reading sees it: per pixel (top row first) the
// index or colour, nullopt where RLE data never reached.
inline std::vector<std::optional<uint32_t>> pictureOf(const Dib& d) {
    std::vector<std::optional<uint32_t>> out(static_cast<size_t>(d.width * d.height));
    if (d.compression == Compression::None) {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = d.pixels[i];
        return out;
    }
    // Only the compressed bits count here; the values in pixels play no part in an RLE picture.
    auto stored = decodeRleSimply(d.rle, d.compression == Compression::Rle4, d.width, d.height);
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            out[static_cast<size_t>(y * d.width + x)] = stored[static_cast<size_t>(d.storedRow(y) * d.width + x)];
    return out;
}

// A colour of a true-colour pixel value.
inline Rgb rgbOfPixel(const Dib& d, uint32_t v) {
    // Five bits per channel, top bit ignored. Shifting by 3 leaves the low bits zero, so 31
    // becomes 248 and not 255.
    if (d.bitCount == 16)
        return {static_cast<uint8_t>(((v >> 10) & 31) << 3), static_cast<uint8_t>(((v >> 5) & 31) << 3),
                static_cast<uint8_t>((v & 31) << 3)};
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

inline int distance(Rgb a, Rgb b) {
    int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// The first of the nearest colours.
inline size_t nearest(const std::vector<Rgb>& choices, Rgb c) {
    // The strict comparison keeps the earlier of two equal distances. An empty list also gives 0,
    // so callers must not index with it then.
    size_t best = 0;
    for (size_t i = 1; i < choices.size(); ++i)
        if (distance(choices[i], c) < distance(choices[best], c))
            best = i;
    return best;
}

// White when the channel sum is above half of 765: grey 128 gives 768 and 1, grey 127 gives 762
// and 0.
inline uint32_t monoOf(Rgb c) { return (c.r + c.g + c.b) * 2 > 765 ? 1 : 0; }

// One axis of the transfer: for destination pixel k, the source pixels
// [first, end), cut to the source's size.
struct Axis {
    int destLow, destHigh, sourceLow, sourceHigh;
    bool mirror;
    // Scales the pixel's two edges to the source, rounding down. With 10 source pixels on 3, d = 1
    // gives [3, 6) when combining and [3, 4) when not. The destination must not be empty, as its
    // length divides; false means the group lies outside the source.
    bool group(int d, bool combine, int sourceSize, int& first, int& end) const {
        int dl = destHigh - destLow, sl = sourceHigh - sourceLow;
        // Mirroring counts from the far end: over [0, 4), d = 0 becomes k = 3.
        int k = mirror ? destHigh - 1 - d : d - destLow;
        int a = static_cast<int>(static_cast<int64_t>(k) * sl / dl);
        int b = static_cast<int>(static_cast<int64_t>(k + 1) * sl / dl);
        first = sourceLow + a;
        end = combine && sl > dl ? sourceLow + std::max(a + 1, b) : first + 1;
        first = std::max(first, 0);
        end = std::min(end, sourceSize);
        return first < end;
    }
};

// Reversing both sides cancels out; only one reversed side mirrors.
inline Axis axisOf(int d0, int d1, int s0, int s1) {
    return {std::min(d0, d1), std::max(d0, d1), std::min(s0, s1), std::max(s0, s1), (d1 < d0) != (s1 < s0)};
}

// A global memory block holding bytes, locked for as long as it lives, so
// that the calls know where it ends.
class GlobalBytes {
public:
    // Asks for at least one byte, so an empty vector still requests a real block. If the lock
    // fails, data() is null and nothing is copied.
    explicit GlobalBytes(const std::vector<uint8_t>& bytes)
        : handle_(GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(std::max<size_t>(bytes.size(), 1)))) {
        data_ = static_cast<uint8_t*>(GlobalLock(handle_));
        if (data_ && !bytes.empty())
            std::memcpy(data_, bytes.data(), bytes.size());
    }
    ~GlobalBytes() {
        GlobalUnlock(handle_);
        GlobalFree(handle_);
    }
    // A copy would unlock and free the same handle a second time.
    GlobalBytes(const GlobalBytes&) = delete;
    GlobalBytes& operator=(const GlobalBytes&) = delete;
    uint8_t* data() const { return data_; }
    HGLOBAL handle() const { return handle_; }
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(data_); }

private:
    HGLOBAL handle_;
    uint8_t* data_ = nullptr;
};

} // namespace dibtest
