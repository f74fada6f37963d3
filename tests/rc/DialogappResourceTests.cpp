// The resources of dialogapp and of the framework, compiled from their real
// scripts, and the same modules as the build links them into a program.
#include "ProgramResources.h"

#include <cstring>

namespace resources {
// Checks the resources in two ways that support each other. The scripts are compiled afresh and
// their dialogs, icon group, strings and version block are compared field by field; then the
// modules linked into the test are compared with such a fresh compilation, so that the field
// checks hold for them too. The last test starts the kernel layer with the linked framework module
// and loads strings through LoadString, as a program would.
extern const kernel::ResourceModuleData dialogapp_linked;
extern const kernel::ResourceModuleData framework_linked;
} // namespace resources

using namespace rctest;

namespace {

// The build defines this macro, so the scripts are found whatever directory the tests run in.
const std::filesystem::path kSource = SIXTEEN_SOURCE_DIR;

constexpr uint32_t kChild = 0x40000000, kVisible = 0x10000000, kGroup = 0x00020000, kTabStop = 0x00010000;

rc::CompiledModule dialogapp() {
    // Compiled anew on each call, with the source root as include directory so that includes
    // written relative to it resolve.
    return rc::compileScript(kSource / "programs/dialogapp/dialogapp.rc", {.includeDirs = {kSource}});
}

TEST(DialogappResources, AboutBoxTemplate) {
    KernelModule k(dialogapp());
    DecodedDialog d = decodeDialog(k.read(100, 5));
    EXPECT_TRUE(d.consumedAll);
    // WS_POPUP, WS_CAPTION and WS_SYSMENU, with DS_MODALFRAME (0x80) and DS_SETFONT (0x40).
    EXPECT_EQ(d.style, 0x80C800C0u);
    EXPECT_EQ(d.caption, "Quillmark");
    EXPECT_EQ(d.pointSize, 8);
    EXPECT_EQ(d.typeface, "MS Sans Serif");
    EXPECT_EQ(d.x, 34);
    EXPECT_EQ(d.y, 22);
    EXPECT_EQ(d.cx, 217);
    EXPECT_EQ(d.cy, 55);
    EXPECT_EQ(d.menu, "");
    EXPECT_EQ(d.cls, "");
    ASSERT_EQ(d.items.size(), 4u);
    struct Expected {
        int16_t x, y, cx, cy;
        // Unsigned, so the id -1 of static controls is written 0xFFFF.
        uint16_t id;
        uint32_t style;
        const char* cls;
        const char* text;
    };
    const Expected items[] = {
        {11, 17, 18, 20, 0xFFFF, kChild | kVisible | 0x3, "#130", "#128"},
        {40, 10, 119, 8, 0xFFFF, kChild | kVisible | kGroup, "#130", "test Version 1.0"},
        {40, 25, 119, 8, 0xFFFF, kChild | kVisible | kGroup, "#130", "Brindlecote"},
        {176, 6, 32, 14, 1, kChild | kVisible | kGroup | kTabStop | 0x1, "#128", "OK"},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.items[i].x, items[i].x);
        EXPECT_EQ(d.items[i].y, items[i].y);
        EXPECT_EQ(d.items[i].cx, items[i].cx);
        EXPECT_EQ(d.items[i].cy, items[i].cy);
        EXPECT_EQ(d.items[i].id, items[i].id);
        EXPECT_EQ(d.items[i].style, items[i].style);
        EXPECT_EQ(d.items[i].cls, items[i].cls);
        EXPECT_EQ(d.items[i].text, items[i].text);
        EXPECT_EQ(d.items[i].creationData, "");
    }
}

TEST(DialogappResources, MainDialogTemplate) {
    KernelModule k(dialogapp());
    DecodedDialog d = decodeDialog(k.read(102, 5));
    EXPECT_TRUE(d.consumedAll);
    // The about box's style with WS_VISIBLE (0x10000000) added.
    EXPECT_EQ(d.style, 0x90C800C0u);
    EXPECT_EQ(d.caption, "Test Application");
    EXPECT_EQ(d.pointSize, 8);
    EXPECT_EQ(d.typeface, "MS Sans Serif");
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, 0);
    EXPECT_EQ(d.cx, 185);
    EXPECT_EQ(d.cy, 92);
    ASSERT_EQ(d.items.size(), 3u);
    EXPECT_EQ(d.items[0].id, 1);
    EXPECT_EQ(d.items[0].text, "OK");
    EXPECT_EQ(d.items[0].style, kChild | kVisible | kTabStop | 0x1);
    EXPECT_EQ(d.items[0].x, 129);
    EXPECT_EQ(d.items[0].y, 6);
    EXPECT_EQ(d.items[0].cx, 50);
    EXPECT_EQ(d.items[0].cy, 14);
    EXPECT_EQ(d.items[1].id, 2);
    EXPECT_EQ(d.items[1].text, "Cancel");
    EXPECT_EQ(d.items[1].style, kChild | kVisible | kTabStop);
    EXPECT_EQ(d.items[1].y, 23);
    EXPECT_EQ(d.items[2].id, 0xFFFF);
    EXPECT_EQ(d.items[2].cls, "#130");
    EXPECT_EQ(d.items[2].text, "TODO: Place dialog controls here.");
    EXPECT_EQ(d.items[2].style, kChild | kVisible | kGroup);
    EXPECT_EQ(d.items[2].x, 5);
    EXPECT_EQ(d.items[2].y, 34);
    EXPECT_EQ(d.items[2].cx, 113);
    EXPECT_EQ(d.items[2].cy, 8);
}

TEST(DialogappResources, IconStringAndVersion) {
    KernelModule k(dialogapp());
    std::vector<uint8_t> group = k.read(128, 14);
    // A group is a 6-byte header, whose image count is at offset 4, and then 14 bytes per image
    // starting with width, height and number of colours. The second entry therefore begins at 6 +
    // 14 = 20.
    ASSERT_EQ(group.size(), 6u + 2 * 14);
    EXPECT_EQ(group[4], 2); // two images
    EXPECT_EQ(group[6], 32);
    EXPECT_EQ(group[7], 32);
    EXPECT_EQ(group[8], 16);
    EXPECT_EQ(group[6 + 14], 16);
    EXPECT_EQ(group[7 + 14], 16);
    EXPECT_EQ(group[8 + 14], 16);
    EXPECT_EQ(k.loadString(101), "&About test...");

    std::vector<uint8_t> version = k.read(1, 16);
    // Built from the whole range, zero bytes included, so that find can reach strings beyond the
    // first terminator.
    std::string text(version.begin(), version.end());
    for (const char* s : {"VS_VERSION_INFO", "StringFileInfo", "040904B0", "TEST Framework Application", "1, 0, 0, 1",
                          "TEST.EXE", "TEST Application", "Copyright \xA9 1994", "VarFileInfo"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    // The fixed part follows the 4-byte header and "VS_VERSION_INFO" with its terminator.
    Reader r(version);
    // "VS_VERSION_INFO" and its terminator take 16 bytes, so the fixed part starts at 20, already
    // a multiple of four and in need of no padding.
    r.seek(4 + 16);
    // Signature and structure version come first, then file and product version as two longs each:
    // 1, 0, 0, 1 is stored as 0x00010000, 0x00000001. The date that ends the fixed part is not
    // compared.
    const uint32_t fixed[11] = {0xFEEF04BD, 0x00010000, 0x00010000, 0x00000001, 0x00010000, 0x00000001,
                                0x3F,       0,          0x00000004, 1,          0};
    for (uint32_t expected : fixed)
        EXPECT_EQ(r.u32(), expected);
    // The words 0x0409 and 0x04B0, low byte first. They must agree with the string block's name
    // "040904B0" and are the last four bytes of the resource.
    const uint8_t translation[] = {0x09, 0x04, 0xB0, 0x04};
    EXPECT_EQ(std::memcmp(version.data() + version.size() - 4, translation, 4), 0);
}

TEST(DialogappResources, LinkedModulesMatchTheCompiler) {
    EXPECT_STREQ(resources::dialogapp_linked.moduleName, "DIALOGAPP");
    expectSameModule(resources::dialogapp_linked, dialogapp());
    expectSameModule(resources::framework_linked, compileFramework());
}

// The framework module must be set in info before the platform is constructed from it. The screen
// is declared before the platform, so it is destroyed after it.
TEST(FrameworkResources, IndicatorAndMessageStrings) {
    kernel::StartupInfo info;
    info.windowsDirectory = std::filesystem::temp_directory_path().string();
    info.moduleFileName = "/tmp/test.exe";
    info.framework = &resources::framework_linked;
    host::HeadlessHost screen(16, 16);
    sixteen::PlatformLifetime platform(screen, info, sixteen::PlatformLayers::Kernel);
    char buffer[256];
    auto load = [&](UINT id) {
        INT n = LoadString(kernel::frameworkInstance(), id, buffer, sizeof buffer);
        // Uses the returned length and not the buffer's terminator, so an id with no string gives
        // "" and not what the previous call left in the buffer.
        return std::string(buffer, static_cast<size_t>(n < 0 ? 0 : n));
    };
    const std::pair<UINT, const char*> strings[] = {
        {59136, "EXT"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59140, "OVR"},
        {59141, "REC"},
        {61706, "Insufficient memory to perform operation."},
    };
    for (const auto& [id, text] : strings)
        EXPECT_EQ(load(id), text) << id;
    // Only its presence is checked, not its wording.
    EXPECT_NE(load(61700), ""); // failed to create a document
}

} // namespace
