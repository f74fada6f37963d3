// The preprocessor and constant expressions: includes, defines, conditionals,
// comments, and the arithmetic of style and id expressions.
#include "RcTestSupport.h"

using namespace rctest;

namespace {

// Returns the length byte of string id from its compiled string table block (type 6), or 0xFFFF
// when that block does not exist. A block holds 16 strings and is named (id >> 4) + 1, so ids 0 to
// 15 share block 1.
uint16_t stringBlockLength(const rc::CompiledModule& m, uint16_t id) {
    const auto* block = m.find({6, ""}, {static_cast<uint16_t>((id >> 4) + 1), ""});
    if (!block)
        return 0xFFFF;
    // Strings are stored back to back, each a length byte and its characters, and an unused slot
    // is a single 0 byte. For id 3 the walk skips 1 + 4 + 4 bytes (empty, "one", "two") and finds
    // the 5 of "three" at offset 9.
    size_t at = 0;
    for (int i = 0; i < (id & 15); ++i)
        at += 1 + block->bytes[at];
    return block->bytes[at];
}

TEST(Preprocessor, IncludesDefinesAndConditionals) {
    ScriptDir dir;
    dir.write("include/ids.h", R"(
#ifndef IDS_H
#define IDS_H
/* A header's C declarations are not part of the script. */
int notAResource(void);
#define IDS_ONE 1
#define IDS_TWO (IDS_ONE + 1) // one more
#define IDS_LONG \
    3
#define EMPTY
#endif
)");
    auto module = dir.compile(R"(
#include "include/ids.h"
#include "include/ids.h"
#ifdef EMPTY
#define HAVE_EMPTY 1
#endif
#if 0
STRINGTABLE BEGIN 5 "never" END
#elif defined(HAVE_EMPTY) && IDS_TWO == 2
STRINGTABLE BEGIN 6 "elif" END
#else
STRINGTABLE BEGIN 7 "never" END
#endif
#ifndef IDS_ONE
STRINGTABLE BEGIN 8 "never" END
#else
STRINGTABLE /* a comment
   over lines */ BEGIN
    IDS_ONE "one" IDS_TWO "two"
    IDS_LONG "three"
END
#endif
#undef IDS_ONE
#ifdef IDS_ONE
STRINGTABLE BEGIN 9 "never" END
#endif
)");
    EXPECT_EQ(stringBlockLength(module, 1), 3);
    EXPECT_EQ(stringBlockLength(module, 2), 3);
    EXPECT_EQ(stringBlockLength(module, 3), 5);
    EXPECT_EQ(stringBlockLength(module, 6), 4);
    // These ids fall in the same block as the compiled strings, so a skipped one reads as an empty
    // slot, 0, and not as 0xFFFF.
    for (uint16_t never : {5, 7, 8, 9})
        EXPECT_EQ(stringBlockLength(module, never), 0) << never;
    // The dependency list names the script and each header read, once.
    ASSERT_EQ(module.dependencies.size(), 2u);
    EXPECT_EQ(module.dependencies[1].filename(), "ids.h");
}

TEST(Expressions, EvaluateLikeTheCompilerOfThePlatform) {
    // Values are compared as unsigned 32-bit numbers, so 1 + 2 - 4 is expected as 0xFFFFFFFF.
    const std::pair<const char*, uint32_t> cases[] = {
        {"1 + 2 - 4", 0xFFFFFFFF},
        {"0x10 | 0x01", 0x11},
        {"0xFF & ~0x0F", 0xF0},
        {"-(2) + 3", 1},
        {"NOT 0", 0xFFFFFFFF},
        {"(WS_CHILD | WS_VISIBLE) & WS_VISIBLE", 0x10000000},
        {"WS_OVERLAPPEDWINDOW", 0x00CF0000},
        {"65535 + 1", 0x10000},
        {"1 | 2 & 3", 3}, // & binds tighter than |
        {"10L", 10},
    };
    ScriptDir dir;
    // A control style shows the full 32-bit value; NOT after | removes the defaults.
    for (const auto& [expr, value] : cases) {
        SCOPED_TRACE(expr);
        // The parentheses keep expr one operand, whatever operators it holds, before the NOT terms
        // apply.
        auto module = dir.compile(std::string("1 DIALOG 0,0,1,1\nBEGIN\n CONTROL \"\", 1, \"x\", (") + expr +
                                  ") | NOT WS_CHILD | NOT WS_VISIBLE, 0, 0, 1, 1\nEND\n");
        DecodedDialog d = decodeDialog(module.resources.at(0).bytes);
        ASSERT_EQ(d.items.size(), 1u);
        // 0x50000000 is WS_CHILD | WS_VISIBLE, the bits the script's NOT terms clear: 0xFFFFFFFF
        // is expected back as 0xAFFFFFFF.
        EXPECT_EQ(d.items[0].style, value & ~0x50000000u);
    }
}

} // namespace
