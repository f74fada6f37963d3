#include "programs/floatedit/DecimalText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace floatedit {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t skipDigits(const char* text, size_t at) {
    while (isDigit(text[at]))
        ++at;
    return at;
}

} // namespace

double leadingDecimal(const char* text) {
    if (!text)
        return 0.0;
    size_t start = 0;
    while (std::isspace((unsigned char)text[start]))
        ++start;
    size_t at = start;
    if (text[at] == '+' || text[at] == '-')
        ++at;
    const size_t wholeStart = at;
    at = skipDigits(text, at);
    bool anyDigit = at > wholeStart;
    if (text[at] == '.') {
        const size_t fractionStart = at + 1;
        at = skipDigits(text, fractionStart);
        anyDigit = anyDigit || at > fractionStart;
    }
    if (!anyDigit)
        return 0.0;
    // An exponent counts only with its digits: "5e" reads as 5.
    if (text[at] == 'e' || text[at] == 'E') {
        size_t exponent = at + 1;
        if (text[exponent] == '+' || text[exponent] == '-')
            ++exponent;
        const size_t exponentDigits = skipDigits(text, exponent);
        if (exponentDigits > exponent)
            at = exponentDigits;
    }
    // Only the part checked above reaches the run time's reader, so that
    // nothing after it can change what it reads.
    const std::string number(text + start, at - start);
    return std::strtod(number.c_str(), nullptr);
}

float narrowToFloat(double value) {
    // Halfway between the largest float and 2^128: the first magnitude that
    // rounds to infinity.
    constexpr double kFirstOverflow = 340282356779733661637539395458142568448.0; // 2^128 - 2^103
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(value) >= kFirstOverflow)
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return (float)value;
}

} // namespace floatedit
