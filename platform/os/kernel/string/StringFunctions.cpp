// The platform's string and character functions, in code page 1252.
#include "platform/host/text/CodePage1252.h"
#include "platform/os/api/kernel.h"

#include <cstring>

namespace cp = host::cp1252;

namespace {

// Null reads as an empty string, which gives the comparison and copy functions their handling of
// null sources.
std::string_view viewOf(LPCSTR text) { return std::string_view(text ? text : ""); }

int sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// A pointer below 0x10000 is a character in the low word, not a string.
bool isCharacterForm(LPCSTR pointer) { return (reinterpret_cast<uintptr_t>(pointer) >> 16) == 0; }

template <uint8_t (*convert)(uint8_t)> LPSTR convertCase(LPSTR textOrChar) {
    // Null also takes this branch, so it is not dereferenced. For a character, only the low byte
    // is converted, and the result comes back in pointer form.
    if (isCharacterForm(textOrChar)) {
        auto c = static_cast<uint8_t>(reinterpret_cast<uintptr_t>(textOrChar) & 0xFF);
        return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(convert(c)));
    }
    for (char* p = textOrChar; *p; ++p)
        *p = static_cast<char>(convert(static_cast<uint8_t>(*p)));
    return textOrChar;
}

} // namespace

INT lstrcmp(LPCSTR a, LPCSTR b) {
    std::string_view left = viewOf(a), right = viewOf(b);
    // The sign is taken because the folded comparison may return a larger difference. Going on
    // with 0 means both lengths are equal, which lets the loop below index right by left's size.
    if (int folded = cp::compareNoCase(left, right); folded != 0)
        return static_cast<INT>(sign(folded));
    // Equal but for case: the first character that differs in case decides,
    // lower case sorting first.
    for (size_t i = 0; i < left.size(); ++i) {
        auto l = static_cast<uint8_t>(left[i]), r = static_cast<uint8_t>(right[i]);
        // "abc" against "Abc" differs at 'a', which is lower case, so the result is -1.
        if (l != r)
            return cp::isLower(l) ? -1 : 1;
    }
    return 0;
}

INT lstrcmpi(LPCSTR a, LPCSTR b) { return static_cast<INT>(sign(cp::compareNoCase(viewOf(a), viewOf(b)))); }

INT lstrlen(LPCSTR text) { return text ? static_cast<INT>(std::strlen(text)) : 0; }

LPSTR lstrcpy(LPSTR to, LPCSTR from) {
    if (!to)
        return nullptr;
    std::string_view source = viewOf(from);
    // The length is taken before anything is written and memmove allows overlap, so the source may
    // share memory with the target.
    std::memmove(to, source.data(), source.size());
    to[source.size()] = '\0';
    return to;
}

LPSTR lstrcpyn(LPSTR to, LPCSTR from, INT count) {
    if (!to || count <= 0)
        return to;
    std::string_view source = viewOf(from);
    // count includes the terminator: with 4, "abcdef" becomes "abc", and with 1 the result is
    // empty. A count of zero or less has already returned with the target untouched.
    size_t copied = source.size() < static_cast<size_t>(count - 1) ? source.size() : static_cast<size_t>(count - 1);
    std::memmove(to, source.data(), copied);
    to[copied] = '\0';
    return to;
}

LPSTR lstrcat(LPSTR to, LPCSTR from) {
    if (!to)
        return nullptr;
    // Appending a string to itself works, since lstrcpy() measures the source before its
    // terminator is overwritten: "ab" becomes "abab". The target needs room for both texts and one
    // terminator.
    lstrcpy(to + std::strlen(to), from);
    return to;
}

LPSTR AnsiUpper(LPSTR textOrChar) { return convertCase<cp::toUpper>(textOrChar); }

LPSTR AnsiLower(LPSTR textOrChar) { return convertCase<cp::toLower>(textOrChar); }

LPSTR AnsiNext(LPCSTR current) {
    if (!current)
        return nullptr;
    // At the terminator the pointer stays where it is, so repeated calls cannot walk out of the
    // string.
    return const_cast<LPSTR>(*current ? current + 1 : current);
}

LPSTR AnsiPrev(LPCSTR start, LPCSTR current) {
    if (!current)
        return nullptr;
    // The step back stops at start; with a null start, current is returned unchanged.
    return const_cast<LPSTR>(start && current > start ? current - 1 : current);
}

BOOL IsCharAlpha(char c) { return cp::isAlpha(static_cast<uint8_t>(c)) ? TRUE : FALSE; }

BOOL IsCharAlphaNumeric(char c) {
    auto u = static_cast<uint8_t>(c);
    return cp::isAlpha(u) || cp::isDigit(u) ? TRUE : FALSE;
}

BOOL IsCharUpper(char c) { return cp::isUpper(static_cast<uint8_t>(c)) ? TRUE : FALSE; }

BOOL IsCharLower(char c) { return cp::isLower(static_cast<uint8_t>(c)) ? TRUE : FALSE; }
