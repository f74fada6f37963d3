#include "platform/os/kernel/string/CodePage1252.h"

namespace kernel::cp1252 {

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

} // namespace kernel::cp1252
