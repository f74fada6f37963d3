// The platform's character set, code page 1252, in one place: its
// characters as Unicode code points, the conversion to and from the UTF-8 of
// the machine (the desktop clipboard, text input and scripts), and its
// character classes and case mapping, on which the kernel's string calls and
// case-insensitive names are built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

namespace cp1252 {

// The Unicode code point of a byte; 0 for the five bytes the code page
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D), as for 0 itself.
char32_t codePoint(uint8_t byte);

bool isUpper(uint8_t c);
bool isLower(uint8_t c);
bool isAlpha(uint8_t c);
bool isDigit(uint8_t c);
uint8_t toUpper(uint8_t c);
uint8_t toLower(uint8_t c);

// <0, 0, >0 after folding both sides to upper case.
int compareNoCase(std::string_view a, std::string_view b);
bool equalsNoCase(std::string_view a, std::string_view b);

} // namespace cp1252

// Characters outside code page 1252 are dropped, as are malformed bytes.
std::string utf8ToCp1252(const std::string& utf8);
// The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) are dropped.
std::string cp1252ToUtf8(const std::string& text);
// True when text is well-formed UTF-8 whose every character exists in code
// page 1252.
bool isCp1252AsUtf8(const std::string& utf8);
// True when text is well-formed UTF-8, whatever its characters.
bool isUtf8(const std::string& text);
// The bytes of the well-formed UTF-8 character at text[pos]; 1 for a byte
// that begins none (and for any byte of code page 1252 text).
size_t utf8CharacterLength(const std::string& text, size_t pos);

} // namespace host
