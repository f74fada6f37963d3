// The run time's number texts of dialog data exchange: floating-point
// values written with a given number of significant digits, and whole and
// floating-point numbers read back under the platform's rules.
#include "platform/framework/dialog/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

TEST(NumberText, FloatsAreWrittenInTheRunTimesFormat) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {0, 6, "0."},
        {-0.0, 6, "0."}, // reads back as a number
        {3, 6, "3."},
        {3.75, 6, "3.75"},
        {double(0.1f + 0.2f), 6, "0.3"},
        {0.05, 6, "5.e-002"},
        {0.1, 6, "0.1"}, // e = -1: still fixed
        {99999, 6, "99999."},
        {123456, 6, "123456"},
        {1234567, 6, "1.23457e+006"},
        {1e6, 6, "1.e+006"},
        {999999.5, 6, "1000000"},    // the carry keeps the fixed notation
        {99999.96, 6, "100000."},    // and the point with it
        {0.9999996, 6, "1."},        // e = -1 carried into the units
        {9.999996e10, 6, "1.e+011"}, // a carry in exponent notation moves the exponent
        {double(16777217.0f), 6, "1.67772e+007"},
        {12.75, 6, "12.75"},
        {-3.75, 6, "-3.75"},
        {-0.05, 6, "-5.e-002"},
        {0.125, 2, "0.13"}, // half up, not to even
        {2.5, 1, "3"},
        {double(FLT_MAX), 6, "3.40282e+038"},
        {1e-45, 6, "1.e-045"},
        {1e100, 6, "1.e+100"},
        {DBL_MAX, 15, "1.79769313486232e+308"},
        {5e-324, 15, "4.94065645841247e-324"},
        {0.1, 15, "0.1"},
        {1.0 / 3, 15, "0.333333333333333"},
        {123456789012345.0, 15, "123456789012345"},
        {1234567890123456.0, 15, "1.23456789012346e+015"},
        {std::numeric_limits<double>::infinity(), 6, "1.#INF"},
        {-std::numeric_limits<double>::infinity(), 6, "-1.#INF"},
        {std::numeric_limits<double>::quiet_NaN(), 6, "1.#QNAN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afx::formatFloatText(c.value, c.digits), c.text) << c.value << " with " << c.digits;
}

TEST(NumberText, WholeNumbersReadOnlyAsThePlatformReadsThem) {
    struct Case {
        const char* text;
        bool allowMinus;
        int64_t minValue, maxValue;
        bool ok;
        int64_t value;
    };
    const int64_t i16min = -32768, i16max = 32767, u16max = 65535;
    const Case cases[] = {
        {"12", true, i16min, i16max, true, 12},
        {" \t-7 \t", true, i16min, i16max, true, -7},
        {"+7", true, i16min, i16max, true, 7},
        {"-0", true, i16min, i16max, true, 0},
        {"007", true, i16min, i16max, true, 7},
        {"32767", true, i16min, i16max, true, 32767},
        {"-32768", true, i16min, i16max, true, -32768},
        {"32768", true, i16min, i16max, false, 0},
        {"-32769", true, i16min, i16max, false, 0},
        {"99999999999999999999999", true, i16min, i16max, false, 0}, // no 64-bit wrap
        {"", true, i16min, i16max, false, 0},
        {"   ", true, i16min, i16max, false, 0},
        {"-", true, i16min, i16max, false, 0},
        {"1x", true, i16min, i16max, false, 0},
        {"1 2", true, i16min, i16max, false, 0},
        {"0x10", true, i16min, i16max, false, 0},
        {"1.0", true, i16min, i16max, false, 0},
        {"--1", true, i16min, i16max, false, 0},
        {"65535", false, 0, u16max, true, 65535},
        {"65536", false, 0, u16max, false, 0},
        {"-1", false, 0, u16max, false, 0},
        {"-0", false, 0, u16max, false, 0},
        {"+1", false, 0, u16max, true, 1},
        {"-2147483648", true, INT32_MIN, INT32_MAX, true, INT32_MIN},
        {"2147483648", true, INT32_MIN, INT32_MAX, false, 0},
        {"4294967295", false, 0, UINT32_MAX, true, UINT32_MAX},
        {"4294967296", false, 0, UINT32_MAX, false, 0},
    };
    for (const Case& c : cases) {
        int64_t value = -12345;
        EXPECT_EQ(afx::parseIntegerText(c.text, c.allowMinus, c.minValue, c.maxValue, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -12345) << c.text << ": a refusal leaves the result alone";
    }
}

TEST(NumberText, FloatsReadOnlyAsDecimalNumbers) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"3.75", true, 3.75}, {"  12.5\t ", true, 12.5}, {"-0.5", true, -0.5},    {"+2", true, 2},
        {"5.", true, 5},      {".5", true, 0.5},         {"0", true, 0},          {"0.", true, 0},
        {"00.000", true, 0},  {"1e3", true, 1000},       {"1.5E-2", true, 0.015}, {"2e+2", true, 200},
        {"1.#INF", false, 0}, {"1e309", false, 0},  // beyond a double
        {"-1e309", false, 0}, {"1e-400", false, 0}, // vanishes to zero: not taken for 0
        {"0e-400", true, 0},  {"-0", false, 0},     // zero whose text does not begin with '0'
        {"+0", false, 0},     {".0", false, 0},          {"", false, 0},          {"  ", false, 0},
        {".", false, 0},      {"-", false, 0},           {"e5", false, 0},        {"1e", false, 0},
        {"1e+", false, 0},    {"1.2.3", false, 0},       {"12abc", false, 0},     {"1 2", false, 0},
        {"inf", false, 0},    {"-infinity", false, 0},   {"nan", false, 0},       {"NAN(123)", false, 0},
        {"0x1p3", false, 0},  {"1,5", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(afx::parseFloatText(c.text, value), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, -99) << c.text;
    }
}

// What is written reads back as the value rounded to its digits, whatever
// the value: the two halves agree on every finite value a float can hold.
TEST(NumberText, WrittenFloatsReadBack) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        uint32_t word = bits(random);
        float f;
        std::memcpy(&f, &word, sizeof f);
        if (!std::isfinite(f))
            continue;
        const std::string text = afx::formatFloatText(f, 6);
        double back = 0;
        ASSERT_TRUE(afx::parseFloatText(text.c_str(), back)) << text;
        ASSERT_TRUE(afx::fitsFloat(back)) << text;
        // Six digits: within half a unit of the sixth digit of the value.
        const double tolerance = std::fabs(double(f)) * 5e-6 + 1e-300;
        EXPECT_NEAR(back, double(f), tolerance) << text;
    }
}

TEST(NumberText, OnlyValuesThatRoundToAFiniteFloatFit) {
    const double firstOverflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    EXPECT_TRUE(afx::fitsFloat(FLT_MAX));
    EXPECT_TRUE(afx::fitsFloat(std::nextafter(firstOverflow, 0.0))) << "rounds down to the largest float";
    EXPECT_FALSE(afx::fitsFloat(firstOverflow));
    EXPECT_FALSE(afx::fitsFloat(-firstOverflow));
    EXPECT_FALSE(afx::fitsFloat(1e39));
    EXPECT_FALSE(afx::fitsFloat(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(afx::fitsFloat(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(afx::fitsFloat(1e-50)) << "tiny values become zero, not infinity";
}

} // namespace
