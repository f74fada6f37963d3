// Raw data resources (dialog-initialisation type 240, RCDATA, integer types)
// and the memory options stored with every resource.
#include "RcTestSupport.h"

using namespace rctest;

namespace {

// Compiles small scripts and compares the stored bytes and flags exactly. Numbers become
// little-endian words, or four bytes with the L suffix, and strings go in without a terminator of
// their own, so each zero byte after text comes from an escape or a following number. Here 7L and
// the pair 3, 0 both fill the four-byte length field.
TEST(RawData, DialogInitRecordsAsWordsStringsAndLongs) {
    ScriptDir dir;
    auto module = dir.compile(R"(
#define IDC_SIZE 1003
#define CB_ADDSTRING 0x0403
132 240
BEGIN
    IDC_SIZE, CB_ADDSTRING, 7L, "Letter\000"
    IDC_SIZE, CB_ADDSTRING, 3, 0 "A4\0"
    0
END
)");
    KernelModule k(module);
    std::vector<uint8_t> b = k.read(132, 240);
    std::vector<uint8_t> expected = {0xEB, 0x03, 0x03, 0x04, 7,    0, 0, 0, 'L', 'e', 't', 't', 'e', 'r',
                                     0,    0xEB, 0x03, 0x03, 0x04, 3, 0, 0, 0,   'A', '4', 0,   0,   0};
    EXPECT_EQ(b, expected);
}

TEST(RawData, RcDataAndUserTypes) {
    ScriptDir dir;
    auto module = dir.compile("5 RCDATA\nBEGIN\n 1, -1, 0x10000L, \"xy\"\nEND\n"
                              "6 300 FIXED IMPURE PRELOAD\nBEGIN\n 0xABCD\nEND\n");
    // find takes the type first and then the name, the reverse of KernelModule's read.
    const auto* rcdata = module.find({10, ""}, {5, ""});
    ASSERT_NE(rcdata, nullptr);
    EXPECT_EQ(rcdata->bytes, (std::vector<uint8_t>{1, 0, 0xFF, 0xFF, 0, 0, 1, 0, 'x', 'y'}));
    const auto* user = module.find({300, ""}, {6, ""});
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->bytes, (std::vector<uint8_t>{0xCD, 0xAB}));
    // FIXED and IMPURE clear 0x0010 and 0x0020 of the default 0x0030, and PRELOAD adds 0x0040.
    EXPECT_EQ(user->memoryFlags, 0x0040);
}

// Options apply from left to right, so the later of two that conflict wins.
TEST(MemoryOptions, AreStoredAsFlags) {
    const std::pair<const char*, uint16_t> cases[] = {
        {"", 0x0030},
        {"PRELOAD", 0x0070},
        {"PRELOAD LOADONCALL", 0x0030},
        {"FIXED", 0x0020},
        {"FIXED IMPURE", 0x0000},
        {"DISCARDABLE", 0x1030},
        {"FIXED DISCARDABLE", 0x1030}, // discarding needs a moveable block
        {"DISCARDABLE FIXED", 0x0020},
        {"MOVEABLE PURE", 0x0030},
    };
    ScriptDir dir;
    for (const auto& [options, flags] : cases) {
        SCOPED_TRACE(options);
        auto module = dir.compile(std::string("1 RCDATA ") + options + "\nBEGIN\n 1\nEND\n");
        EXPECT_EQ(module.resources.at(0).memoryFlags, flags);
    }
}

} // namespace
