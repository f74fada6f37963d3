/*
 * Packs accelerator entries into the bytes of a table; no entries give an empty result.
 */
#include "platform/rc/writers/AcceleratorWriter.h"

#include "platform/rc/writers/ByteWriter.h"

namespace rc {

std::vector<uint8_t> writeAcceleratorTable(const std::vector<Accelerator>& entries) {
    ByteWriter out;
    for (size_t i = 0; i < entries.size(); ++i) {
        uint8_t flags = entries[i].flags;
        // Set on the local copy, so the caller's entry keeps its flags.
        if (i + 1 == entries.size())
            flags |= accelflag::Last;
        out.put8(flags);
        out.put16(entries[i].key);
        out.put16(entries[i].command);
    }
    return out.take();
}

} // namespace rc
