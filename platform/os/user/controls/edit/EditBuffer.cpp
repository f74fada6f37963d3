#include "platform/os/user/controls/edit/EditBuffer.h"

#include "platform/os/windows.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace user {

namespace {
constexpr DWORD kFirstBlockSize = 32;
}

EditBuffer::~EditBuffer() {
    if (block_)
        GlobalFree(block_);
}

bool EditBuffer::allocate() {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kFirstBlockSize);
    if (!block)
        return false;
    if (block_)
        GlobalFree(block_);
    block_ = block;
    length_ = 0;
    return true;
}

bool EditBuffer::adopt(HGLOBAL block) {
    if (!block || GlobalSize(block) == 0 || !GlobalLock(block))
        return false;
    GlobalUnlock(block);
    block_ = block;
    length_ = 0;
    measure_ = true; // by the next look at the text
    return true;
}

// The block's bytes, with size set to its size; the pointer stays good until
// the block is changed. A block that is gone gives way to a fresh one.
char* EditBuffer::bytes(DWORD& size) {
    char* p = block_ ? static_cast<char*>(GlobalLock(block_)) : nullptr;
    if (p)
        GlobalUnlock(block_);
    size = block_ ? GlobalSize(block_) : 0;
    if (p && size > 0)
        return p;
    block_ = 0;
    length_ = 0;
    if (!allocate())
        return nullptr;
    size = GlobalSize(block_);
    p = static_cast<char*>(GlobalLock(block_));
    GlobalUnlock(block_);
    return p;
}

std::string_view EditBuffer::text() {
    DWORD size = 0;
    char* p = bytes(size);
    if (!p)
        return {};
    // The terminator must be where the length says; otherwise the program
    // changed the text through the handle, and its length is measured again
    // within the block.
    if (measure_ || length_ >= size || p[length_] != '\0') {
        measure_ = false;
        size_t n = strnlen(p, size - 1);
        length_ = UINT(std::min<size_t>(n, kMaxLength));
        p[length_] = '\0';
    }
    return std::string_view(p, length_);
}

bool EditBuffer::reserve(DWORD needed) {
    DWORD size = 0;
    if (!bytes(size))
        return false;
    if (needed <= size)
        return true;
    DWORD grown = std::max<DWORD>(needed, std::min<DWORD>(size * 2, kMaxLength + 1));
    HGLOBAL moved = GlobalReAlloc(block_, grown, GMEM_MOVEABLE);
    if (!moved)
        return false;
    block_ = moved;
    return true;
}

bool EditBuffer::replace(UINT position, UINT count, std::string_view inserted) {
    const size_t oldLength = text().size();
    if (position > oldLength || count > oldLength - position)
        return false;
    size_t newLength = oldLength - count + inserted.size();
    if (newLength > kMaxLength)
        return false;
    // The text to insert may lie in the block itself (EM_REPLACESEL with a
    // pointer into the handed-out block): keep a copy before it moves.
    std::string copy(inserted);
    if (!reserve(DWORD(newLength + 1)))
        return false;
    DWORD size = 0;
    char* p = bytes(size);
    if (!p)
        return false;
    std::memmove(p + position + copy.size(), p + position + count, oldLength - position - count);
    std::memcpy(p + position, copy.data(), copy.size());
    length_ = UINT(newLength);
    p[length_] = '\0';
    return true;
}

} // namespace user
