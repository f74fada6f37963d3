/*
 * Index arithmetic over an edit's text, with no state kept between calls: the functions take the
 * whole text and an index, and answer with indices inside it, an index past the end counting as
 * the end. The character steps treat CR LF as one stop when lineBreaks is set. The word functions
 * share one test for blanks.
 */
#include "platform/os/user/controls/edit/EditWords.h"

namespace user {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isLineBreak(char c) { return c == '\r' || c == '\n'; }
} // namespace

UINT previousCharacter(std::string_view text, UINT index, bool lineBreaks) {
    if (index == 0)
        return 0;
    if (index > text.size())
        return UINT(text.size());
    // In "a\r\nb" index 3 goes back to 1, so the caret never rests between CR and LF.
    if (lineBreaks && index >= 2 && text[index - 2] == '\r' && text[index - 1] == '\n')
        return UINT(index - 2);
    return UINT(index - 1);
}

UINT nextCharacter(std::string_view text, UINT index, bool lineBreaks) {
    if (index >= text.size())
        return UINT(text.size());
    if (lineBreaks && size_t(index) + 1 < text.size() && text[index] == '\r' && text[index + 1] == '\n')
        return UINT(index + 2);
    return UINT(index + 1);
}

UINT previousWordStart(std::string_view text, UINT index) {
    size_t i = index < text.size() ? index : text.size();
    // Blanks first, then the word: in "ab cd  " index 7 goes back to 5, then to 3.
    while (i > 0 && isBlank(text[i - 1]))
        --i;
    while (i > 0 && !isBlank(text[i - 1]))
        --i;
    return UINT(i);
}

UINT nextWordStart(std::string_view text, UINT index) {
    size_t i = index < text.size() ? index : text.size();
    while (i < text.size() && !isBlank(text[i]))
        ++i;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return UINT(i);
}

void wordAround(std::string_view text, UINT index, UINT& from, UINT& to) {
    size_t at = index < text.size() ? index : text.size();
    if (at == text.size() && at > 0)
        --at;
    // Empty text or a line break gives an empty range at the index.
    if (at >= text.size() || isLineBreak(text[at])) {
        from = to = UINT(index < text.size() ? index : text.size());
        return;
    }
    const bool blank = isBlank(text[at]);
    auto same = [&](char c) { return !isLineBreak(c) && isBlank(c) == blank; };
    size_t a = at, b = at + 1;
    while (a > 0 && same(text[a - 1]))
        --a;
    while (b < text.size() && same(text[b]))
        ++b;
    from = UINT(a);
    to = UINT(b);
}

} // namespace user
