// The techniques' own resources in the programs' compiled scripts: the
// dynamic-dialog test's templates and initialisation data byte for byte, the
// dialog-based programs' main dialogs, dialogmode's sample dialog, the
// technique strings and bitmaps.
#include "ProgramResources.h"

#include <set>

using namespace rctest;

namespace {

// Checks the resources that belong to each program's own technique, at three levels of strictness.
// The subdialogs of dyndialog are rebuilt with TemplateBytes and compared byte for byte, as is
// their initialisation data. The other dialogs are decoded and compared control by control from
// the table in dialogCases(). Strings are loaded by id, and bitmaps are unpacked to check their
// size, colour table and the colours their pixels use.
constexpr uint16_t kBitmap = 2, kDialog = 5, kDialogInit = 240;

// --- dyndialog: templates 131 to 133 and the initialisation data of 132 -----

// A template written field by field as the 16-bit dialog manager reads it.
class TemplateBytes {
public:
    // Writes the header up to the font. The count is taken as given and not derived from the later
    // item() calls, so it must equal their number or the expected bytes contradict themselves.
    TemplateBytes(uint32_t style, uint8_t count, int16_t cx, int16_t cy) {
        u32(style);
        m_bytes.push_back(count);
        // The position is fixed at 0, 0; only the size varies.
        for (int16_t v : {int16_t(0), int16_t(0), cx, cy})
            u16(static_cast<uint16_t>(v));
        str(""); // menu
        str(""); // class
        str(""); // caption
        u16(8);
        str("MS Sans Serif");
    }
    // Appends one control and returns the object, so that calls can be chained. The calls must
    // come in template order, since the bytes are simply added at the end.
    TemplateBytes& item(int16_t x, int16_t y, int16_t cx, int16_t cy, uint16_t id, uint32_t style, uint8_t cls,
                        const std::string& text) {
        for (int16_t v : {x, y, cx, cy})
            u16(static_cast<uint16_t>(v));
        u16(id);
        u32(style);
        // A predefined class takes a single byte with its high bit set, in place of a class name.
        m_bytes.push_back(cls);
        str(text);
        m_bytes.push_back(0); // no creation data
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    // Low byte first: id 1003 is 0x03EB and becomes EB 03.
    void u16(uint16_t v) {
        m_bytes.push_back(static_cast<uint8_t>(v));
        m_bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    // Low word first, so 0x50020000 becomes 00 00 02 50.
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    // The closing zero is always written, so an empty text is one zero byte. The header relies on
    // that for its missing menu, class and caption.
    void str(const std::string& s) {
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        m_bytes.push_back(0);
    }
    std::vector<uint8_t> m_bytes;
};

constexpr uint32_t kSubdialog = 0x40800040; // child, border, font given
// The same numbers appear as "#128" to "#133" in decoded dialogs: 0x80 is 128 and 0x83 is 131.
constexpr uint8_t kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kListBox = 0x83, kComboBox = 0x85;
constexpr uint32_t kLeftText = 0x50020000;   // child, visible, left-aligned, group
constexpr uint32_t kNumberEdit = 0x50810080; // border, tab stop, automatic horizontal scroll
constexpr uint32_t kSortedList = 0x50A10103; // notify, sorted, no integral height, vertical scroll, border, tab stop
// The id of texts and frames that the program does not address, -1 as a 16-bit number.
constexpr uint16_t kNone = 0xFFFF;

TEST(TechniqueResources, DynDialogSubdialogTemplatesByteForByte) {
    KernelModule k(compileProgram("dyndialog"));
    // The controls follow the order of the script, not their place on the screen: the four edit
    // boxes come before the labels Right, Top and Bottom.
    TemplateBytes margins(kSubdialog, 9, 100, 100);
    margins.item(5, 5, 30, 11, kNone, kLeftText, kStatic, "Margins:")
        .item(5, 20, 30, 11, kNone, kLeftText, kStatic, "Left")
        .item(50, 20, 40, 13, 1002, kNumberEdit, kEdit, "")
        .item(50, 40, 40, 13, 1003, kNumberEdit, kEdit, "")
        .item(50, 60, 40, 13, 1004, kNumberEdit, kEdit, "")
        .item(50, 80, 40, 13, 1005, kNumberEdit, kEdit, "")
        .item(5, 40, 30, 13, kNone, kLeftText, kStatic, "Right")
        .item(5, 60, 30, 13, kNone, kLeftText, kStatic, "Top")
        .item(5, 80, 30, 12, kNone, kLeftText, kStatic, "Bottom");
    // Comparing the raw bytes also fails on anything extra at the end of the resource.
    EXPECT_EQ(k.read(131, kDialog), margins.bytes());

    TemplateBytes size(kSubdialog, 5, 100, 100);
    // The combo box's height of 52 includes its dropped list, so it may reach down to 67 although
    // the Orientation frame starts at 40.
    size.item(5, 4, 75, 10, kNone, kLeftText, kStatic, "Standard Page Size:")
        .item(5, 15, 85, 52, 1003, 0x50210003, kComboBox, "") // drop-down list, vertical scroll, tab stop
        .item(5, 40, 85, 55, kNone, 0x50000007, kButton, "Orientation")
        .item(15, 55, 46, 10, 1004, 0x50000009, kButton, "&Portrait") // automatic radio buttons
        .item(15, 70, 66, 12, 1005, 0x50000009, kButton, "&Landscape");
    EXPECT_EQ(k.read(132, kDialog), size.bytes());

    TemplateBytes source(kSubdialog, 4, 100, 100);
    source.item(5, 2, 85, 10, kNone, kLeftText, kStatic, "Paper Source First Page")
        .item(5, 15, 85, 30, 1000, kSortedList, kListBox, "")
        .item(5, 52, 65, 10, kNone, kLeftText, kStatic, "Other Pages")
        .item(5, 65, 85, 30, 1001, kSortedList, kListBox, "");
    EXPECT_EQ(k.read(133, kDialog), source.bytes());
}

TEST(TechniqueResources, DynDialogPageSizesInitialisationData) {
    KernelModule k(compileProgram("dyndialog"));
    // Each record is a control id, a message and a 32-bit length, followed by the text. The length
    // counts the closing zero, so "Letter" has 7 and "A4" has 3. A control id of 0 ends the list.
    const std::vector<uint8_t> expected = {
        0xEB, 0x03, 0x03, 0x04, 7, 0, 0, 0, 'L', 'e', 't', 't', 'e', 'r', 0,           // 1003, CB_ADDSTRING
        0xEB, 0x03, 0x03, 0x04, 6, 0, 0, 0, 'L', 'e', 'g', 'a', 'l', 0,                //
        0xEB, 0x03, 0x03, 0x04, 3, 0, 0, 0, 'A', '4', 0,                               //
        0xEB, 0x03, 0x03, 0x04, 9, 0, 0, 0, 'E', 'n', 'v', 'e', 'l', 'o', 'p', 'e', 0, //
        0,    0};                                                                      // the end record
    EXPECT_EQ(k.read(132, kDialogInit), expected);
    // The other three templates fill no list from the script, so a read of this type must give
    // nothing.
    for (uint16_t id : {130, 131, 133})
        EXPECT_TRUE(k.read(id, kDialogInit).empty()) << "template " << id << " has no initialisation data";
}

// --- Dialog templates compared control by control --------------------------

struct Control {
    int16_t x, y, cx, cy;
    uint16_t id;
    const char* cls; // "#128" button, "#129" edit, "#130" static, "#131" list box
    const char* text;
    uint32_t style;
    // Set bits are ignored in the comparison of styles; the default of 0 demands an exact match.
    uint32_t unbound = 0; // bits the description leaves open
};

struct DialogCase {
    const char* program;
    uint16_t id;
    const char* caption;
    uint32_t style;
    int16_t x, y, cx, cy;
    // In template order, which is the tab order.
    std::vector<Control> controls;
};

constexpr uint32_t kGroup = 0x00020000;
// Both are visible child buttons with a tab stop; the low bit marks the default one.
constexpr uint32_t kDefPush = 0x50010001, kPush = 0x50010000;
constexpr uint32_t kMainDialog = 0x90C800C0; // pop-up, visible, caption, system menu, modal frame, font

// Holds the decoded comparisons, one row for a dialog. Rows are filled by position. A control that
// ends with kGroup passes with or without the group bit, so for the dialogmode texts both
// 0x50000001 and 0x50020001 are accepted.
const std::vector<DialogCase>& dialogCases() {
    static const std::vector<DialogCase> cases = {
        {"dyndialog",
         130,
         "Dynamic Dialog Test",
         0x80C800C0,
         0,
         0,
         177,
         113,
         {{110, 75, 60, 14, 1, "#128", "OK", kDefPush},
          {110, 92, 60, 14, 2, "#128", "Cancel", kPush},
          {110, 10, 60, 55, 1005, "#131", "", kSortedList},
          {5, 5, 100, 100, 1001, "#128", "Reserved for subdialogs", 0x40000007}}}, // a group box never shown
        {"dialogmode",
         102,
         "Sample Dialog",
         kMainDialog,
         50,
         50,
         185,
         63,
         {{129, 6, 50, 14, 1, "#128", "OK", kDefPush},
          {129, 23, 50, 14, 2, "#128", "Cancel", kPush},
          {10, 10, 110, 30, kNone, "#130",
           "This dialog can be used as a modal or modeless dialog. In this case it is:", 0x50000001, kGroup},
          {24, 40, 81, 8, 1000, "#130", "<placeholder>", 0x50000001, kGroup}}},
        {"floatedit",
         102,
         "Floating Point Controls",
         kMainDialog,
         0,
         0,
         141,
         73,
         {{55, 10, 30, 13, 1000, "#129", "", 0x50810086},
          {55, 30, 30, 13, 1001, "#129", "", 0x50810086},
          {35, 55, 50, 13, 1002, "#129", "", 0x50000886}, // read-only, no border, no tab stop
          {10, 30, 35, 14, 1003, "#128", "&Add", kDefPush},
          {100, 55, 35, 14, 1, "#128", "Done", kPush},
          {10, 60, 20, 8, kNone, "#130", "Sum:", kLeftText}}},
        {"bitmaplist",
         102,
         "CBmpList Test",
         kMainDialog,
         0,
         0,
         211,
         163,
         {{5, 125, 90, 13, 1001, "#129", "", kNumberEdit},
          {105, 125, 35, 15, 1002, "#128", "&Add", kDefPush},
          {5, 145, 50, 10, 1003, "#128", "&Checkmark", 0x50030009}, // first of the radio set
          {60, 145, 40, 10, 1004, "#128", "&X mark", 0x50000009},
          {5, 5, 135, 110, 1000, "#131", "", 0x50A10121}, // owner-drawn, variable height, no strings, unsorted
          {155, 5, 50, 14, 1, "#128", "Exit", kPush}}},
        {"itemdata",
         102,
         "Link Data to List Box Items",
         kMainDialog,
         0,
         0,
         121,
         163,
         {{5, 80, 45, 8, kNone, "#130", "Item Text:", kLeftText},
          {5, 90, 110, 13, 1002, "#129", "", kNumberEdit},
          {5, 110, 50, 8, kNone, "#130", "Linked Text:", kLeftText},
          {5, 120, 110, 13, 1003, "#129", "", kNumberEdit},
          {5, 145, 50, 14, 1000, "#128", "&Add", kDefPush},
          {65, 145, 50, 14, 1, "#128", "OK", kPush},
          {5, 5, 110, 70, 1004, "#131", "", kSortedList}}},
        {"monthddx",
         102,
         "DDX/DDV Test",
         kMainDialog,
         0,
         0,
         166,
         83,
         {{10, 5, 40, 8, kNone, "#130", "Any month:", kLeftText, kGroup},
          {10, 18, 45, 13, 1003, "#129", "", kNumberEdit},
          {10, 45, 95, 8, kNone, "#130", "A month in the first quarter:", kLeftText, kGroup},
          {10, 58, 45, 13, 1002, "#129", "", kNumberEdit},
          {110, 5, 50, 14, 1, "#128", "OK", kDefPush},
          {110, 22, 50, 14, 2, "#128", "Cancel", kPush}}},
    };
    return cases;
}

// Parameters print as their names.
void PrintTo(const DialogCase& p, std::ostream* os) { *os << p.program << " template " << p.id; }

class TechniqueDialogs : public ::testing::TestWithParam<DialogCase> {};

// Decodes one template and compares its frame and then its controls. The program is compiled anew
// for each case, as no cache is kept here.
TEST_P(TechniqueDialogs, TemplateHoldsItsControlsInTabOrder) {
    const DialogCase& c = GetParam();
    KernelModule k(compileProgram(c.program));
    DecodedDialog d = decodeDialog(k.read(c.id, kDialog));
    EXPECT_TRUE(d.consumedAll);
    EXPECT_EQ(d.style, c.style);
    EXPECT_EQ(d.caption, c.caption);
    EXPECT_EQ(d.pointSize, 8);
    EXPECT_EQ(d.typeface, "MS Sans Serif");
    EXPECT_EQ(d.x, c.x);
    EXPECT_EQ(d.y, c.y);
    EXPECT_EQ(d.cx, c.cx);
    EXPECT_EQ(d.cy, c.cy);
    // Ends the test when the numbers differ, because the loop indexes both lists with one counter.
    ASSERT_EQ(d.items.size(), c.controls.size());
    for (size_t i = 0; i < c.controls.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i + 1));
        const Control& want = c.controls[i];
        const DecodedItem& got = d.items[i];
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.cx, want.cx);
        EXPECT_EQ(got.cy, want.cy);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.cls, want.cls);
        EXPECT_EQ(got.text, want.text);
        // The open bits are cleared on both sides. With kGroup open, kLeftText is compared as
        // 0x50000000, so a template without the group bit still matches; clearing only one side
        // would make it fail.
        EXPECT_EQ(got.style & ~want.unbound, want.style & ~want.unbound);
        EXPECT_EQ(got.creationData, "");
    }
}

// Joins program and id with an underscore, the one separator GoogleTest allows, as in
// "dyndialog_130". The id keeps names unique if a program gets a second row.
std::string dialogName(const ::testing::TestParamInfo<DialogCase>& info) {
    return std::string(info.param.program) + "_" + std::to_string(info.param.id);
}

INSTANTIATE_TEST_SUITE_P(Programs, TechniqueDialogs, ::testing::ValuesIn(dialogCases()), dialogName);

// --- Technique strings -------------------------------------------------------

TEST(TechniqueResources, StringsOfTheTechniques) {
    struct Case {
        const char* program;
        uint16_t id;
        const char* text; // "" for a string the program must not have
    };
    // The ids of ctlhelp are those of the controls in its about box, so the help text is found by
    // the control's id. The command ids from 32771 on match the items in the programs' menus.
    const Case cases[] = {
        {"ctlhelp", 1, "This button is OK"},
        {"ctlhelp", 1000, "This is NOT ok, so don't push it!"},
        {"ctlhelp", 1001, "It might be alright if you push this button"},
        {"ctlhelp", 1002, "Type your name in this box"},
        {"ctlhelp", 0xFFFF, ""}, // the icon and texts of the about box have no help
        {"statusmeter", 32772, "Updates the meter pane every half second."},
        {"statusfont", 32771, "Change font used by status bar"},
        {"dialogmode", 32771, "Display the sample dialog as modal"},
        {"dialogmode", 32772, "Display the sample dialog as modeless"},
        {"dialogmode", 32773, "Display a modeless dialog and dismiss it with a timer"},
        {"viewstatus", 61216, "Mouse Down!"},
        {"viewstatus", 61217, "Idleing"},
        {"avipreview", 32771, ""}, // AVI Open... has no prompt: no status bar shows one
    };
    for (const Case& c : cases) {
        KernelModule k(compileProgram(c.program));
        // A missing string loads as empty, which is how the rows with "" prove that it is absent.
        EXPECT_EQ(k.loadString(c.id), c.text) << c.program << " string " << c.id;
    }
}

// --- Technique bitmaps -------------------------------------------------------

// A packed 4-bit bitmap read back: its size, colour table and pixel indexes.
struct PackedBitmap {
    // The defaults are what a caller sees for fields that were not read.
    int32_t width = 0, height = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    std::vector<uint32_t> colours; // 0x00RRGGBB
    std::vector<uint8_t> pixels;   // top-down
};

// Reads the 40-byte header, the colour table and the rows. The checks inside use EXPECT because
// ASSERT needs a function that returns void.
PackedBitmap readPackedBitmap(const std::vector<uint8_t>& b) {
    PackedBitmap bm;
    Reader r(b);
    EXPECT_EQ(r.u32(), 40u);
    bm.width = static_cast<int32_t>(r.u32());
    bm.height = static_cast<int32_t>(r.u32());
    // The number of planes.
    EXPECT_EQ(r.u16(), 1);
    bm.bitCount = r.u16();
    bm.compression = r.u32();
    // Passes over the last five header fields of 4 bytes each: 20 bytes are read by now, and the
    // colour table starts at 40.
    r.skip(20);
    // Returns with no colours and no pixels. The size test must come before the casts below, where
    // a negative height would turn into a huge unsigned number.
    if (bm.bitCount != 4 || bm.width <= 0 || bm.height <= 0)
        return bm;
    for (int i = 0; i < 16; ++i) {
        // The table stores blue first. The three initialisers run from left to right, so the reads
        // happen in the stored order; as arguments of one call they would have no fixed order.
        uint32_t blue = r.u8(), green = r.u8(), red = r.u8();
        // The fourth byte of an entry is reserved.
        r.u8();
        bm.colours.push_back(red << 16 | green << 8 | blue);
    }
    // Rows are padded to a multiple of 4 bytes. A width of 26 needs 104 bits: (104 + 31) / 32 = 4,
    // times 4 gives 16 bytes, of which 13 hold pixels.
    const size_t stride = ((static_cast<size_t>(bm.width) * 4 + 31) / 32) * 4;
    // For 26 x 26 this is 40 + 64 + 16 * 26 = 520.
    EXPECT_EQ(b.size(), 40 + 64 + stride * static_cast<size_t>(bm.height));
    bm.pixels.resize(static_cast<size_t>(bm.width) * static_cast<size_t>(bm.height));
    // The size condition does not change during the loop: if the data is too short, no row is read
    // and the pixels stay 0.
    for (int32_t y = 0; y < bm.height && b.size() >= 104 + stride * static_cast<size_t>(bm.height); ++y) {
        // Rows are stored from the bottom up, so the top row of a 26-row picture is the stored row
        // 25. The 104 bytes before them are header and colour table.
        const uint8_t* row = b.data() + 104 + stride * static_cast<size_t>(bm.height - 1 - y);
        // Two pixels share a byte, the left one in the high half: x = 0 takes row[0] >> 4 and x =
        // 1 takes row[0] & 0xF.
        for (int32_t x = 0; x < bm.width; ++x)
            bm.pixels[static_cast<size_t>(y) * static_cast<size_t>(bm.width) + static_cast<size_t>(x)] =
                static_cast<uint8_t>(x % 2 ? row[x / 2] & 0xF : row[x / 2] >> 4);
    }
    return bm;
}

const std::set<uint32_t> kStandardColours = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                             0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Collects the colours the pixels refer to, not those the table merely lists. An index is at most
// 15, and the table has 16 entries whenever there are pixels.
std::set<uint32_t> coloursUsed(const PackedBitmap& bm) {
    std::set<uint32_t> used;
    for (uint8_t p : bm.pixels)
        used.insert(bm.colours.at(p));
    return used;
}

TEST(TechniqueResources, BitmapsOfTheirSizeAndColours) {
    struct Case {
        const char* program;
        uint16_t id;
        int32_t width, height;
        // Compared as a whole set, so a stray pixel in another colour fails, and so does a listed
        // colour that is not used.
        std::set<uint32_t> colours; // the picture's colours, all of them used
    };
    const Case cases[] = {
        {"bitmaplist", 133, 26, 26, {0xFFFFFF, 0x008000}},                     // dark green check on white
        {"bitmaplist", 134, 26, 26, {0xFFFFFF, 0xFF0000}},                     // red cross on white
        {"backdrop", 105, 320, 240, {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF}}, // greys only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " bitmap " + std::to_string(c.id));
        KernelModule k(compileProgram(c.program));
        PackedBitmap bm = readPackedBitmap(k.read(c.id, kBitmap));
        EXPECT_EQ(bm.width, c.width);
        EXPECT_EQ(bm.height, c.height);
        EXPECT_EQ(bm.bitCount, 4);
        EXPECT_EQ(bm.compression, 0u) << "rows stored plainly";
        // As a set this ignores the table's order but still finds a repeated colour, which would
        // leave fewer than 16.
        EXPECT_EQ(std::set<uint32_t>(bm.colours.begin(), bm.colours.end()), kStandardColours);
        // An empty table means the header was rejected, and the checks above have already reported
        // that.
        if (!bm.colours.empty()) {
            EXPECT_EQ(coloursUsed(bm), c.colours);
        }
    }
    // The background's table lists the standard colours with dark grey before light grey.
    KernelModule k(compileProgram("backdrop"));
    // Entries 7 and 8 are the two greys, 0x808080 before 0xC0C0C0. A vector is compared here
    // because the set above cannot tell their order.
    const std::vector<uint32_t> order = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                         0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                         0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    EXPECT_EQ(readPackedBitmap(k.read(105, kBitmap)).colours, order);
}

} // namespace
