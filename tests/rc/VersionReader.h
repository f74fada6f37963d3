// Reads a compiled version block back into its tree of blocks, checking every
// length and alignment as a version reader walks them.
#pragma once

#include "RcTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rctest {

// Turns a flat run of bytes into nested nodes, each with a key, raw value bytes and child blocks.
// readVersionNode calls itself for each child, passing the parent's end as the limit; dwordAt then
// picks little-endian numbers out of a value.
struct VersionNode {
    std::string key;
    std::vector<uint8_t> value;
    std::vector<VersionNode> children;
};

inline VersionNode readVersionNode(const std::vector<uint8_t>& b, size_t at, size_t limit) {
    VersionNode n;
    Reader r(b);
    r.seek(at);
    EXPECT_EQ(at % 4, 0u) << "block at an unaligned offset";
    const uint16_t length = r.u16();
    const uint16_t valueLength = r.u16();
    EXPECT_LE(at + length, limit);
    EXPECT_EQ(length % 4, 0);
    n.key = r.str();
    // Rounds up to the next multiple of four: 13 becomes 16, and 16 stays.
    r.seek((r.pos() + 3) & ~size_t(3));
    for (uint16_t i = 0; i < valueLength; ++i)
        n.value.push_back(r.u8());
    size_t child = (r.pos() + 3) & ~size_t(3);
    while (child < at + length) {
        VersionNode c = readVersionNode(b, child, at + length);
        uint16_t childLength = static_cast<uint16_t>(b[child] | b[child + 1] << 8);
        // A zero length would leave the offset where it is and the loop without end.
        if (childLength == 0)
            break;
        n.children.push_back(c);
        child += childLength;
    }
    return n;
}

inline uint32_t dwordAt(const std::vector<uint8_t>& v, size_t at) {
    return static_cast<uint32_t>(v[at] | v[at + 1] << 8 | v[at + 2] << 16 | static_cast<uint32_t>(v[at + 3]) << 24);
}

} // namespace rctest
