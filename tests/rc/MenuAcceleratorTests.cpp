// Menus (nesting, flags, separators, the end flag on each level) and
// accelerator tables (key forms and option flags).
#include "RcTestSupport.h"

using namespace rctest;

namespace {

TEST(Menu, NestedPopupsCarryFlagsAndEndMarks) {
    ScriptDir dir;
    auto module = dir.compile(R"(
#define ID_NEW 57600
2 MENU PRELOAD
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&New\tCtrl+N", ID_NEW
        MENUITEM SEPARATOR
        POPUP "&Recent", GRAYED
        BEGIN
            MENUITEM "One", 1, CHECKED, INACTIVE
        END
        MENUITEM "E&xit", 57665 MENUBREAK
    END
    MENUITEM "&Help", 3, HELP MENUBARBREAK
END
)");
    KernelModule k(module);
    std::vector<uint8_t> bytes = k.read(2, 4);
    Reader r(bytes);
    EXPECT_EQ(r.u16(), 0); // version
    EXPECT_EQ(r.u16(), 0); // header size
    EXPECT_EQ(r.u16(), 0x0010);
    EXPECT_EQ(r.str(), "&File");
    EXPECT_EQ(r.u16(), 0x0000);
    EXPECT_EQ(r.u16(), 57600);
    EXPECT_EQ(r.str(), "&New\tCtrl+N");
    EXPECT_EQ(r.u16(), 0x0000); // separator: flags 0, id 0, text ""
    EXPECT_EQ(r.u16(), 0);
    EXPECT_EQ(r.str(), "");
    EXPECT_EQ(r.u16(), 0x0011); // popup, grayed
    EXPECT_EQ(r.str(), "&Recent");
    EXPECT_EQ(r.u16(), 0x0080 | 0x0008 | 0x0002); // the only item of its level ends it
    EXPECT_EQ(r.u16(), 1);
    EXPECT_EQ(r.str(), "One");
    EXPECT_EQ(r.u16(), 0x0080 | 0x0040);
    EXPECT_EQ(r.u16(), 57665);
    EXPECT_EQ(r.str(), "E&xit");
    EXPECT_EQ(r.u16(), 0x0080 | 0x4000 | 0x0020); // last of the top level
    EXPECT_EQ(r.u16(), 3);
    EXPECT_EQ(r.str(), "&Help");
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(module.resources.at(0).memoryFlags, 0x0070); // moveable, pure, preload
}

struct AccelCase {
    const char* entry;
    uint8_t flags;
    uint16_t key;
};

TEST(Accelerators, KeyFormsAndOptions) {
    const AccelCase cases[] = {
        {"\"N\", 100, VIRTKEY, CONTROL", 0x01 | 0x08, 'N'},
        {"\"n\", 100, VIRTKEY", 0x01, 'N'}, // a virtual key for a letter is its upper case
        {"\"a\", 100", 0x00, 'a'},
        {"\"a\", 100, ASCII, ALT", 0x10, 'a'},
        {"\"^C\", 100", 0x00, 3},
        {"\"^z\", 100", 0x00, 26},
        {"VK_F6, 100, VIRTKEY, SHIFT", 0x01 | 0x04, 0x75},
        {"VK_BACK, 100, VIRTKEY, ALT, NOINVERT", 0x01 | 0x10 | 0x02, 0x08},
        {"0x2D, 100, VIRTKEY, CONTROL, SHIFT", 0x01 | 0x08 | 0x04, 0x2D},
        {"65, 100", 0x00, 65},
    };
    ScriptDir dir;
    for (const AccelCase& c : cases) {
        SCOPED_TRACE(c.entry);
        auto module = dir.compile(std::string("1 ACCELERATORS\nBEGIN\n    ") + c.entry + "\nEND\n");
        const std::vector<uint8_t>& b = module.resources.at(0).bytes;
        ASSERT_EQ(b.size(), 5u);
        EXPECT_EQ(b[0], c.flags | 0x80); // the only entry is the last
        EXPECT_EQ(b[1] | b[2] << 8, c.key);
        EXPECT_EQ(b[3] | b[4] << 8, 100);
    }
}

TEST(Accelerators, OnlyTheLastEntryIsMarkedAndTheKernelFindsTheTable) {
    ScriptDir dir;
    auto module = dir.compile("MAINACCEL ACCELERATORS\nBEGIN\n \"N\", 1, VIRTKEY, CONTROL\n \"O\", 2, VIRTKEY, "
                              "CONTROL\n VK_F6, 3, VIRTKEY\nEND\n");
    KernelModule k(module);
    std::vector<uint8_t> b = k.read("MainAccel", MAKEINTRESOURCE(9));
    ASSERT_EQ(b.size(), 15u);
    EXPECT_EQ(b[0], 0x09);
    EXPECT_EQ(b[5], 0x09);
    EXPECT_EQ(b[10], 0x81);
    EXPECT_EQ(b[13] | b[14] << 8, 3);
}

} // namespace
