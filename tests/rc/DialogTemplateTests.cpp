// Dialog templates: the byte layout, the font part, creation data, and the
// styles that every control statement gives by default.
#include "RcTestSupport.h"

using namespace rctest;

namespace {

// Compiles dialog scripts and checks the 16-bit templates that come out. One test pins down every
// byte of a small dialog; the others pass the bytes through decodeDialog and compare fields, which
// lets them cover many statements briefly. In the decoded form a class or text given as a number
// appears as "#" and the number, so "#128" to "#133" are the predefined control classes. These
// constants spell out the window style bits, so the expected values do not rest on the headers'
// definitions.
constexpr uint32_t kChild = 0x40000000, kVisible = 0x10000000, kGroup = 0x00020000, kTabStop = 0x00010000,
                   kBorder = 0x00800000, kVScroll = 0x00200000;

// The script's STYLE names only WS_POPUP; CAPTION and FONT bring in the other style bits, giving
// 0x80C00040. The fields are packed with no alignment padding: the item starts at offset 34,
// straight after the font name's terminator, and the whole template takes 53 bytes.
TEST(DialogTemplate, WithFontHasExactByteLayout) {
    ScriptDir dir;
    auto module = dir.compile(R"(
7 DIALOG 1, 2, 30, 40
STYLE WS_POPUP
CAPTION "Hi"
FONT 8, "MS Sans Serif"
BEGIN
    PUSHBUTTON "Go", 5, 3, 4, 20, 10
END
)");
    KernelModule k(module);
    std::vector<uint8_t> bytes = k.read(7, 5);
    std::vector<uint8_t> expected = {
        0x40, 0x00, 0xC0, 0x80,                         // WS_POPUP | WS_CAPTION | DS_SETFONT
        0x01,                                           // one item
        0x01, 0x00, 0x02, 0x00, 0x1E, 0x00, 0x28, 0x00, // 1, 2, 30, 40
        0x00,                                           // no menu
        0x00,                                           // the dialog class
        'H',  'i',  0x00,                               // caption
        0x08, 0x00, 'M',  'S',  ' ',  'S',  'a',  'n',  's',  ' ',  'S',  'e',
        'r',  'i',  'f',  0x00, 0x03, 0x00, 0x04, 0x00, 0x14, 0x00, 0x0A, 0x00, // 3, 4, 20, 10
        0x05, 0x00,                                                             // id
        0x00, 0x00, 0x01, 0x50, // WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON
        0x80,                   // button
        'G',  'o',  0x00,       // text
        0x00,                   // no creation data
    };
    EXPECT_EQ(bytes, expected);
}

TEST(DialogTemplate, WithoutFontAndWithCreationDataDecodes) {
    ScriptDir dir;
    auto module = dir.compile(R"(
DLG DIALOG DISCARDABLE 0, 0, 100, 50
STYLE WS_CHILD | WS_BORDER
MENU 300
CLASS "MyDialogClass"
BEGIN
    CONTROL "one", 10, "Custom", 0x5, 1, 2, 3, 4
    BEGIN
        0x0201, "ab", 0x04030201L
    END
    EDITTEXT 11, 5, 6, 7, 8
    CONTROL 3, 12, "static", SS_ICON, 9, 9, 0, 0
END
)");
    KernelModule k(module);
    std::vector<uint8_t> bytes = k.read("dlg", MAKEINTRESOURCE(5)); // string names are found without case
    // An unread resource must stop the test here, before the decoder gets an empty buffer.
    ASSERT_FALSE(bytes.empty());
    DecodedDialog d = decodeDialog(bytes);
    // With creation data in the first item, a wrong length byte would throw off the items after
    // it, or leave bytes over at the end.
    EXPECT_TRUE(d.consumedAll);
    EXPECT_EQ(d.style, kChild | kBorder); // no font part, no caption style
    EXPECT_EQ(d.menu, "#300");
    EXPECT_EQ(d.cls, "MyDialogClass");
    EXPECT_EQ(d.caption, "");
    ASSERT_EQ(d.items.size(), 3u);
    EXPECT_EQ(d.items[0].cls, "Custom");
    // CONTROL adds only WS_CHILD and WS_VISIBLE to the style it is given, with no tab stop or
    // group.
    EXPECT_EQ(d.items[0].style, kChild | kVisible | 0x5);
    // 0x0201 is stored as 01 02, the string without a terminator, and the long as 01 02 03 04: 2 +
    // 2 + 4 = 8 bytes. The literal is split because "\x02ab" would be read as one long hex escape.
    EXPECT_EQ(d.items[0].creationData, std::string("\x01\x02"
                                                   "ab\x01\x02\x03\x04",
                                                   8));
    EXPECT_EQ(d.items[1].cls, "#129");
    EXPECT_EQ(d.items[1].text, "");
    EXPECT_EQ(d.items[1].x, 5);
    EXPECT_EQ(d.items[1].cy, 8);
    // A class named in quotes still becomes the predefined number, whatever its case.
    EXPECT_EQ(d.items[2].cls, "#130");
    EXPECT_EQ(d.items[2].text, "#3");
    EXPECT_EQ(d.items[2].style, kChild | kVisible | 0x3);
}

// WS_CAPTION is 0x00C00000 and contains the WS_BORDER bit 0x00800000, so the two expected styles
// differ only in 0x00400000. Neither has a font, so DS_SETFONT stays off.
TEST(DialogTemplate, DefaultDialogStyleAndCaptionAddWsCaption) {
    ScriptDir dir;
    auto module = dir.compile("1 DIALOG 0,0,10,10\nCAPTION \"x\"\nBEGIN\nEND\n"
                              "2 DIALOG 0,0,10,10\nBEGIN\nEND\n");
    // Without STYLE a dialog is WS_POPUP | WS_BORDER | WS_SYSMENU; a caption adds WS_CAPTION.
    EXPECT_EQ(decodeDialog(module.find({5, ""}, {1, ""})->bytes).style, 0x80C80000u);
    EXPECT_EQ(decodeDialog(module.find({5, ""}, {2, ""})->bytes).style, 0x80880000u);
}

struct ControlCase {
    const char* statement;
    const char* cls;
    // Compared as a whole, so an extra default bit fails as surely as a missing one. The small
    // numbers are the control's own type bits.
    uint32_t style;
    const char* text;
};

// Each statement is compiled as the only item of a dialog. In the EDITTEXT case with modifiers,
// the default border goes, the tab stop stays, and 0x80 and the scroll bar are added, which makes
// 0x50210080.
TEST(DialogTemplate, ControlStatementsHaveTheirDefaultClassAndStyle) {
    const ControlCase cases[] = {
        {"LTEXT \"t\", 1, 0, 0, 9, 9", "#130", kChild | kVisible | kGroup | 0x0, "t"},
        {"CTEXT \"t\", 1, 0, 0, 9, 9", "#130", kChild | kVisible | kGroup | 0x1, "t"},
        {"RTEXT \"t\", 1, 0, 0, 9, 9", "#130", kChild | kVisible | kGroup | 0x2, "t"},
        {"PUSHBUTTON \"t\", 1, 0, 0, 9, 9", "#128", kChild | kVisible | kTabStop | 0x0, "t"},
        {"DEFPUSHBUTTON \"t\", 1, 0, 0, 9, 9", "#128", kChild | kVisible | kTabStop | 0x1, "t"},
        {"CHECKBOX \"t\", 1, 0, 0, 9, 9", "#128", kChild | kVisible | kTabStop | 0x2, "t"},
        {"AUTOCHECKBOX \"t\", 1, 0, 0, 9, 9", "#128", kChild | kVisible | kTabStop | 0x3, "t"},
        {"RADIOBUTTON \"t\", 1, 0, 0, 9, 9", "#128", kChild | kVisible | kTabStop | 0x4, "t"},
        {"GROUPBOX \"t\", 1, 0, 0, 9, 9", "#128", kChild | kVisible | 0x7, "t"},
        {"AUTORADIOBUTTON \"t\", 1, 0, 0, 9, 9", "#128", kChild | kVisible | kTabStop | 0x9, "t"},
        {"EDITTEXT 1, 0, 0, 9, 9", "#129", kChild | kVisible | kBorder | kTabStop, ""},
        {"LISTBOX 1, 0, 0, 9, 9", "#131", kChild | kVisible | kBorder | 0x1, ""},
        {"COMBOBOX 1, 0, 0, 9, 9", "#133", kChild | kVisible | kTabStop | 0x1, ""},
        {"SCROLLBAR 1, 0, 0, 9, 9", "#132", kChild | kVisible, ""},
        {"ICON \"APP\", 1, 0, 0", "#130", kChild | kVisible | 0x3, "APP"},
        {"ICON 128, 1, 0, 0, 18, 20, WS_BORDER", "#130", kChild | kVisible | 0x3 | kBorder, "#128"},
        {"CONTROL \"t\", 1, \"Button\", BS_AUTOCHECKBOX, 0, 0, 9, 9", "#128", kChild | kVisible | 0x3, "t"},
        {"CONTROL \"t\", 1, edit, 0, 0, 0, 9, 9", "#129", kChild | kVisible, "t"},
        // Style modifiers add to the defaults, and NOT takes a default away.
        {"LTEXT \"t\", 1, 0, 0, 9, 9, NOT WS_GROUP", "#130", kChild | kVisible, "t"},
        {"EDITTEXT 1, 0, 0, 9, 9, ES_AUTOHSCROLL | NOT WS_BORDER | WS_VSCROLL", "#129",
         kChild | kVisible | kTabStop | 0x80 | kVScroll, ""},
        {"GROUPBOX \"t\", 1, 0, 0, 9, 9, NOT WS_VISIBLE", "#128", kChild | 0x7, "t"},
        {"LISTBOX 1, 0, 0, 9, 9, LBS_SORT | NOT LBS_NOTIFY", "#131", kChild | kVisible | kBorder | 0x2, ""},
    };
    ScriptDir dir;
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.statement);
        auto module = dir.compile(std::string("1 DIALOG 0, 0, 50, 50\nBEGIN\n    ") + c.statement + "\nEND\n");
        DecodedDialog d = decodeDialog(module.resources.at(0).bytes);
        ASSERT_TRUE(d.consumedAll);
        // Stops the test before items[0] is read when a statement yields no item.
        ASSERT_EQ(d.items.size(), 1u);
        EXPECT_EQ(d.items[0].cls, c.cls);
        EXPECT_EQ(d.items[0].style, c.style);
        EXPECT_EQ(d.items[0].text, c.text);
    }
}

// Coordinates are read back as signed words and ids as unsigned ones. So -10 returns as -10, while
// IDC_STATIC and 65535 both end up as 0xFFFF. The id in parentheses is worked out as an
// expression, 1000 + 5 = 1005.
TEST(DialogTemplate, PositionsAndIdsKeepTheirSixteenBitForm) {
    ScriptDir dir;
    auto module = dir.compile(R"(
#define IDC_THING (1000 + 5)
1 DIALOG -10, 0x10, 300, 200
BEGIN
    LTEXT "a", IDC_STATIC, -5, 32767, 1, 1
    LTEXT "b", IDC_THING, 0, 0, 1, 1
    LTEXT "c", 65535, 0, 0, 1, 1
END
)");
    DecodedDialog d = decodeDialog(module.resources.at(0).bytes);
    EXPECT_EQ(d.x, -10);
    EXPECT_EQ(d.y, 16);
    ASSERT_EQ(d.items.size(), 3u);
    EXPECT_EQ(d.items[0].id, 0xFFFF);
    EXPECT_EQ(d.items[0].x, -5);
    EXPECT_EQ(d.items[0].y, 32767);
    EXPECT_EQ(d.items[1].id, 1005);
    EXPECT_EQ(d.items[2].id, 0xFFFF);
}

} // namespace
