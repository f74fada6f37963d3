/*
 * Steps over the strings before the wanted one, as each length tells where the next begins. The
 * resulting view points into the block and is valid only as long as the block is.
 */
#include "platform/os/kernel/resource/StringTable.h"

namespace kernel {

bool findTableString(const uint8_t* block, uint32_t size, unsigned position, std::string_view& text) {
    if (!block || position > 15)
        return false;
    uint32_t offset = 0;
    for (unsigned i = 0;; ++i) {
        if (offset >= size)
            return false;
        uint32_t length = block[offset];
        // offset is below size here, so the subtraction cannot wrap.
        if (length > size - offset - 1)
            return false;
        if (i == position) {
            text = std::string_view(reinterpret_cast<const char*>(block + offset + 1), length);
            return true;
        }
        offset += 1 + length;
    }
}

} // namespace kernel
