// Characters and words of an edit's text, for the caret's moves and the
// double click. A CR LF in a multi-line edit counts as one character; words
// are runs of characters between blanks (spaces, tabs, CR and LF).
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <string_view>

namespace user {

UINT previousCharacter(std::string_view text, UINT index, bool lineBreaks);
UINT nextCharacter(std::string_view text, UINT index, bool lineBreaks);
// The start of the word before index (Ctrl+Left) and of the next word
// (Ctrl+Right).
UINT previousWordStart(std::string_view text, UINT index);
UINT nextWordStart(std::string_view text, UINT index);
// The word, or the run of blanks within a line, that holds the character at
// index (the one before it at the text's end).
void wordAround(std::string_view text, UINT index, UINT& from, UINT& to);

} // namespace user
