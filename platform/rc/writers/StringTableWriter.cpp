/*
 * Packs a block of strings in slot order, each behind its length.
 */
#include "platform/rc/writers/StringTableWriter.h"

#include "platform/rc/writers/ByteWriter.h"

namespace rc {

std::vector<uint8_t> writeStringBlock(const StringBlock& block) {
    ByteWriter out;
    for (const auto& s : block) {
        const std::string text = s.value_or(std::string());
        // A missing string still writes a zero length, which keeps later strings in their slots.
        out.put8(static_cast<uint8_t>(text.size()));
        out.putBytes(std::vector<uint8_t>(text.begin(), text.end()));
    }
    return out.take();
}

} // namespace rc
