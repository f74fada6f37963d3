/*
 * Expands a format string into a buffer of fixed capacity. format() copies plain characters and
 * has parseConversion() read each % sequence, then fetches the matching argument and passes it to
 * writeInteger() or writeText(), which work out the padding. Everything before the terminator goes
 * through put(), which drops what does not fit, so length_ counts stored characters only. format()
 * does not reset length_, and wvsprintf() builds a new writer for each call.
 */
#include "platform/os/kernel/string/FormatWriter.h"
#include "platform/os/api/kernel.h"

#include <cstring>

namespace kernel {

// Widths and precisions beyond the output's size can only pad past its end.
static constexpr int maxField = static_cast<int>(FormatWriter::capacity);

static const char* parseNumber(const char* at, int& value) {
    value = 0;
    while (*at >= '0' && *at <= '9') {
        // Growth stops once the limit is reached, so a long run of digits cannot overflow, yet all
        // digits are consumed. "99999" stops at 9999 and is then cut to 1024.
        if (value < maxField)
            value = value * 10 + (*at - '0');
        ++at;
    }
    if (value > maxField)
        value = maxField;
    return at;
}

void FormatWriter::put(char c) {
    // The last byte is kept free for the terminator that format() writes at out_[length_].
    if (length_ < capacity - 1)
        out_[length_++] = c;
}

void FormatWriter::pad(int count, char c) {
    for (int i = 0; i < count; ++i)
        put(c);
}

const char* FormatWriter::parseConversion(const char* at, Conversion& conversion) {
    for (;; ++at) {
        if (*at == '-')
            conversion.left = true;
        else if (*at == '#')
            conversion.alternate = true;
        else if (*at == '0')
            conversion.zeroPad = true;
        else
            break;
    }
    at = parseNumber(at, conversion.width);
    // Without a dot the precision stays -1, meaning none was given; a dot without digits makes it
    // 0.
    if (*at == '.')
        at = parseNumber(at + 1, conversion.precision);
    if (*at == 'l' || *at == 'L') {
        conversion.isLong = true;
        ++at;
    }
    conversion.type = *at;
    // At the end of the format the pointer stays on the terminator, so a lone trailing "%" ends
    // the loop in format() instead of running past the string.
    return *at ? at + 1 : at;
}

void FormatWriter::writeText(const Conversion& conversion, const char* text, size_t length) {
    // Precision cuts the text before the width is applied: "%-5.2s" with "abc" writes "ab" and
    // three spaces.
    if (conversion.precision >= 0 && length > static_cast<size_t>(conversion.precision))
        length = static_cast<size_t>(conversion.precision);
    int fill = conversion.width > static_cast<int>(length) ? conversion.width - static_cast<int>(length) : 0;
    if (!conversion.left)
        pad(fill, conversion.zeroPad ? '0' : ' ');
    for (size_t i = 0; i < length; ++i)
        put(text[i]);
    if (conversion.left)
        pad(fill, ' ');
}

void FormatWriter::writeInteger(const Conversion& conversion, uint32_t magnitude, bool negative) {
    const bool hex = conversion.type == 'x' || conversion.type == 'X';
    const char* digitsOf = conversion.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[16];
    int count = 0;
    // Digits are gathered lowest first and written out backwards below. The loop runs at least
    // once, so zero gives "0"; a 32-bit value needs at most ten of the sixteen places.
    do {
        digits[count++] = digitsOf[magnitude % (hex ? 16 : 10)];
        magnitude /= hex ? 16 : 10;
    } while (magnitude != 0);
    const char* prefix = negative ? "-" : (hex && conversion.alternate) ? (conversion.type == 'X' ? "0X" : "0x") : "";
    int prefixLength = static_cast<int>(std::strlen(prefix));
    int zeros = conversion.precision > count ? conversion.precision - count : 0;
    int body = prefixLength + zeros + count;
    int fill = conversion.width > body ? conversion.width - body : 0;
    // Zero padding turns the fill into zeros after the prefix: "%#06x" with 255 has a body of 4
    // and a fill of 2, giving "0x00ff". A given precision or left alignment switches this off, so
    // "%06.3d" with 5 gives three spaces and "005".
    if (conversion.zeroPad && !conversion.left && conversion.precision < 0) {
        zeros += fill;
        fill = 0;
    }
    if (!conversion.left)
        pad(fill, ' ');
    for (int i = 0; i < prefixLength; ++i)
        put(prefix[i]);
    pad(zeros, '0');
    while (count > 0)
        put(digits[--count]);
    if (conversion.left)
        pad(fill, ' ');
}

int FormatWriter::format(const char* format, va_list arguments) {
    for (const char* at = format ? format : ""; *at;) {
        if (*at != '%') {
            put(*at++);
            continue;
        }
        Conversion conversion;
        at = parseConversion(at + 1, conversion);
        switch (conversion.type) {
        case 'd':
        case 'i': {
            // Without 'l' only the low 16 bits count, so 40000 prints as -25536 under %d. The
            // argument must still be fetched as int, the type it is promoted to in a variadic
            // call.
            int32_t value =
                conversion.isLong ? va_arg(arguments, int32_t) : static_cast<int16_t>(va_arg(arguments, int));
            // Negating as unsigned is defined even for the lowest 32-bit value, whose magnitude
            // 2147483648 does not fit int32_t.
            uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
            writeInteger(conversion, magnitude, value < 0);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            uint32_t value =
                conversion.isLong ? va_arg(arguments, uint32_t) : static_cast<uint16_t>(va_arg(arguments, unsigned));
            writeInteger(conversion, value, false);
            break;
        }
        case 'c': {
            char c = static_cast<char>(va_arg(arguments, int));
            writeText(conversion, &c, 1);
            break;
        }
        case 's': {
            const char* text = va_arg(arguments, const char*);
            if (!text)
                text = "(null)";
            writeText(conversion, text, std::strlen(text));
            break;
        }
        case '\0':
            break;
        default:
            // "%%" and any character that names no type stand for themselves.
            put(conversion.type);
            break;
        }
    }
    out_[length_] = '\0';
    return static_cast<int>(length_);
}

} // namespace kernel

INT wvsprintf(LPSTR buffer, LPCSTR format, va_list arguments) {
    if (!buffer)
        return 0;
    // The writer is not told the buffer's real size: the caller must have room for the whole
    // result, up to 1024 bytes with the terminator.
    kernel::FormatWriter writer(buffer);
    return static_cast<INT>(writer.format(format, arguments));
}

INT wsprintf(LPSTR buffer, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    INT length = wvsprintf(buffer, format, arguments);
    va_end(arguments);
    return length;
}
