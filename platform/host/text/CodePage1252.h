// Conversion between the platform's character set (code page 1252) and the
// UTF-8 of the machine: the desktop clipboard, text input and scripts.
#pragma once

#include <cstddef>
#include <string>

namespace host {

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
