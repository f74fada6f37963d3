#include "platform/rc/writers/VersionWriter.h"

#include "platform/rc/writers/ByteWriter.h"

namespace rc {

namespace {

constexpr uint32_t kSignature = 0xFEEF04BD;
constexpr uint32_t kStructureVersion = 0x00010000;

// Every block starts on a 4-byte boundary and its length counts the padding
// after its last byte, so a reader steps from block to block by the lengths.
void putNode(ByteWriter& out, const std::string& key, const std::vector<uint8_t>& value,
             const std::vector<VersionNode>& children) {
    const size_t start = out.size();
    out.put16(0); // length, patched below
    out.put16(static_cast<uint16_t>(value.size()));
    out.putString(key);
    out.alignTo4();
    out.putBytes(value);
    out.alignTo4();
    for (const VersionNode& child : children)
        putNode(out, child.key, child.value, child.children);
    out.patch16(start, static_cast<uint16_t>(out.size() - start));
}

std::vector<uint8_t> fixedPart(const VersionInfo& info) {
    ByteWriter out;
    out.put32(kSignature);
    out.put32(kStructureVersion);
    out.put32(info.fileVersionMS);
    out.put32(info.fileVersionLS);
    out.put32(info.productVersionMS);
    out.put32(info.productVersionLS);
    out.put32(info.fileFlagsMask);
    out.put32(info.fileFlags);
    out.put32(info.fileOS);
    out.put32(info.fileType);
    out.put32(info.fileSubtype);
    out.put32(0); // date, high
    out.put32(0); // date, low
    return out.take();
}

} // namespace

std::vector<uint8_t> writeVersionInfo(const VersionInfo& info) {
    ByteWriter out;
    putNode(out, "VS_VERSION_INFO", fixedPart(info), info.children);
    return out.take();
}

} // namespace rc
