// Numbers as the number fields read them: the leading decimal number of a
// text, and its narrowing to a float that a value beyond a float's range
// cannot slip through.
#pragma once

namespace floatedit {

// Skips leading white space and reads the longest leading part that is a
// decimal number: an optional sign, digits with at most one point, and an
// optional exponent (e or E, an optional sign, digits). A text without
// one, such as "", "." or "abc", reads as 0.0; infinities, not-a-numbers
// and hexadecimal forms are no decimal numbers and read as 0.0 too. A
// number beyond a double's range reads as an infinity.
double leadingDecimal(const char* text);

// value rounded to the nearest float; a magnitude that rounds beyond the
// largest float gives an infinity of its sign.
float narrowToFloat(double value);

} // namespace floatedit
