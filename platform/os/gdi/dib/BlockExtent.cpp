#include "platform/os/gdi/dib/BlockExtent.h"

#include "platform/os/api/kernel.h"

namespace gdi {

namespace {

// The start and size of the block pointer is in; false outside blocks.
bool blockOf(const void* pointer, const uint8_t*& start, size_t& size) {
    HGLOBAL block = static_cast<HGLOBAL>(LOWORD(GlobalHandle(pointer)));
    if (!block)
        return false;
    // Locking a block that holds the pointer never moves it; the lock is
    // given back at once.
    start = static_cast<const uint8_t*>(GlobalLock(block));
    GlobalUnlock(block);
    size = GlobalSize(block);
    return start != nullptr;
}

} // namespace

size_t blockBytesFrom(const void* pointer, const void* sibling) {
    if (!pointer)
        return 0;
    const auto* p = static_cast<const uint8_t*>(pointer);
    const uint8_t* start = nullptr;
    size_t size = 0;
    if (blockOf(pointer, start, size))
        return p >= start && p <= start + size ? static_cast<size_t>(start + size - p) : 0;
    if (sibling && blockOf(sibling, start, size) && p == start + size)
        return 0;
    return UnknownExtent;
}

} // namespace gdi
