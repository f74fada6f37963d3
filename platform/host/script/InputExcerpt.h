// How the messages about a script quote what it says: a line of thousands
// of characters, or one full of control bytes, still gives a short message
// that a terminal shows as it is.
#pragma once

#include <cstddef>
#include <string>

namespace host {

constexpr size_t maxExcerptCharacters = 80;

// The first maxExcerptCharacters characters of text (a UTF-8 character
// counts as one), then "..." when there were more. Control bytes become
// \t or \xHH.
std::string excerpt(const std::string& text);

} // namespace host
