// String tables: blocks of 16, ids that span blocks and tables, escapes, and
// the kernel's LoadString on the result.
#include "RcTestSupport.h"

using namespace rctest;

namespace {

// Compiles small string tables written inline and checks the result at two levels: the raw bytes
// of a block and the strings as KernelModule loads them. A block holds 16 strings, each a length
// byte followed by its text. The cases cover ids that share or span blocks, escapes in literals
// and the longest text a length byte allows.
TEST(StringTable, BlocksOfSixteenAcrossTables) {
    ScriptDir dir;
    auto module = dir.compile(R"(
STRINGTABLE
BEGIN
    15, "last of block 1"
    16  "first of block 2"
    101 "&About test..."
END
STRINGTABLE DISCARDABLE
BEGIN
    0   "zero"
    0xFFFF "top"
END
)");
    // Block (n >> 4) + 1 at n & 15; a block is written once, at the end, in id order.
    ASSERT_EQ(module.resources.size(), 4u);
    // Ids 0 and 15 share block 1 although they come from different tables. 101 >> 4 is 6, giving
    // block 7, and 0xFFFF >> 4 is 4095, giving block 4096.
    EXPECT_EQ(module.resources[0].name.id, 1);
    EXPECT_EQ(module.resources[1].name.id, 2);
    EXPECT_EQ(module.resources[2].name.id, 7);
    EXPECT_EQ(module.resources[3].name.id, 4096);

    Reader r(module.resources[0].bytes);
    EXPECT_EQ(r.u8(), 4);
    EXPECT_EQ(r.bytes(4), "zero");
    for (int i = 1; i < 15; ++i)
        EXPECT_EQ(r.u8(), 0) << i; // missing strings have length 0
    EXPECT_EQ(r.u8(), 15);
    EXPECT_EQ(r.bytes(15), "last of block 1");
    EXPECT_TRUE(r.atEnd());

    KernelModule k(module);
    EXPECT_EQ(k.loadString(0), "zero");
    EXPECT_EQ(k.loadString(15), "last of block 1");
    EXPECT_EQ(k.loadString(16), "first of block 2");
    EXPECT_EQ(k.loadString(101), "&About test...");
    EXPECT_EQ(k.loadString(0xFFFF), "top");
    // Id 17 is an empty place in block 2, while 200 belongs to block 13, which does not exist.
    EXPECT_EQ(k.loadString(17), "");
    EXPECT_EQ(k.loadString(200), "");
}

TEST(StringTable, EscapesAreDecoded) {
    // The \a case expects character 8, not the 7 it stands for in C++.
    const std::pair<const char*, std::string> cases[] = {
        {R"("a\tb")", "a\tb"},
        {R"("line\nnext")", "line\nnext"},
        {R"("back\\slash")", "back\\slash"},
        {R"("say \"hi\"")", "say \"hi\""},
        {R"("say ""hi""")", "say \"hi\""},
        {R"("\251 1994")", "\xA9 1994"},
        {R"("\x41\x62")", "Ab"},
        {R"("right\aF1")", "right\bF1"},
        {R"("// not a comment /* either */")", "// not a comment /* either */"},
    };
    ScriptDir dir;
    for (const auto& [literal, expected] : cases) {
        SCOPED_TRACE(literal);
        auto module = dir.compile(std::string("STRINGTABLE\nBEGIN\n 1 ") + literal + "\nEND\n");
        Reader r(module.resources.at(0).bytes);
        // Id 1 is second in its block, so the zero length of string 0 must be read first.
        r.u8(); // string 0
        EXPECT_EQ(r.bytes(r.u8()), expected);
    }
}

TEST(StringTable, LongestStringFitsItsLengthByte) {
    ScriptDir dir;
    // 255 is the largest value of one byte.
    std::string text(255, 'x');
    auto module = dir.compile("STRINGTABLE\nBEGIN\n 3 \"" + text + "\"\nEND\n");
    KernelModule k(module);
    EXPECT_EQ(k.loadString(3), text);
}

} // namespace
