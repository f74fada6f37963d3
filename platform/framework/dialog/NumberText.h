// Numbers as the platform's run time writes and reads them in dialog data
// exchange: whole numbers in decimal, floating-point numbers in the run
// time's own format of a given number of significant digits.
#pragma once

#include <cstdint>
#include <string>

namespace afx {

// The most characters of a control's text that a number is read from; the
// rest is not looked at.
constexpr int kMaxNumberTextLength = 63;

// value with nDigits significant digits (1 to 17), rounded half up, as the
// run time writes it. With e the decimal exponent of value before rounding
// (value is d.ddd x 10^e): when -1 <= e < nDigits, fixed notation with
// nDigits - 1 - e digits after the point, whose trailing zeros are dropped
// while the point stays ("3.", "3.75", "0.3"), and no point at all when
// e is nDigits - 1 ("123456"); otherwise one digit, the point, the other
// digits without their trailing zeros, "e", the sign and three digits of
// exponent ("5.e-002", "1.23457e+006"). A rounding that carries into a new
// digit does not change the notation chosen ("1000000"). Zero is "0.";
// infinities and not-a-numbers are "1.#INF", "-1.#INF" and "1.#QNAN",
// which no reader takes for a number.
std::string formatFloatText(double value, int nDigits);

// A whole number: blanks (spaces and tabs), an optional sign ('-' only when
// allowMinus), at least one decimal digit, blanks, and nothing else; false
// for any other text and for a value outside [minValue, maxValue].
bool parseIntegerText(const char* text, bool allowMinus, int64_t minValue, int64_t maxValue, int64_t& result);

// A decimal floating-point number: blanks, an optional sign, digits with an
// optional point and an optional exponent (e or E, an optional sign and
// digits), blanks, and nothing else. As the run time's reader, a text whose
// value is zero counts only when its first character after the blanks is
// '0' (so "-0" and ".0" are refused). Hexadecimal forms, infinities and
// not-a-numbers are refused, and so is a value beyond the range of a
// double. The caller narrows the result to its own type's range.
bool parseFloatText(const char* text, double& result);

// TRUE when value, rounded to a float, stays finite.
bool fitsFloat(double value);

} // namespace afx
