/*
 * Finds the global block around an address and measures from there to the block's end.
 */
#include "platform/os/user/dialog/MemoryBlock.h"

#include "platform/os/api/kernel.h"

namespace user {

bool bytesToEndOfBlock(const void* p, size_t& size) {
    size = 0;
    if (!p)
        return false;
    // GlobalHandle gives the handle in its low word.
    HGLOBAL block = LOWORD(GlobalHandle(p));
    if (!block)
        return false;
    const auto* base = static_cast<const uint8_t*>(GlobalLock(block));
    DWORD blockSize = GlobalSize(block);
    GlobalUnlock(block);
    const auto* at = static_cast<const uint8_t*>(p);
    if (!base || at < base || size_t(at - base) >= blockSize)
        return false;
    // An address 40 bytes into a block of 100 leaves 60.
    size = blockSize - size_t(at - base);
    return true;
}

} // namespace user
