/*
 * Walks the text one character at a time, copying printable ones and escaping control bytes, until
 * the text or the character limit ends.
 */
#include "platform/host/script/InputExcerpt.h"

#include "platform/host/text/CodePage1252.h"

namespace host {

std::string excerpt(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    size_t pos = 0;
    // An escape counts as one character of the limit though it writes two or four: byte 0x1B
    // becomes \x1B.
    for (size_t characters = 0; pos < text.size() && characters < maxExcerptCharacters; ++characters) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            const size_t length = utf8CharacterLength(text, pos);
            out.append(text, pos, length);
            pos += length;
            continue;
        }
        ++pos;
    }
    // Text of exactly 80 characters ends with pos at its size and gets no dots.
    if (pos < text.size())
        out += "...";
    return out;
}

} // namespace host
