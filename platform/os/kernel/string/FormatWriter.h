// The platform's wsprintf: a small printf with 16-bit integers by default.
#pragma once

#include "platform/os/private.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace kernel {

class FormatWriter {
public:
    // The output is cut to capacity - 1 characters and always terminated.
    static constexpr size_t capacity = 1024;

    FormatWriter(char* out) : out_(out) {}
    int format(const char* format, va_list arguments);

private:
    struct Conversion {
        bool left = false;
        bool alternate = false;
        bool zeroPad = false;
        int width = 0;
        int precision = -1;
        bool isLong = false;
        char type = 0;
    };

    const char* parseConversion(const char* at, Conversion& conversion);
    void writeInteger(const Conversion& conversion, uint32_t magnitude, bool negative);
    void writeText(const Conversion& conversion, const char* text, size_t length);
    void pad(int count, char c);
    void put(char c);

    char* out_;
    size_t length_ = 0;
};

} // namespace kernel
