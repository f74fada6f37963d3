// Character classes and case mapping of code page 1252, the platform's
// character set, and the case-insensitive comparisons built on them.
#pragma once

#include <cstdint>
#include <string_view>

namespace kernel::cp1252 {

bool isUpper(uint8_t c);
bool isLower(uint8_t c);
bool isAlpha(uint8_t c);
bool isDigit(uint8_t c);
uint8_t toUpper(uint8_t c);
uint8_t toLower(uint8_t c);

// <0, 0, >0 after folding both sides to upper case.
int compareNoCase(std::string_view a, std::string_view b);
bool equalsNoCase(std::string_view a, std::string_view b);

} // namespace kernel::cp1252
