/*
 * Checks the string, formatting and MulDiv calls against the rules of a platform whose int has 16
 * bits and whose characters are single Windows-1252 bytes. Most tests are tables of inputs with
 * exact expected results. Two go further: case conversion is tried on all non-zero byte values,
 * and MulDiv is compared with floating-point arithmetic on random input. No kernel startup is
 * needed.
 */
#include "platform/os/api/kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

// Passes its arguments on to wvsprintf and checks that the returned length matches the text. The
// buffer leaves room beyond the longest output of 1023 characters and its terminator.
std::string format(LPCSTR pattern, ...) {
    char buffer[1100];
    va_list arguments;
    va_start(arguments, pattern);
    INT length = wvsprintf(buffer, pattern, arguments);
    va_end(arguments);
    EXPECT_EQ(static_cast<size_t>(length), std::strlen(buffer));
    return buffer;
}

TEST(kernelWsprintf, FormatsAsThePlatform) {
    EXPECT_EQ(format("%d seconds to go", 5), "5 seconds to go");
    EXPECT_EQ(format("%d", -32768), "-32768");
    // Without the l modifier, 16 bits of the argument count: 40000 - 65536 is -25536, and 0x12345
    // below prints as 2345.
    EXPECT_EQ(format("%d", 40000), "-25536") << "int is 16 bits";
    EXPECT_EQ(format("%u", -1), "65535");
    // The sign takes up one place of the width, so -42 in five places is -0042.
    EXPECT_EQ(format("%i|%5d|%-5d|%05d", 7, 42, 42, -42), "7|   42|42   |-0042");
    EXPECT_EQ(format("%x %X %#x %#X %04x", 0xBEEF, 0xBEEF, 255, 255, 10), "beef BEEF 0xff 0XFF 000a");
    EXPECT_EQ(format("%x", 0x12345), "2345");
    EXPECT_EQ(format("%ld %lu %lx %lX", (LONG)-100000, (DWORD)4000000000u, (DWORD)0xDEADBEEF, (DWORD)0xABC),
              "-100000 4000000000 deadbeef ABC");
    EXPECT_EQ(format("%ld", (LONG)INT32_MIN), "-2147483648");
    EXPECT_EQ(format("%s|%.3s|%6s|%-6s|%c%c", "text", "abcdef", "ab", "ab", 'o', 'k'), "text|abc|    ab|ab    |ok");
    EXPECT_EQ(format("%s", (const char*)nullptr), "(null)");
    // An unknown conversion loses its percent sign and keeps its letter, and a lone percent sign
    // at the end is dropped.
    EXPECT_EQ(format("100%% %y%"), "100% y");
    // The precision sets the least number of digits and the width then pads with blanks: -7
    // becomes -007 and fills eight places.
    EXPECT_EQ(format("%.4d|%8.3d", 5, -7), "0005|    -007");
    EXPECT_EQ(format("%99999d", 1).size(), 1023u) << "a huge width only pads to the cap";
}

TEST(kernelWsprintf, OutputStopsAt1023Characters) {
    std::string long2000(2000, 'a');
    char buffer[1100];
    // The first argument alone fills the output, so nothing of "tail" appears.
    EXPECT_EQ(wsprintf(buffer, "%s%s", long2000.c_str(), "tail"), 1023);
    EXPECT_EQ(std::string(buffer), std::string(1023, 'a'));
    // The limit also holds for plain text in the pattern.
    EXPECT_EQ(wsprintf(buffer, long2000.c_str()), 1023);
}

// Letters are ordered first and case decides between equal words, lower before upper. By byte
// value "B" (66) would come before "a" (97), but here "a" is first. A null string compares equal
// to an empty one.
TEST(kernelStrings, CompareOrdersLettersAsTheWordSortDoes) {
    struct Case {
        LPCSTR a, b;
        int cmp, cmpi;
    } cases[] = {
        {"JAN", "JAN", 0, 0},   {"jan", "JAN", -1, 0}, {"JAN", "jan", 1, 0},
        {"a", "B", -1, -1},     {"B", "a", 1, 1},      {"ab", "abc", -1, -1},
        {"", "", 0, 0},         {nullptr, "", 0, 0},   {"\xE9t\xE9", "\xC9T\xC9", -1, 0},
        {"abc", "ABD", -1, -1}, {"aB", "Ab", -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lstrcmp(c.a, c.b), c.cmp) << (c.a ? c.a : "null") << " vs " << c.b;
        EXPECT_EQ(lstrcmpi(c.a, c.b), c.cmpi) << (c.a ? c.a : "null") << " vs " << c.b;
    }
}

TEST(kernelStrings, CaseConversionInBothForms) {
    char text[] = "jan f\xE9v \xFF \xDF x1";
    // Given a real string, the call converts it in place and returns the same pointer.
    EXPECT_EQ(AnsiUpper(text), text);
    EXPECT_STREQ(text, "JAN F\xC9V \x9F \xDF X1") << "\xDF has no upper case of one character";
    AnsiLower(text);
    EXPECT_STREQ(text, "jan f\xE9v \xFF \xDF x1");
    // In the other form the pointer itself carries one character, and the result comes back in its
    // low byte.
    auto asChar = [](LPSTR result) { return static_cast<uint8_t>(reinterpret_cast<uintptr_t>(result)); };
    EXPECT_EQ(asChar(AnsiUpper(reinterpret_cast<LPSTR>(uintptr_t{'q'}))), 'Q');
    EXPECT_EQ(asChar(AnsiLower(reinterpret_cast<LPSTR>(uintptr_t{0xC0}))), 0xE0);
    // Every character maps back from its other case.
    for (int c = 1; c < 256; ++c) {
        char one[2] = {static_cast<char>(c), 0};
        AnsiUpper(one);
        // Skips characters whose upper case is themselves, such as \xDF, since they have no other
        // case to map back from.
        if (IsCharLower(static_cast<char>(c)) && static_cast<uint8_t>(one[0]) != c) {
            EXPECT_TRUE(IsCharUpper(one[0])) << c;
            AnsiLower(one);
            EXPECT_EQ(static_cast<uint8_t>(one[0]), c);
        }
        EXPECT_EQ(IsCharAlpha(static_cast<char>(c)),
                  IsCharUpper(static_cast<char>(c)) || IsCharLower(static_cast<char>(c)));
    }
    EXPECT_TRUE(IsCharAlphaNumeric('7'));
    EXPECT_FALSE(IsCharAlpha('7'));
    // \xD7 and \xF7 are the multiplication and division signs, which lie among the accented
    // letters.
    EXPECT_FALSE(IsCharAlpha('\xD7'));
    EXPECT_FALSE(IsCharUpper('\xF7'));
}

TEST(kernelStrings, CopyConcatenateAndWalk) {
    char buffer[16];
    EXPECT_EQ(lstrcpy(buffer, "abc"), buffer);
    EXPECT_EQ(lstrcat(buffer, "def"), buffer);
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(lstrlen(buffer), 6);
    EXPECT_EQ(lstrlen(nullptr), 0);
    // The count includes the terminator, so 5 copies four characters.
    lstrcpyn(buffer, "truncated", 5);
    EXPECT_STREQ(buffer, "trun");
    lstrcpyn(buffer, "x", 0);
    EXPECT_STREQ(buffer, "trun") << "a count of 0 writes nothing";
    const char* text = "ab";
    EXPECT_EQ(AnsiNext(text), text + 1);
    EXPECT_EQ(AnsiNext(text + 2), text + 2) << "the terminator is the end";
    EXPECT_EQ(AnsiPrev(text, text + 2), text + 1);
    // At the start of the string there is no earlier character, so the pointer stays.
    EXPECT_EQ(AnsiPrev(text, text), text);
}

// Halves round away from zero: 10 * 3 / 4 is 7.5 and gives 8, and -2.5 gives -3. A zero divisor or
// a result outside 16 bits gives -1, which can also be a true result, as for -1 * 1 / 2. The
// product may exceed 16 bits: 200 * 200 / 2 passes through 40000.
TEST(kernelMulDiv, RoundsAndRefusesOverflow) {
    struct Case {
        INT a, b, c, expected;
    } cases[] = {
        {10, 3, 4, 8},       {10, 1, 4, 3},
        {-10, 1, 4, -3},     {10, -1, 4, -3},
        {-10, -1, -4, -3},   {1, 1, 2, 1},
        {-1, 1, 2, -1},      {5, 0, 7, 0},
        {1, 1, 0, -1},       {32767, 32767, 32767, 32767},
        {32767, 2, 1, -1},   {-32768, 1, 1, -32768},
        {-32768, -1, 1, -1}, {200, 200, 2, 20000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;

    // The fixed seed makes a failure repeatable.
    std::mt19937 random(99);
    for (int i = 0; i < 100000; ++i) {
        // The divisor runs from -256 to 255, small enough that overflow is common and zero also
        // turns up.
        auto a = static_cast<INT>(random()), b = static_cast<INT>(random()), c = static_cast<INT>(random() % 512 - 256);
        INT got = MulDiv(a, b, c);
        if (c == 0) {
            ASSERT_EQ(got, -1);
            continue;
        }
        double exact = static_cast<double>(a) * b / c;
        // Rounds the magnitude and then restores the sign; floor on -2.5 + 0.5 would give -2
        // instead of -3.
        double rounded = exact < 0 ? -std::floor(-exact + 0.5) : std::floor(exact + 0.5);
        if (rounded < -32768 || rounded > 32767)
            ASSERT_EQ(got, -1) << a << "*" << b << "/" << c;
        else
            ASSERT_EQ(got, static_cast<INT>(rounded)) << a << "*" << b << "/" << c;
    }
}

} // namespace
