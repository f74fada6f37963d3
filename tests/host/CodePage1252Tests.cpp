#include "platform/host/text/CodePage1252.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(CodePage1252, ConvertsBothWaysAndDropsWhatItCannotHold) {
    const struct {
        std::string utf8;
        std::string cp1252;
    } roundTrips[] = {
        {"plain ASCII", "plain ASCII"},
        {"caf\xC3\xA9 \xC3\xBF", "caf\xE9 \xFF"},
        {"\xE2\x82\xAC 5", "\x80 5"},               // euro sign
        {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"}, // curly quotes
        {"\xC5\xB8", "\x9F"},                       // Y with diaeresis, the table's last entry
        {"\xC2\xA0", "\xA0"},
    };
    for (const auto& c : roundTrips) {
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
        EXPECT_TRUE(isCp1252AsUtf8(c.utf8)) << c.utf8;
    }
    const struct {
        std::string utf8;
        std::string cp1252;
    } lossy[] = {
        {"a\xE4\xB8\xAD"
         "b",
         "ab"}, // a character outside the code page
        {"a\xF0\x9F\x98\x80"
         "b",
         "ab"}, // outside the basic plane
        {"a\xC3"
         "b",
         "ab"}, // cut sequence
        {"a\xC0\xAF"
         "b",
         "ab"}, // overlong form
        {"a\xED\xA0\x80"
         "b",
         "ab"}, // surrogate
        {"a\xFF"
         "b",
         "ab"},           // not UTF-8 at all
        {"\xE2\x82", ""}, // cut at the end
    };
    for (const auto& c : lossy) {
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
        EXPECT_FALSE(isCp1252AsUtf8(c.utf8));
    }
    EXPECT_EQ(cp1252ToUtf8("a\x81\x8D\x8F\x90\x9D"
                           "b"),
              "ab");
}

} // namespace
} // namespace host
