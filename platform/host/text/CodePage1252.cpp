#include "platform/host/text/CodePage1252.h"

#include <optional>

namespace host {

namespace {

// The code points of bytes 0x80..0x9F; 0 marks the unassigned ones. The
// other bytes are the Latin-1 code points of the same value.
constexpr char32_t highControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<uint8_t> byteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<uint8_t>(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (highControls[i] != 0 && highControls[i] == codePoint)
            return static_cast<uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

// Decodes one character at text[pos]; advances pos past it, also past a
// malformed sequence (then the answer is empty).
std::optional<char32_t> decodeUtf8(const std::string& text, size_t& pos) {
    const auto lead = static_cast<uint8_t>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < length; ++i) {
        if (pos >= text.size() || (static_cast<uint8_t>(text[pos]) & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (static_cast<uint8_t>(text[pos++]) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return value;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

namespace cp1252 {

char32_t codePoint(uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return highControls[byte - 0x80];
    return byte;
}

// Besides A-Z, the upper-case letters of the code page are the Latin-1
// block 0xC0-0xDE (but the multiplication sign 0xD7) and Š Œ Ž Ÿ at 0x8A,
// 0x8C, 0x8E and 0x9F. Their lower-case partners are 0x20 above (0x10 above
// for Š Œ Ž, and ÿ 0xFF for Ÿ).
bool isUpper(uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C || c == 0x8E ||
           c == 0x9F;
}

bool isLower(uint8_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || c == 0x83 || c == 0x9A || c == 0x9C || c == 0x9E ||
           c == 0xAA || c == 0xB5 || c == 0xBA;
}

bool isAlpha(uint8_t c) { return isUpper(c) || isLower(c); }

bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }

uint8_t toUpper(uint8_t c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<uint8_t>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<uint8_t>(c - 0x20);
    switch (c) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
        return static_cast<uint8_t>(c - 0x10);
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

uint8_t toLower(uint8_t c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<uint8_t>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<uint8_t>(c + 0x20);
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<uint8_t>(c + 0x10);
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

int compareNoCase(std::string_view a, std::string_view b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        int ca = toUpper(static_cast<uint8_t>(a[i]));
        int cb = toUpper(static_cast<uint8_t>(b[i]));
        if (ca != cb)
            return ca - cb;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equalsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && compareNoCase(a, b) == 0; }

} // namespace cp1252

std::string utf8ToCp1252(const std::string& utf8) {
    std::string out;
    size_t pos = 0;
    while (pos < utf8.size()) {
        if (auto c = decodeUtf8(utf8, pos)) {
            if (auto byte = byteOf(*c))
                out += static_cast<char>(*byte);
        }
    }
    return out;
}

std::string cp1252ToUtf8(const std::string& text) {
    std::string out;
    for (char byte : text) {
        // Every code point of the table is below 0x10000, so three bytes do.
        if (char32_t c = cp1252::codePoint(static_cast<uint8_t>(byte)); c != 0 || byte == 0)
            appendUtf8(out, c);
    }
    return out;
}

bool isCp1252AsUtf8(const std::string& utf8) {
    size_t pos = 0;
    while (pos < utf8.size()) {
        auto c = decodeUtf8(utf8, pos);
        if (!c || !byteOf(*c))
            return false;
    }
    return true;
}

bool isUtf8(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size()) {
        if (!decodeUtf8(text, pos))
            return false;
    }
    return true;
}

size_t utf8CharacterLength(const std::string& text, size_t pos) {
    size_t end = pos;
    return decodeUtf8(text, end) ? end - pos : 1;
}

} // namespace host
