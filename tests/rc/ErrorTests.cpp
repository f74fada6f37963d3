// A bad script or image stops the build with "file:line: error: what".
#include "RcTestSupport.h"

#include <cstdlib>
#include <sstream>

using namespace rctest;

namespace {

struct BadScript {
    const char* script;
    int line;
    const char* message;
};

TEST(CompileErrors, BadScriptsNameTheLineAndTheFault) {
    const BadScript cases[] = {
        {"1 DIALOG 0, 0, 10\nBEGIN\nEND\n", 2, "expected ',' before the dialog's height, found 'BEGIN'"},
        {"1 DIALOG 0,0,1,1\nSTYLE WS_POPUPX\nBEGIN\nEND\n", 2, "unknown symbol 'WS_POPUPX'"},
        {"1 DIALOG 0,0,1,1\nBEGIN\n BUTTON \"a\", 1, 0, 0, 1, 1\nEND\n", 3, "unknown control statement 'BUTTON'"},
        {"1 DIALOG 0,0,1,1\nBEGIN\n LTEXT \"a\", 70000, 0, 0, 1, 1\nEND\n", 3, "control id does not fit in 16 bits"},
        {"1 DIALOG 0,0,1,1\nBEGIN\n LTEXT \"a\", 1, 40000, 0, 1, 1\nEND\n", 3, "x must be -32768 to 32767"},
        {"1 DIALOG 0,0,1,1\nSTYLE DS_SETFONT\nBEGIN\nEND\n", 1,
         "the style has DS_SETFONT but the dialog has no FONT statement"},
        {"1 DIALOG 0,0,1,1\nBEGIN\n LTEXT \"a\", 1, 0, 0, 1, 1\n", 3, "dialog is not closed with END"},
        {"1 DIALOG 0,0,1,1\nBEGIN\n CONTROL \"a\", 1, \"\\x83x\", 0, 0, 0, 1, 1\nEND\n", 3,
         "a template string cannot begin with the byte 131"},
        {"1 MENU\nBEGIN\n MENUITEM \"a\", 1\n", 3, "the menu is not closed with END"},
        {"1 MENU\nBEGIN\n POPUP \"x\"\n BEGIN\n END\nEND\n", 4, "the popup has no items"},
        {"1 MENU\nBEGIN\n MENUITEM \"a\", 1, BOLD\nEND\n", 3, "unknown menu option 'BOLD'"},
        {"1 MENU\nBEGIN\n ITEM \"a\", 1\nEND\n", 3, "expected MENUITEM or POPUP, found 'ITEM'"},
        {"1 ACCELERATORS\nBEGIN\n \"ab\", 1\nEND\n", 3, "an accelerator key is one character or \"^\" and a letter"},
        {"1 ACCELERATORS\nBEGIN\n \"^C\", 1, VIRTKEY\nEND\n", 3,
         "a control character (\"^X\") cannot be a VIRTKEY accelerator"},
        {"1 ACCELERATORS\nBEGIN\n \"^1\", 1\nEND\n", 3, "\"^\" must be followed by a letter"},
        {"1 ACCELERATORS\nBEGIN\n \"a\", 1, SHIFT\nEND\n", 3, "SHIFT and CONTROL apply only to VIRTKEY accelerators"},
        {"1 ACCELERATORS\nBEGIN\n \"a\", 1, FAST\nEND\n", 3, "unknown accelerator option 'FAST'"},
        {"1 ACCELERATORS\nBEGIN\nEND\n", 2, "accelerator table has no entries"},
        {"STRINGTABLE\nBEGIN\n 5 \"a\"\n 5 \"b\"\nEND\n", 4, "string 5 is defined twice (first at line 3)"},
        {"STRINGTABLE\nBEGIN\n 1 \"abc\nEND\n", 3, "unterminated string"},
        {"STRINGTABLE\nBEGIN\n 1 \"a\\qb\"\nEND\n", 3, "unknown escape sequence '\\q'"},
        {"STRINGTABLE\nBEGIN\n 1 abc\nEND\n", 3, "expected the string in quotes, found 'abc'"},
        {"STRINGTABLE\nBEGIN\n 0x100000000 \"a\"\nEND\n", 3, "number too large: 0x100000000"},
        {"STRINGTABLE\nBEGIN\n 12abc \"a\"\nEND\n", 3, "malformed number '12a'"},
        {"1 RCDATA\nBEGIN\n 1\nEND\n1 RCDATA\nBEGIN\n 2\nEND\n", 5,
         "resource 1 of type 10 is defined twice (first at line 1)"},
        {"0 RCDATA\nBEGIN\n 1\nEND\n", 1, "resource number must be 1 to 65535, found 0"},
        {"1 FOO \"x\"\n", 1, "unknown resource type 'FOO' after the name 1"},
        {"1 240\nBEGIN\n 5, 0x403, 2, 0, \"x\"\nEND\n", 1,
         "dialog-initialisation data: a record's length runs past the end of the data"},
        {"1 240\nBEGIN\n 5, 0x403, 1, 0, \"x\"\nEND\n", 1,
         "dialog-initialisation data: the data does not end with a record whose control id is 0"},
        {"1 240\nBEGIN\n 0, 5\nEND\n", 1, "dialog-initialisation data: data follows the end record (control id 0)"},
        {"1 RCDATA\nBEGIN\n 70000\nEND\n", 3, "number does not fit in 16 bits; write it with L"},
        {"1 VERSIONINFO\nBEGIN\n VALUE \"x\", 70000\nEND\n", 3, "value does not fit in 16 bits; write it with L"},
        {"1 VERSIONINFO\nBEGIN\n STRING \"x\"\nEND\n", 3, "expected BLOCK or VALUE, found 'STRING'"},
        {"1 ICON \"missing.icon.txt\"\n", 1, "cannot find file 'missing.icon.txt'"},
        {"#include \"nothere.h\"\n", 1, "cannot find included file 'nothere.h'"},
        {"\n#ifdef X\n", 2, "#if without #endif"},
        {"#endif\n", 1, "#endif without #if"},
        {"#if 1\n#else\n#else\n#endif\n", 3, "#else after #else"},
        {"#pragma once\n#frobnicate\n", 2, "unknown directive '#frobnicate'"},
        {"#define F(x) x\n", 1, "macros with parameters are not supported: 'F'"},
        {"STRINGTABLE\n/* open\n\nBEGIN\n", 2, "comment not closed before the end of the file"},
    };
    ScriptDir dir;
    const std::string file = (dir.path() / "test.rc").string();
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(dir.errorOf(c.script), file + ":" + std::to_string(c.line) + ": error: " + c.message);
    }
}

TEST(CompileErrors, LimitsOfTheFormatsAndOfNesting) {
    ScriptDir dir;
    std::string data;
    for (int i = 0; i < 128; ++i)
        data += "1, ";
    const std::string file = (dir.path() / "test.rc").string();
    EXPECT_EQ(dir.errorOf("1 DIALOG 0,0,1,1\nBEGIN\n LTEXT \"a\", 1, 0, 0, 1, 1\n BEGIN\n " + data + "\n END\nEND\n"),
              file + ":4: error: creation data holds at most 255 bytes");
    EXPECT_EQ(dir.errorOf("STRINGTABLE\nBEGIN\n 1 \"" + std::string(256, 'x') + "\"\nEND\n"),
              file + ":3: error: string 1 is longer than 255 characters");
    EXPECT_EQ(
        dir.errorOf("STRINGTABLE\nBEGIN\n " + std::string(100, '(') + "1" + std::string(100, ')') + " \"a\"\nEND\n"),
        file + ":3: error: nested too deeply");
    std::string items;
    for (int i = 0; i < 256; ++i)
        items += " LTEXT \"a\", 1, 0, 0, 1, 1\n";
    EXPECT_EQ(dir.errorOf("1 DIALOG 0,0,1,1\nBEGIN\n" + items + "END\n"),
              file + ":258: error: a dialog holds at most 255 controls");
}

struct BadImage {
    const char* statement;
    const char* art;
    int line;
    const char* message;
};

TEST(CompileErrors, BadImagesNameTheirOwnLine) {
    const BadImage cases[] = {
        {"ICON", "image 4x2\n....\n...\n", 3, "row has 3 pixels, the image is 4 wide"},
        {"ICON", "image 2x1\n.z\n", 2, "character 'z' is not in the key"},
        {"ICON", "# two rows wanted\nimage 2x2\n..\n", 2, "image ends after 1 of its 2 rows"},
        {"ICON", "key q mauve\n", 1, "unknown colour 'mauve'"},
        {"ICON", "key # red\n", 1, "'#' starts a comment and cannot be a key"},
        {"ICON", "image 0x4\n", 1, "image size must be 1 to 4096 pixels each way"},
        {"ICON", "image 4\n", 1, "expected 'image <width>x<height>'"},
        {"ICON", "picture 4x4\n", 1, "expected 'image', 'key', 'palette' or 'hotspot', found 'picture'"},
        {"BITMAP", "palette black white\n", 1,
         "expected 'palette' and the 16 standard colours in the order of the table"},
        {"BITMAP",
         "palette black red red black black black black black black black black black black black black black\n", 1,
         "palette names 'red' twice"},
        {"BITMAP", "palette transparent 1 2 3 4 5 6 7 8 9 a b c d e f\n", 1,
         "'transparent' is not one of the 16 standard colours"},
        {"ICON", "# nothing\n", 1, "no image in the file"},
        {"ICON", "image 2x1\nhotspot 0 0\n..\n", 1, "a hotspot belongs to cursors, not to icons"},
        {"CURSOR", "image 2x1\nhotspot 2 0\n..\n", 2, "hotspot lies outside the image"},
        {"CURSOR", "image 2x1\n.9\n", 1, "a cursor has only black, white, transparent and inverted pixels"},
        {"BITMAP", "image 2x1\n0.\n", 1, "a bitmap has no transparent or inverted pixels"},
        {"BITMAP", "image 1x1\n0\nimage 1x1\n0\n", 3, "a bitmap file holds exactly one image"},
    };
    ScriptDir dir;
    const std::string file = (dir.path() / "pic.txt").string();
    for (const BadImage& c : cases) {
        SCOPED_TRACE(c.art);
        dir.write("pic.txt", c.art);
        EXPECT_EQ(dir.errorOf(std::string("1 ") + c.statement + " \"pic.txt\"\n"),
                  file + ":" + std::to_string(c.line) + ": error: " + c.message);
    }
    std::string big = "image 256x1\n" + std::string(256, '0') + "\n";
    dir.write("pic.txt", big);
    EXPECT_EQ(dir.errorOf("1 ICON \"pic.txt\"\n"),
              file + ":1: error: an icon or cursor image is at most 255 pixels each way");
}

// The build sees a failing tool: status 1 and the message on standard error.
TEST(CompileErrors, ToolExitsWithStatusOneAndWritesNoOutput) {
    ScriptDir dir;
    auto script = dir.write("bad.rc", "1 DIALOG 0,0,1,1\nBEGIN\n NOPE\nEND\n");
    auto out = dir.path() / "out.cpp";
    auto err = dir.path() / "err.txt";
    std::string command = std::string(SIXTEEN_RC_TOOL) + " --symbol program -o '" + out.string() + "' '" +
                          script.string() + "' 2>'" + err.string() + "'";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(std::filesystem::exists(out));
    std::stringstream text;
    text << std::ifstream(err).rdbuf();
    EXPECT_EQ(text.str(), script.string() + ":3: error: unknown control statement 'NOPE'\n");
}

TEST(CompileErrors, ToolWritesSourceAndDependencies) {
    ScriptDir dir;
    dir.write("ids.h", "#define ONE 1\n");
    dir.write("p.bitmap.txt", "image 1x1\n0\n");
    auto script = dir.write("good.rc", "#include \"ids.h\"\nONE BITMAP \"p.bitmap.txt\"\n");
    auto out = dir.path() / "out.cpp";
    auto dep = dir.path() / "out.d";
    std::string command = std::string(SIXTEEN_RC_TOOL) + " --symbol my_module -o '" + out.string() + "' --depfile '" +
                          dep.string() + "' '" + script.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::stringstream source, deps;
    source << std::ifstream(out).rdbuf();
    deps << std::ifstream(dep).rdbuf();
    EXPECT_NE(source.str().find("const kernel::ResourceModuleData my_module = {\"GOOD\", entries, 1};"),
              std::string::npos);
    EXPECT_NE(deps.str().find("ids.h"), std::string::npos);
    EXPECT_NE(deps.str().find("p.bitmap.txt"), std::string::npos);
    EXPECT_EQ(deps.str().rfind(out.string() + ":", 0), 0u);
}

} // namespace
