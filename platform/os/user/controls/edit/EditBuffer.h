// The characters of an edit control, kept as the platform keeps them: in a
// moveable global memory block of the control's, ending with a NUL.
// EM_GETHANDLE hands the block to the program and EM_SETHANDLE gives the
// control another, so the block is checked again at every use: a block the
// program freed gives way to a fresh empty one, and a text the program
// changed in place is measured anew, never read past the block's end.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <string_view>

namespace user {

class EditBuffer {
public:
    // The most characters an edit holds, so that a length and its
    // terminator fit the platform's 16-bit INT counts.
    static constexpr UINT kMaxLength = 32766;

    EditBuffer() = default;
    ~EditBuffer();
    EditBuffer(const EditBuffer&) = delete;
    EditBuffer& operator=(const EditBuffer&) = delete;

    // A first, empty block; false when there is no memory for it.
    bool allocate();
    HGLOBAL handle() const { return block_; }
    // Takes the program's block (EM_SETHANDLE) in place of the one held,
    // which is left to the program: the text is the block's bytes up to the
    // first NUL, cut to kMaxLength. False, with nothing changed, for a handle
    // that is no block of global memory.
    bool adopt(HGLOBAL block);

    // The text, valid until the next change or the next call that may reach
    // the program (a notification, a message sent to the parent).
    std::string_view text();
    UINT length() { return UINT(text().size()); }

    // Replaces count characters at position with text (position and count
    // within the text, the result no longer than kMaxLength). False, with
    // the text as it was, when the block cannot grow.
    bool replace(UINT position, UINT count, std::string_view text);

private:
    char* bytes(DWORD& size);
    bool reserve(DWORD bytes);

    HGLOBAL block_ = 0;
    UINT length_ = 0;
    bool measure_ = false;
};

} // namespace user
