// Version blocks: the fixed part and the nested string and translation blocks.
#include "VersionReader.h"

#include <map>

using namespace rctest;

namespace {

// Compiles a script with one version resource, reads the block back from the module and checks the
// tree that readVersionNode builds from it. The fixed part is compared number by number, then the
// string and translation branches by key and value. The size assertions come before the indexing
// that relies on them.
TEST(VersionInfo, FixedPartAndNestedBlocks) {
    ScriptDir dir;
    auto module = dir.compile(R"(
VS_VERSION_INFO VERSIONINFO
 FILEVERSION 1,2,3,4
 PRODUCTVERSION 5,6
 FILEFLAGSMASK 0x3fL
 FILEFLAGS VS_FF_DEBUG
 FILEOS VOS__WINDOWS16
 FILETYPE VFT_APP
 FILESUBTYPE 0
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040904B0"
        BEGIN
            VALUE "CompanyName", ""
            VALUE "FileDescription", "Thing"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x409, 1200, 0x12345678L
    END
END
)");
    KernelModule k(module);
    std::vector<uint8_t> b = k.read(1, 16);
    ASSERT_FALSE(b.empty());
    // The first word, low byte first, must count the whole resource.
    EXPECT_EQ(static_cast<size_t>(b[0] | b[1] << 8), b.size());
    VersionNode root = readVersionNode(b, 0, b.size());
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    ASSERT_EQ(root.value.size(), 52u);
    // Version parts pair up with the first in the high half: 1,2,3,4 gives 0x00010002 and
    // 0x00030004, while 5,6 leaves its second pair zero.
    const uint32_t expected[13] = {0xFEEF04BD, 0x00010000, 0x00010002, 0x00030004, 0x00050006, 0, 0x3F,
                                   1,          1,          1,          0,          0,          0};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(dwordAt(root.value, static_cast<size_t>(i) * 4), expected[i]) << "field " << i;

    ASSERT_EQ(root.children.size(), 2u);
    const VersionNode& strings = root.children[0];
    EXPECT_EQ(strings.key, "StringFileInfo");
    ASSERT_EQ(strings.children.size(), 1u);
    EXPECT_EQ(strings.children[0].key, "040904B0");
    ASSERT_EQ(strings.children[0].children.size(), 2u);
    EXPECT_EQ(strings.children[0].children[0].key, "CompanyName");
    EXPECT_EQ(strings.children[0].children[0].value, std::vector<uint8_t>{0}); // the terminator counts
    EXPECT_EQ(strings.children[0].children[1].value, (std::vector<uint8_t>{'T', 'h', 'i', 'n', 'g', 0}));
    const VersionNode& vars = root.children[1];
    EXPECT_EQ(vars.key, "VarFileInfo");
    ASSERT_EQ(vars.children.size(), 1u);
    EXPECT_EQ(vars.children[0].key, "Translation");
    // Plain numbers take two bytes and the L suffix makes four, low byte first: 1200 is 0x04B0,
    // stored as B0 04.
    EXPECT_EQ(vars.children[0].value, (std::vector<uint8_t>{0x09, 0x04, 0xB0, 0x04, 0x78, 0x56, 0x34, 0x12}));
}

} // namespace
