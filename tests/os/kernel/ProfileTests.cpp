#include "platform/os/kernel/kernel.h"
#include "tests/os/kernel/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class kernelProfile : public ::testing::Test {
protected:
    void SetUp() override {
        kernel::StartupInfo info;
        info.windowsDirectory = windir.path();
        kernel::startup(info);
    }
    void TearDown() override { kernel::shutdown(); }

    std::string get(LPCSTR section, LPCSTR key, LPCSTR fallback = "none", LPCSTR file = "TEST.INI") {
        char buffer[256];
        GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, file);
        return buffer;
    }
    // A NUL-separated list with its names joined by '|'.
    std::string list(LPCSTR section, INT size = 256, INT* length = nullptr) {
        char buffer[256];
        std::memset(buffer, 'x', sizeof buffer);
        INT got = GetPrivateProfileString(section, nullptr, "unused", buffer, size, "TEST.INI");
        if (length)
            *length = got;
        std::string joined;
        for (INT i = 0; i < got; ++i)
            joined += buffer[i] ? buffer[i] : '|';
        EXPECT_EQ(buffer[got], '\0');
        // A whole list ends "name\0\0"; a cut one ends "nam\0\0" as well.
        if (got > 0) {
            EXPECT_TRUE(buffer[got - 1] == '\0' || buffer[got + 1] == '\0') << "two NULs end the list";
        }
        return joined;
    }

    TempDirectory windir;
};

const char* sample = "; settings of the test\r\n"
                     "[Recent File List]\r\n"
                     "File1=C:\\DOCS\\ONE.DIB\r\n"
                     "  File2 =  two.dib  \r\n"
                     "this line is malformed\r\n"
                     "File3=\"quoted value\"\r\n"
                     "\r\n"
                     "[Settings]\r\n"
                     "; a comment inside\r\n"
                     "PreviewPages=2\r\n"
                     "Negative=-4\r\n"
                     "Digits=12abc\r\n"
                     "Empty=\r\n"
                     "[broken\r\n"
                     "[settings]\r\n"
                     "Second=ignored duplicate section\r\n";

TEST_F(kernelProfile, ReadsValuesWithoutCaseAndSkipsMalformedLines) {
    windir.write("test.ini", sample);
    struct Case {
        LPCSTR section;
        LPCSTR key;
        std::string expected;
    } cases[] = {
        {"Recent File List", "File1", "C:\\DOCS\\ONE.DIB"},
        {"RECENT FILE LIST", "file2", "two.dib"},
        {"recent file list", "File3", "quoted value"},
        {"Recent File List", "this line is malformed", "none"},
        {"Settings", "PreviewPages", "2"},
        {"Settings", "Empty", ""},
        {"Settings", "Missing", "none"},
        {"Settings", "Second", "none"},
        {"Nowhere", "File1", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get(c.section, c.key), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(get("Settings", "Missing", nullptr), "");

    struct IntCase {
        LPCSTR key;
        INT fallback;
        UINT expected;
    } ints[] = {
        {"PreviewPages", 0, 2}, {"Negative", 9, 0}, {"Digits", 0, 12}, {"Empty", 5, 0}, {"Missing", -1, 0xFFFF}};
    for (const IntCase& c : ints)
        EXPECT_EQ(GetPrivateProfileInt("Settings", c.key, c.fallback, "TEST.INI"), c.expected) << c.key;
}

TEST_F(kernelProfile, EnumeratesSectionsAndKeysAndCutsLongLists) {
    windir.write("TEST.INI", sample);
    EXPECT_EQ(list(nullptr), "Recent File List|Settings|");
    EXPECT_EQ(list("settings"), "PreviewPages|Negative|Digits|Empty|");
    INT length = -1;
    EXPECT_EQ(list("Missing", 256, &length), "");
    EXPECT_EQ(length, 0);
    // Room for 8 characters: "Recent" is cut and the list still ends in two NULs.
    EXPECT_EQ(list(nullptr, 10, &length), "Recent F");
    EXPECT_EQ(length, 8);
}

TEST_F(kernelProfile, WritesKeepCommentsOrderAndSpelling) {
    windir.write("Test.Ini", sample);
    ASSERT_TRUE(WritePrivateProfileString("SETTINGS", "previewpages", "3", "TEST.INI"));
    ASSERT_TRUE(WritePrivateProfileString("Settings", "NewKey", "new", "TEST.INI"));
    ASSERT_TRUE(WritePrivateProfileString("Recent File List", "File4", "four.dib", "TEST.INI"));
    ASSERT_TRUE(WritePrivateProfileString("New Section", "Key", "value\r\n[Injected]", "TEST.INI"));
    EXPECT_FALSE(std::filesystem::exists(windir.file("TEST.INI"))) << "the existing file is found without case";
    EXPECT_EQ(windir.read("Test.Ini"), "; settings of the test\r\n"
                                       "[Recent File List]\r\n"
                                       "File1=C:\\DOCS\\ONE.DIB\r\n"
                                       "  File2 =  two.dib  \r\n"
                                       "this line is malformed\r\n"
                                       "File3=\"quoted value\"\r\n"
                                       "File4=four.dib\r\n"
                                       "\r\n"
                                       "[Settings]\r\n"
                                       "; a comment inside\r\n"
                                       "PreviewPages=3\r\n"
                                       "Negative=-4\r\n"
                                       "Digits=12abc\r\n"
                                       "Empty=\r\n"
                                       "[broken\r\n"
                                       "NewKey=new\r\n"
                                       "[settings]\r\n"
                                       "Second=ignored duplicate section\r\n"
                                       "\r\n"
                                       "[New Section]\r\n"
                                       "Key=value\r\n");
    EXPECT_FALSE(WritePrivateProfileString("Bad]", "Key", "v", "TEST.INI"));
    EXPECT_FALSE(WritePrivateProfileString("Section", "a=b", "v", "TEST.INI"));
    EXPECT_FALSE(WritePrivateProfileString("Section", "[x", "v", "TEST.INI"));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "Key", "v", "TEST.INI"));
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, "TEST.INI")) << "a flush";
}

TEST_F(kernelProfile, NullValueDeletesKeyAndNullKeyDeletesSection) {
    windir.write("TEST.INI", "[A]\nx=1\ny=2\n\n[B]\nz=3\n[a]\nx=again\n");
    ASSERT_TRUE(WritePrivateProfileString("a", "X", nullptr, "TEST.INI"));
    EXPECT_EQ(get("A", "x"), "none");
    EXPECT_EQ(get("A", "y"), "2");
    ASSERT_TRUE(WritePrivateProfileString("a", nullptr, nullptr, "TEST.INI"));
    EXPECT_EQ(windir.read("TEST.INI"), "[B]\nz=3\n") << "every copy of the section goes; line ends are kept";
    EXPECT_TRUE(WritePrivateProfileString("Missing", nullptr, nullptr, "TEST.INI"));
    EXPECT_TRUE(WritePrivateProfileString("B", "missing", nullptr, "TEST.INI"));
}

TEST_F(kernelProfile, NewFileInAFreshWindowsDirectory) {
    TempDirectory other;
    std::string nested = other.file("a/b/windir");
    kernel::StartupInfo info;
    info.windowsDirectory = nested;
    kernel::startup(info);
    EXPECT_EQ(get("S", "K"), "none");
    ASSERT_TRUE(WriteProfileString("Windows", "Beep", "yes"));
    char buffer[16];
    EXPECT_EQ(GetProfileString("windows", "beep", "", buffer, sizeof buffer), 3);
    EXPECT_EQ(GetProfileInt("windows", "missing", 7), 7u);
    EXPECT_TRUE(std::filesystem::exists(nested + "/WIN.INI"));
    EXPECT_EQ(std::filesystem::directory_iterator(nested)->path().filename(), "WIN.INI") << "no temporary file left";
}

TEST_F(kernelProfile, NameWithAPathIsUsedAsItIs) {
    TempDirectory elsewhere;
    std::string path = elsewhere.file("own.ini");
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "v", path.c_str()));
    EXPECT_EQ(elsewhere.read("own.ini"), "[S]\r\nK=v\r\n");
    EXPECT_FALSE(std::filesystem::exists(windir.file("own.ini")));
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", elsewhere.file("missing/own.ini").c_str()))
        << "only the Windows directory is made when missing";
}

TEST_F(kernelProfile, FailedWriteLeavesTheOldFile) {
    windir.write("TEST.INI", sample);
    kernel::failNextProfileWrites(1);
    EXPECT_FALSE(WritePrivateProfileString("Settings", "PreviewPages", "9", "TEST.INI"));
    EXPECT_EQ(windir.read("TEST.INI"), sample);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(windir.path()))
        ++files;
    EXPECT_EQ(files, 1u) << "the half-written file is removed";
    EXPECT_TRUE(WritePrivateProfileString("Settings", "PreviewPages", "9", "TEST.INI"));
    EXPECT_EQ(get("Settings", "PreviewPages"), "9");
}

TEST_F(kernelProfile, UnreadableFileIsNeverReplaced) {
    // A file too large to be a profile is refused whole, not half read and
    // written back.
    std::string huge = "[S]\r\nK=old\r\n" + std::string(17 * 1024 * 1024, ';');
    windir.write("HUGE.INI", huge);
    EXPECT_EQ(get("S", "K", "none", "HUGE.INI"), "none");
    EXPECT_FALSE(WritePrivateProfileString("S", "Other", "new", "HUGE.INI"));
    EXPECT_EQ(std::filesystem::file_size(windir.file("HUGE.INI")), huge.size());

    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    windir.write("TEST.INI", "[S]\r\nK=old\r\n");
    std::filesystem::permissions(windir.file("TEST.INI"), std::filesystem::perms::none);
    EXPECT_FALSE(WritePrivateProfileString("S", "Other", "new", "TEST.INI"));
    std::filesystem::permissions(windir.file("TEST.INI"), std::filesystem::perms::owner_read);
    EXPECT_EQ(windir.read("TEST.INI"), "[S]\r\nK=old\r\n");
}

} // namespace
