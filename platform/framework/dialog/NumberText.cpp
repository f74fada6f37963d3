#include "platform/framework/dialog/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace afx {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* skipBlanks(const char* p) {
    while (isBlank(*p))
        ++p;
    return p;
}

// The significant digits of a finite, positive value, exactly: a double's
// decimal expansion ends within 767 significant digits, so printing 780
// leaves nothing to the C library's own rounding.
struct ExactDecimal {
    char digits[800];
    int length = 0;
    int exponent = 0; // value = d.ddd... x 10^exponent
};

void exactDecimal(double value, ExactDecimal& out) {
    char text[820];
    const int n = std::snprintf(text, sizeof text, "%.780e", value);
    const char* e = std::strchr(text, 'e');
    out.length = 0;
    for (const char* p = text; p < text + n && p != e; ++p) {
        if (isDigit(*p))
            out.digits[out.length++] = *p;
    }
    out.exponent = e ? std::atoi(e + 1) : 0;
}

} // namespace

std::string formatFloatText(double value, int nDigits) {
    nDigits = std::clamp(nDigits, 1, 17);
    if (std::isnan(value))
        return std::signbit(value) ? "-1.#QNAN" : "1.#QNAN";
    if (std::isinf(value))
        return value < 0 ? "-1.#INF" : "1.#INF";
    // Zero of either sign reads back as zero only without a sign.
    if (value == 0)
        return "0.";

    std::string text = value < 0 ? "-" : "";
    ExactDecimal exact;
    exactDecimal(std::fabs(value), exact);
    const int e = exact.exponent;

    // The nDigits leading digits, rounded half up; a carry out of the first
    // digit makes them 10^nDigits.
    std::string digits(exact.digits, exact.digits + std::min(nDigits, exact.length));
    digits.resize(size_t(nDigits), '0');
    if (nDigits < exact.length && exact.digits[nDigits] >= '5') {
        int i = nDigits - 1;
        for (; i >= 0 && digits[size_t(i)] == '9'; --i)
            digits[size_t(i)] = '0';
        if (i >= 0)
            ++digits[size_t(i)];
        else
            digits.insert(digits.begin(), '1');
    }

    auto trimmedFraction = [](std::string fraction) {
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        return fraction;
    };

    if (e >= -1 && e < nDigits) {
        // The digits with the point nDigits - 1 - e places from the right.
        const int decimals = nDigits - 1 - e;
        std::string whole = digits;
        if (int(whole.size()) <= decimals)
            whole.insert(whole.begin(), size_t(decimals + 1 - int(whole.size())), '0');
        const size_t point = whole.size() - size_t(decimals);
        text += whole.substr(0, point);
        if (decimals > 0)
            text += "." + trimmedFraction(whole.substr(point));
        return text;
    }

    int exponent = e;
    if (int(digits.size()) > nDigits) {
        digits.pop_back();
        ++exponent;
    }
    text += digits[0];
    text += "." + trimmedFraction(digits.substr(1));
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + exponentText;
}

bool parseIntegerText(const char* text, bool allowMinus, int64_t minValue, int64_t maxValue, int64_t& result) {
    const char* p = skipBlanks(text);
    bool negative = false;
    if (*p == '-' || *p == '+') {
        if (*p == '-' && !allowMinus)
            return false;
        negative = *p == '-';
        ++p;
    }
    if (!isDigit(*p))
        return false;
    // The magnitude may be one more than maxValue (the most negative value);
    // beyond that it is out of range whatever follows.
    const int64_t limit = std::max(maxValue, -(minValue + 1)) + 1;
    int64_t magnitude = 0;
    for (; isDigit(*p); ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > limit)
            return false;
    }
    if (*skipBlanks(p) != '\0')
        return false;
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < minValue || value > maxValue)
        return false;
    result = value;
    return true;
}

bool parseFloatText(const char* text, double& result) {
    const char* p = skipBlanks(text);
    const char first = *p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    const char* number = p;
    int mantissaDigits = 0;
    for (; isDigit(*p); ++p)
        ++mantissaDigits;
    if (*p == '.') {
        for (++p; isDigit(*p); ++p)
            ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return false;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '-' || *q == '+')
            ++q;
        if (isDigit(*q)) {
            while (isDigit(*q))
                ++q;
            p = q;
        }
    }
    const char* end = p;
    if (*skipBlanks(end) != '\0')
        return false;

    double value = 0;
    const auto [last, error] = std::from_chars(number, end, value, std::chars_format::general);
    if (error != std::errc() || last != end || !std::isfinite(value))
        return false;
    if (value == 0 && first != '0')
        return false;
    result = negative ? -value : value;
    return true;
}

bool fitsFloat(double value) {
    // Halfway between the largest float and 2^128, the first value that
    // rounds to infinity.
    constexpr double kFirstOverflow = 340282356779733661637539395458142568448.0; // 2^128 - 2^103
    return std::fabs(value) < kFirstOverflow;
}

} // namespace afx
