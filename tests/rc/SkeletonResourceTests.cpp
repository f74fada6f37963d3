// The skeleton's resources in each of the fifteen programs' compiled scripts:
// menus, accelerators, title, document and prompt strings, about boxes,
// version blocks, icons and tool-bar bitmaps, each program against the
// shape it has and the differences it makes.
#include "ProgramResources.h"
#include "VersionReader.h"

#include <map>
#include <optional>

namespace resources {
// Checks the compiled resource scripts of fifteen programs against expectations built from one
// table. Each row of programs() gives a program's shape and options, and the helpers turn a row
// into the menus, strings, dialogs and version data it should have. A test takes a row as its
// parameter, gets the module from the cache in compiled(), reads it through KernelModule and
// compares. Three fixtures split the work: checks for every program, for those with documents and
// for those that are only a dialog. The modules linked into the test are compared with freshly
// compiled ones as well.
#define SIXTEEN_LINKED(name) extern const kernel::ResourceModuleData name##_linked;
// The extern matters: a const object at namespace scope has internal linkage otherwise, and the
// name would not reach the linked definition. Each name declared here also needs its entry in the
// map of LinkedModuleMatchesTheCompiler.
SIXTEEN_LINKED(dragscroll)
SIXTEEN_LINKED(PICTOREL)
SIXTEEN_LINKED(drawdibview)
SIXTEEN_LINKED(avipreview)
SIXTEEN_LINKED(backdrop)
SIXTEEN_LINKED(dyndialog)
SIXTEEN_LINKED(dialogmode)
SIXTEEN_LINKED(monthddx)
SIXTEEN_LINKED(ctlhelp)
SIXTEEN_LINKED(statusmeter)
SIXTEEN_LINKED(statusfont)
SIXTEEN_LINKED(viewstatus)
SIXTEEN_LINKED(floatedit)
SIXTEEN_LINKED(bitmaplist)
SIXTEEN_LINKED(itemdata)
#undef SIXTEEN_LINKED
} // namespace resources

using namespace rctest;

namespace {

// The numeric resource types of Windows, as a module's resource table stores them.
constexpr uint16_t kBitmap = 2, kMenu = 4, kDialog = 5, kAccelerators = 9, kGroupIcon = 14, kVersion = 16;

// Decides which menus a program has. The first two shapes count as document/view; a dialog-based
// program has no menu bar at all.
enum class Shape { SingleDocument, MultipleDocument, DialogBased };

// One program's row. The table fills it by position, so a field added in the middle shifts the
// values after it in every row.
struct Program {
    const char* name;
    Shape shape;
    // Also selects the lower-case "test" title and About item, and a second, 16-pixel image in
    // each icon.
    bool newer; // ids 128 and 129, prompts with short names
    // Governs three things together: the View menu, the two prompts for showing the bars, and the
    // tool-bar bitmap.
    bool bars;
    // Adds the print items to the menus, Ctrl+P to the accelerators and the four prompts of
    // Group::Printing.
    bool printing;
    // Used as an index into the os array of the version test, so a value above 3 would read past
    // its end.
    int versionForm; // 0: none
    // The first two lists hold bare lines that get their two-space indent when appended. Lines of
    // extraPopups are appended as they stand and so must carry their own indent.
    std::vector<std::string> fileMenuHead, viewMenuTail, extraPopups;
    // Each id names a menu, an icon and a string of the same number. The count tests expect one
    // resource for the main frame plus one for each entry here, so PICTOREL with {3, 4} must have
    // three menus and three icons.
    std::vector<uint16_t> documentTypes;

    bool documentView() const { return shape != Shape::DialogBased; }
    bool mdi() const { return shape == Shape::MultipleDocument; }
    // The main frame's menu, accelerators, icon and tool-bar bitmap share this id; they differ
    // only in resource type.
    uint16_t mainId() const { return newer ? 128 : 2; }
};

// The source of all test parameters. A new row also needs a linked declaration and map entry, an
// about box row unless the test treats it apart, and its title strings if it has documents. The
// order of rows has no effect on test names, which come from the program's name.
const std::vector<Program>& programs() {
    static const std::vector<Program> all = {
        {"dragscroll", Shape::MultipleDocument, false, true, true, 2, {}, {}, {}, {3}},
        {"PICTOREL", Shape::MultipleDocument, false, true, true, 0, {}, {}, {}, {3, 4}},
        {"dyndialog", Shape::SingleDocument, true, true, false, 3, {}, {}, {}, {}},
        {"backdrop", Shape::MultipleDocument, false, true, false, 2, {}, {}, {}, {3}},
        {"ctlhelp", Shape::SingleDocument, false, true, false, 1, {}, {}, {}, {}},
        {"drawdibview", Shape::MultipleDocument, true, true, false, 3, {}, {}, {}, {129}},
        {"statusmeter", Shape::SingleDocument, false, true, false, 1, {}, {"&Meter Test = 32772"}, {}, {}},
        {"statusfont", Shape::MultipleDocument, false, true, false, 1, {}, {"-", "&Change Font... = 32771"}, {}, {3}},
        {"viewstatus", Shape::MultipleDocument, false, true, false, 1, {}, {}, {}, {3}},
        {"dialogmode",
         Shape::SingleDocument,
         false,
         false,
         false,
         1,
         {},
         {},
         {"&Dialog", "  &Modal... = 32771", "  Mode&less... = 32772", "  &Timed modeless... = 32773"},
         {}},
        {"avipreview", Shape::SingleDocument, true, false, false, 3, {"A&VI Open... = 32771", "-"}, {}, {}, {}},
        {"floatedit", Shape::DialogBased, true, false, false, 3, {}, {}, {}, {}},
        {"bitmaplist", Shape::DialogBased, true, false, false, 3, {}, {}, {}, {}},
        {"itemdata", Shape::DialogBased, true, false, false, 3, {}, {}, {}, {}},
        {"monthddx", Shape::DialogBased, true, false, false, 3, {}, {}, {}, {}},
    };
    return all;
}

// Parameters print as their names.
void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// Compiles a program on its first request and hands out the stored module afterwards, so the many
// tests of one program share one compilation. The reference stays valid while others are added,
// because a std::map never moves its elements.
const rc::CompiledModule& compiled(const std::string& name) {
    static std::map<std::string, rc::CompiledModule> cache;
    auto it = cache.find(name);
    // Looking up first keeps compileProgram from running on a hit; emplace alone would evaluate
    // its argument each time. If the compilation throws, nothing is stored and the next request
    // tries again.
    if (it == cache.end())
        it = cache.emplace(name, compileProgram(name)).first;
    return it->second;
}

// Copies the matching rows in table order. With true it yields the eleven programs with documents,
// with false the four dialog-based ones.
std::vector<Program> programsOfShape(bool documentView) {
    std::vector<Program> out;
    for (const Program& p : programs())
        if (p.documentView() == documentView)
            out.push_back(p);
    return out;
}

// The three fixtures add nothing to their base. They are separate types because a parameter list
// is bound to a fixture, and each group of tests runs over a different list.
class ProgramResources : public ::testing::TestWithParam<Program> {};
class DocumentViewResources : public ::testing::TestWithParam<Program> {};
class DialogBasedResources : public ::testing::TestWithParam<Program> {};

// --- Menus ---------------------------------------------------------------

using Lines = std::vector<std::string>;

// Puts the indent before each line while copying. The two lists must be different objects, since
// push_back may reallocate the one being walked.
void append(Lines& to, const Lines& more, const std::string& indent = "") {
    for (const std::string& line : more)
        to.push_back(indent + line);
}

// The comparison goes through std::string because name is a char pointer, and == on two pointers
// would compare addresses rather than text.
std::string aboutItem(const Program& p) {
    if (std::string(p.name) == "PICTOREL")
        return "&About PICTOREL...";
    return p.newer ? "&About test..." : "&About Test...";
}

// The tab is part of the menu text and separates the label from its key. The five commands here
// are the ones the accelerator test binds to those same keys.
Lines editPopup() {
    return {"&Edit",
            "  &Undo\tCtrl+Z = 57643",
            "  -",
            "  Cu&t\tCtrl+X = 57635",
            "  &Copy\tCtrl+C = 57634",
            "  &Paste\tCtrl+V = 57637"};
}

// Appends the popups to the right of File and Edit, in the order they stand on the menu bar: View,
// the program's own, Window, Help. The two flags let the three kinds of menu share this tail.
void appendViewAndHelp(Lines& menu, const Program& p, bool withExtras, bool withWindow) {
    if (p.bars) {
        append(menu, {"&View", "  &Toolbar = 59392", "  &Status Bar = 59393"});
        // For statusfont this puts "  -" and "  &Change Font... = 32771" below the Status Bar
        // item. The tail is reached only when the program has bars.
        append(menu, p.viewMenuTail, "  ");
    }
    // Only dialogmode has such popups. It has no bars, so its Dialog popup comes straight after
    // Edit.
    if (withExtras)
        append(menu, p.extraPopups);
    if (withWindow)
        append(menu, {"&Window", "  &New Window = 57648", "  &Cascade = 57650", "  &Tile = 57651",
                      "  &Arrange Icons = 57649"});
    append(menu, {"&Help", "  " + aboutItem(p) + " = 57664"});
}

// Closes the File popup in every menu. The recent-file entry is grayed in the resource, as there
// is no file to name yet.
const Lines kRecentAndExit = {"  Recent File = 57616 grayed", "  -", "  E&xit = 57665"};

// Builds the menu of the main frame. In a multiple-document program this is the bar shown with no
// document open, so it offers no Save and no Edit popup; in a single-document program the same bar
// has to serve the document too.
Lines expectedMainMenu(const Program& p) {
    Lines menu = {"&File"};
    // Goes above New: for avipreview the popup starts with "  A&VI Open... = 32771" and a
    // separator.
    append(menu, p.fileMenuHead, "  ");
    if (p.mdi()) {
        append(menu, {"  &New\tCtrl+N = 57600", "  &Open...\tCtrl+O = 57601", "  -"});
        // Without an open document only the printer can be chosen; Print and Print Preview appear
        // in the document menu.
        if (p.printing)
            append(menu, {"  P&rint Setup... = 57606", "  -"});
        append(menu, kRecentAndExit);
        // Leaves out the program's own popups and Window, which belong to the menu of an open
        // document.
        appendViewAndHelp(menu, p, false, false);
    } else {
        // No printing items are added in this branch: each single-document row has printing set to
        // false.
        append(menu, {"  &New\tCtrl+N = 57600", "  &Open...\tCtrl+O = 57601", "  &Save\tCtrl+S = 57603",
                      "  Save &As... = 57604", "  -"});
        append(menu, kRecentAndExit);
        append(menu, editPopup());
        appendViewAndHelp(menu, p, true, false);
    }
    return menu;
}

// Builds the menu that replaces the main one while a document is active. Only multiple-document
// rows list document types, so it always ends with a Window popup.
Lines expectedDocumentMenu(const Program& p) {
    Lines menu = {"&File"};
    append(menu, p.fileMenuHead, "  ");
    append(menu, {"  &New\tCtrl+N = 57600", "  &Open...\tCtrl+O = 57601", "  &Close = 57602", "  &Save\tCtrl+S = 57603",
                  "  Save &As... = 57604", "  -"});
    // Stands between the Save group and the recent files, with its own separator at the end.
    // Dragscroll and PICTOREL are the two programs that get it.
    if (p.printing)
        append(menu, {"  &Print...\tCtrl+P = 57607", "  Print Pre&view = 57608", "  P&rint Setup... = 57606", "  -"});
    append(menu, kRecentAndExit);
    append(menu, editPopup());
    appendViewAndHelp(menu, p, true, true);
    return menu;
}

TEST_P(DocumentViewResources, MenusFollowTheShape) {
    const Program& p = GetParam();
    const rc::CompiledModule& module = compiled(p.name);
    KernelModule k(module);
    EXPECT_EQ(readMenu(k.read(p.mainId(), kMenu)), expectedMainMenu(p));
    // Runs no turns for a single-document program, whose list is empty.
    for (uint16_t type : p.documentTypes)
        EXPECT_EQ(readMenu(k.read(type, kMenu)), expectedDocumentMenu(p)) << "document menu " << type;
    // Catches a menu left over under some other id, which the reads above would not see:
    // dragscroll must have 2, PICTOREL 3 and ctlhelp 1.
    EXPECT_EQ(countOfType(module, kMenu), 1 + p.documentTypes.size());
}

// --- Accelerators ----------------------------------------------------------

TEST_P(DocumentViewResources, AcceleratorTableOfTheMainFrame) {
    const Program& p = GetParam();
    // Flag bits of an accelerator entry. V marks the code as a virtual key, and for letters that
    // is the upper-case character, so Ctrl+N is flags 0x09 with 'N'.
    constexpr uint8_t V = 0x01, Shift = 0x04, Ctrl = 0x08, Alt = 0x10;
    std::vector<Accelerator> expected = {{V | Ctrl, 'N', 57600}, {V | Ctrl, 'O', 57601}, {V | Ctrl, 'S', 57603}};
    // Has to come before the editing keys are added, because the tables are compared in order.
    // With it the table has 14 entries, without it 13.
    if (p.printing)
        expected.push_back({V | Ctrl, 'P', 57607});
    // The commands Undo, Cut, Copy and Paste appear twice, once for their Ctrl letter and once for
    // an older key. Ctrl+Z and Alt+Backspace, for instance, both send 57643.
    for (Accelerator a : std::vector<Accelerator>{{V | Ctrl, 'Z', 57643},
                                                  {V | Ctrl, 'X', 57635},
                                                  {V | Ctrl, 'C', 57634},
                                                  {V | Ctrl, 'V', 57637},
                                                  {V | Alt, 0x08, 57643},   // Backspace
                                                  {V | Shift, 0x2E, 57635}, // Delete
                                                  {V | Ctrl, 0x2D, 57634},  // Insert
                                                  {V | Shift, 0x2D, 57637},
                                                  {V, 0x75, 57680}, // F6
                                                  {V | Shift, 0x75, 57681}})
        expected.push_back(a);
    KernelModule k(compiled(p.name));
    EXPECT_EQ(readAccelerators(k.read(p.mainId(), kAccelerators)), expected);
    // A second table under another id would pass the comparison above, so the number of tables is
    // checked too.
    EXPECT_EQ(countOfType(compiled(p.name), kAccelerators), 1u) << "the main frame's table serves every document";
}

// --- Strings ---------------------------------------------------------------

struct StringCase {
    const char* program;
    uint16_t id;
    const char* text;
};

// The long texts are MFC document strings of seven parts divided by newlines. In a single-document
// program the main string holds all seven. In a multiple-document program it holds only the title,
// and each document string starts with a newline because its first part, the window title, is
// empty.
const StringCase kTitleStrings[] = {
    {"dragscroll", 2, "Test Windows Application"},
    {"dragscroll", 3, "\nTest\nTest Document\n\n\nTest.Document\nTest Document"},
    {"backdrop", 2, "Test Windows Application"},
    {"backdrop", 3, "\nTest\nTest Document\n\n\nTest.Document\nTest Document"},
    {"statusfont", 2, "Test Windows Application"},
    {"statusfont", 3, "\nTest\nTest Document\n\n\nTest.Document\nTest Document"},
    {"viewstatus", 2, "Test Windows Application"},
    {"viewstatus", 3, "\nTest\nTest Document\n\n\nTest.Document\nTest Document"},
    {"ctlhelp", 2, "Test Windows Application\nTest\nTest Document\n\n\nTest.Document\nTest Document"},
    {"statusmeter", 2, "Test Windows Application\nTest\nTest Document\n\n\nTest.Document\nTest Document"},
    {"dialogmode", 2, "Test Windows Application\nTest\nTest Document\n\n\nTest.Document\nTest Document"},
    {"dyndialog", 128, "test\n\nTest\n\n\nTest.Document\nTest Document"},
    {"avipreview", 128, "test\n\nTest\n\n\nTest.Document\nTest Document"},
    {"drawdibview", 128, "test"},
    {"drawdibview", 129, "\nDIB\nDIB\nBitmap Files (*.bmp)\n.BMP\nTest.Document\nDIB Document"},
    {"PICTOREL", 2, "PICTOREL Windows Application"},
    {"PICTOREL", 3, "\nDib\nBitmap\nDIB Files (*.dib)\n.dib\nDibFileType\nPICTOREL File Type"},
    {"PICTOREL", 4, "\nDib\n\nBMP Files (*.bmp)\n.bmp\nBmpFileType\nPICTOREL File Type"},
};

// Checks the two fixed strings for title and idle message, then the program's rows in
// kTitleStrings.
TEST_P(DocumentViewResources, TitleDocumentAndIdleStrings) {
    const Program& p = GetParam();
    KernelModule k(compiled(p.name));
    // PICTOREL is tested first because it is not a newer program and would otherwise fall through
    // to the common title.
    const std::string title = std::string(p.name) == "PICTOREL" ? "PICTOREL Windows Application"
                              : p.newer                         ? "test"
                                                                : "Test Windows Application";
    EXPECT_EQ(k.loadString(57344), title);
    EXPECT_EQ(k.loadString(57345), "Ready");
    // Counts the rows that matched, because a program without rows would otherwise pass with
    // nothing compared.
    int checked = 0;
    for (const StringCase& s : kTitleStrings)
        if (std::string(s.program) == p.name) {
            EXPECT_EQ(k.loadString(s.id), s.text) << "string " << s.id;
            ++checked;
        }
    // One string for the main frame and one for each document type: 3 for PICTOREL, 2 for
    // dragscroll, 1 for ctlhelp.
    EXPECT_EQ(checked, 1 + static_cast<int>(p.documentTypes.size())) << "every title and document string checked";
}

// Names the condition under which a prompt is present; holds() turns it into a yes or no for a
// program.
enum class Group { All, Mdi, Printing, Split, Bars };

struct Prompt {
    uint16_t id;
    Group group;
    const char* prompt;
    // Follows the prompt after a newline, but only in the newer programs.
    const char* shortName; // nullptr: none
};

// Every row is checked for every program with documents. Where the row's group does not apply, the
// string must be missing, so the table also guards against prompts that a program should not
// carry.
const Prompt kPrompts[] = {
    {57600, Group::All, "Create a new document", "New"},
    {57601, Group::All, "Open an existing document", "Open"},
    {57602, Group::All, "Close the active document", "Close"},
    {57603, Group::All, "Save the active document", "Save"},
    {57604, Group::All, "Save the active document with a new name", "Save As"},
    {57605, Group::Printing, "Change the printing options", nullptr},
    {57606, Group::Printing, "Change the printer and printing options", nullptr},
    {57607, Group::Printing, "Print the active document", nullptr},
    {57608, Group::Printing, "Display full pages", nullptr},
    {57616, Group::All, "Open this document", nullptr},
    {57617, Group::All, "Open this document", nullptr},
    {57618, Group::All, "Open this document", nullptr},
    {57619, Group::All, "Open this document", nullptr},
    {57632, Group::All, "Erase the selection", "Erase"},
    {57633, Group::All, "Erase everything", "Erase All"},
    {57634, Group::All, "Copy the selection and put it on the Clipboard", "Copy"},
    {57635, Group::All, "Cut the selection and put it on the Clipboard", "Cut"},
    {57636, Group::All, "Find the specified text", "Find"},
    {57637, Group::All, "Insert Clipboard contents", "Paste"},
    {57640, Group::All, "Repeat the last action", "Repeat"},
    {57641, Group::All, "Replace specific text with different text", "Replace"},
    {57642, Group::All, "Select the entire document", "Select All"},
    {57643, Group::All, "Undo the last action", "Undo"},
    {57644, Group::All, "Redo the previously undone action", "Redo"},
    {57648, Group::Mdi, "Open another window for the active document", "New Window"},
    {57649, Group::Mdi, "Arrange icons at the bottom of the window", "Arrange Icons"},
    {57650, Group::Mdi, "Arrange windows so they overlap", "Cascade Windows"},
    {57651, Group::Mdi, "Arrange windows as non-overlapping tiles", "Tile Windows"},
    {57652, Group::Mdi, "Arrange windows as non-overlapping tiles", "Tile Windows"},
    {57653, Group::Split, "Split the active window into panes", "Split"},
    {57664, Group::All, "Display program information, version number and copyright", "About"},
    {57665, Group::All, "Quit the application; prompts to save documents", "Exit"},
    {57680, Group::All, "Switch to the next window pane", "Next Pane"},
    {57681, Group::All, "Switch back to the previous window pane", "Previous Pane"},
    {59392, Group::Bars, "Show or hide the toolbar", "Toggle ToolBar"},
    {59393, Group::Bars, "Show or hide the status bar", "Toggle StatusBar"},
};

// Leaving out a default label lets a compiler warn when an enumerator is added without a case. The
// return after the switch serves only values outside the enumeration.
bool holds(const Program& p, Group g) {
    switch (g) {
    case Group::All:
        return true;
    case Group::Mdi:
        return p.mdi();
    case Group::Printing:
        return p.printing;
    // Wider than Mdi: dyndialog and avipreview have the Split prompt although they are
    // single-document, because they are newer. Ctlhelp is neither and must not have it.
    case Group::Split:
        return p.mdi() || p.newer;
    case Group::Bars:
        return p.bars;
    }
    return false;
}

TEST_P(DocumentViewResources, CommandPromptsOfItsGroups) {
    const Program& p = GetParam();
    KernelModule k(compiled(p.name));
    const bool pictorel = std::string(p.name) == "PICTOREL";
    for (const Prompt& prompt : kPrompts) {
        // Stays empty when the group does not hold, and loadString gives an empty string for a
        // missing id.
        std::string expected;
        if (holds(p, prompt.group)) {
            expected = prompt.prompt;
            // PICTOREL words these two prompts differently from the rest, so the shared text is
            // replaced before the comparison.
            if (pictorel && prompt.id == 57634)
                expected = "Copy the selection and puts it on the Clipboard";
            if (pictorel && prompt.id == 57635)
                expected = "Cut the selection and puts it on the Clipboard";
            // For 57600 drawdibview expects "Create a new document\nNew", while dragscroll expects
            // the first part alone.
            if (p.newer && prompt.shortName)
                expected += std::string("\n") + prompt.shortName;
        }
        EXPECT_EQ(k.loadString(prompt.id), expected) << "prompt " << prompt.id;
    }
}

TEST_P(DocumentViewResources, SystemCommandPrompts) {
    const Program& p = GetParam();
    KernelModule k(compiled(p.name));
    // MFC derives these ids from the system command: 61184 plus the command's distance from 0xF000
    // divided by 16. Restore is 0xF120, so 0x120 / 16 = 18 gives 61202, which explains the gap
    // after 61190.
    const std::pair<uint16_t, const char*> prompts[] = {
        {61184, "Change the window size"},
        {61185, "Change the window position"},
        {61186, "Reduce the window to an icon"},
        {61187, "Enlarge the window to full size"},
        {61188, "Switch to the next document window"},
        {61189, "Switch to the previous document window"},
        {61190, "Close the active window and prompts to save the documents"},
        {61202, "Restore the window to normal size"},
        {61203, "Activate Task List"},
    };
    for (const auto& [id, text] : prompts)
        EXPECT_EQ(k.loadString(id), text) << id;
    // Only a multiple-document program has child windows to activate; in the others the string
    // must be missing.
    EXPECT_EQ(k.loadString(61215), p.mdi() ? "Activate this window" : "");
}

// --- About boxes -----------------------------------------------------------

struct AboutBox {
    const char* program;
    const char* recipe;
    // These are the measures in which the boxes differ; the positions and sizes of the other parts
    // are fixed in the test.
    int16_t recipeWidth, okX, okY;
    // Concerns the order of the controls in the template, not their place on the screen. Only
    // avipreview sets it.
    bool okBeforeMaker;
};

// Covers twelve programs. Floatedit, ctlhelp and PICTOREL are missing here because the test
// handles them before it searches this table.
const AboutBox kAboutBoxes[] = {
    {"dragscroll", "1.4 Automatically scroll a view during mouse drags", 170, 175, 35, false},
    {"dyndialog", "6.7 Use dynamic dialogs", 119, 176, 6, false},
    {"backdrop", "5.1 Paint a bitmap in my applications background", 165, 180, 35, false},
    {"drawdibview", "4.2 Display bitmaps using the DrawDib functions", 170, 175, 35, false},
    {"statusmeter", "2.4 Display progress information in the status bar", 165, 175, 35, false},
    {"statusfont", "2.2 Customize the status bar's look", 119, 176, 6, false},
    {"viewstatus", "2.3 Add a status bar to my views", 119, 176, 6, false},
    {"dialogmode", "6.5 Display a dialog as either modal or modeless", 155, 175, 35, false},
    {"avipreview", "4.1 Preview and AVI file using the common file dialog", 175, 175, 35, true},
    {"bitmaplist", "3.9 Draw bitmaps in a list box", 119, 176, 6, false},
    {"itemdata", "3.2 Associate data with a list box item", 140, 175, 35, false},
    {"monthddx", "6.6 Write customized DDX/DDV routines", 145, 175, 30, false},
};

// Window style bits, named so that the control styles below can be put together from them.
constexpr uint32_t kChild = 0x40000000, kVisible = 0x10000000, kGroupStyle = 0x00020000, kTabStop = 0x00010000;

struct Item {
    int16_t x, y, cx, cy;
    uint16_t id;
    uint32_t style;
    // A predefined class is written as its number: "#128" is a button, "#129" an edit box and
    // "#130" a static text or icon.
    const char* cls;
    std::string text;
};

// Compares the controls in template order, which is also the tab order, so the same controls in
// another order fail.
void expectItems(const DecodedDialog& d, const std::vector<Item>& items) {
    // Keeps the loop from indexing past the shorter list. A failure leaves only this function; the
    // calling test goes on.
    ASSERT_EQ(d.items.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // The trace counts from 1, so items[0] is reported as control 1.
        SCOPED_TRACE("control " + std::to_string(i + 1));
        const DecodedItem& got = d.items[i];
        EXPECT_EQ(got.x, items[i].x);
        EXPECT_EQ(got.y, items[i].y);
        EXPECT_EQ(got.cx, items[i].cx);
        EXPECT_EQ(got.cy, items[i].cy);
        EXPECT_EQ(got.id, items[i].id);
        EXPECT_EQ(got.style, items[i].style);
        EXPECT_EQ(got.cls, items[i].cls);
        EXPECT_EQ(got.text, items[i].text);
        EXPECT_EQ(got.creationData, "");
    }
}

void expectAboutFrame(const DecodedDialog& d, int16_t cx, int16_t cy) {
    EXPECT_TRUE(d.consumedAll);
    // Pop-up, caption, system menu, modal frame and a font of its own. The visible bit is not set.
    EXPECT_EQ(d.style, 0x80C800C0u);
    EXPECT_EQ(d.caption, "Quillmark");
    EXPECT_EQ(d.pointSize, 8);
    EXPECT_EQ(d.typeface, "MS Sans Serif");
    EXPECT_EQ(d.x, 34);
    EXPECT_EQ(d.y, 22);
    EXPECT_EQ(d.cx, cx);
    EXPECT_EQ(d.cy, cy);
    // Empty means the box has no menu and uses the standard dialog class.
    EXPECT_EQ(d.menu, "");
    EXPECT_EQ(d.cls, "");
}

// Style 0x3 makes the static control show an icon, and its text then names the icon by number. For
// a newer program the text is "#128", here an icon id and not the button class. The id 0xFFFF
// marks a control the program does not address.
Item iconItem(uint16_t icon) {
    return {11, 17, 18, 20, 0xFFFF, kChild | kVisible | 0x3, "#130", "#" + std::to_string(icon)};
}
// Comes to 0x50020000.
constexpr uint32_t kText = kChild | kVisible | kGroupStyle;
// The low bit makes the button the default one that Enter presses; the sum is 0x50030001.
constexpr uint32_t kDefaultButton = kChild | kVisible | kGroupStyle | kTabStop | 0x1;

// Three programs leave early with a check of their own. The others share one frame size and are
// built from their row in kAboutBoxes.
TEST_P(ProgramResources, AboutBoxOfItsRecipe) {
    const Program& p = GetParam();
    KernelModule k(compiled(p.name));
    const std::string name = p.name;
    // Also makes sure that string 101, the About item of the system menu, is missing, since it
    // would lead to no dialog.
    if (name == "floatedit") {
        EXPECT_FALSE(hasResource(compiled(p.name), kDialog, 100)) << "floatedit has no about box";
        EXPECT_EQ(k.loadString(101), "");
        return;
    }
    DecodedDialog d = decodeDialog(k.read(100, kDialog));
    if (name == "ctlhelp") {
        // Three more controls whose ids are their help texts' ids.
        expectAboutFrame(d, 255, 77);
        // Has no group bit, unlike the OK button, so these two buttons stay in the group that OK
        // begins.
        constexpr uint32_t kButton = kChild | kVisible | kTabStop;
        // The edit box at the end combines border, tab stop and automatic horizontal scroll
        // (0x80). The icon is 2 because ctlhelp is not a newer program.
        expectItems(d, {iconItem(2),
                        {40, 10, 150, 8, 0xFFFF, kText, "#130", "6.1 Display help for controls on the status bar"},
                        {40, 25, 135, 8, 0xFFFF, kText, "#130", "Brindlecote"},
                        {200, 5, 45, 14, 1, kDefaultButton, "#128", "OK"},
                        {200, 44, 45, 14, 1000, kButton, "#128", "Not"},
                        {200, 24, 45, 14, 1001, kButton, "#128", "Maybe"},
                        {40, 50, 85, 13, 1002, kChild | kVisible | 0x00800000 | kTabStop | 0x80, "#129", ""}});
        return;
    }
    expectAboutFrame(d, 217, 55);
    if (name == "PICTOREL") {
        expectItems(d, {iconItem(2),
                        {40, 10, 119, 8, 0xFFFF, kText, "#130", "PICTOREL Application Version 1.0"},
                        {40, 23, 119, 28, 0xFFFF, kText, "#130",
                         "Modified for Quillmark to demonstrate multiple file extensions"},
                        {176, 6, 32, 14, 1, kDefaultButton, "#128", "OK"}});
        return;
    }
    // Stays null when no row matches. The assertion below then ends the test before the pointer is
    // used.
    const AboutBox* box = nullptr;
    for (const AboutBox& b : kAboutBoxes)
        if (name == b.program)
            box = &b;
    ASSERT_NE(box, nullptr);
    const Item recipe = {40, 10, box->recipeWidth, 8, 0xFFFF, kText, "#130", box->recipe};
    const Item maker = {40, 25, 119, 8, 0xFFFF, kText, "#130", "Brindlecote"};
    const Item ok = {box->okX, box->okY, 32, 14, 1, kDefaultButton, "#128", "OK"};
    // The order is compared as well as the contents, so the two lists cannot be merged into one.
    if (box->okBeforeMaker)
        expectItems(d, {iconItem(p.mainId()), recipe, ok, maker});
    else
        expectItems(d, {iconItem(p.mainId()), recipe, maker, ok});
    // The system menu's About item of the dialog-based programs.
    EXPECT_EQ(k.loadString(101), p.documentView() ? "" : "&About test...");
}

// --- Version blocks --------------------------------------------------------

TEST_P(ProgramResources, VersionBlockOfItsForm) {
    const Program& p = GetParam();
    KernelModule k(compiled(p.name));
    std::vector<uint8_t> bytes = k.read(1, kVersion);
    // Only PICTOREL has form 0, and for it an empty read is the expected result.
    if (p.versionForm == 0) {
        EXPECT_TRUE(bytes.empty()) << "no version block";
        return;
    }
    ASSERT_FALSE(bytes.empty());
    // The block begins with its own length as a 16-bit number, low byte first. It must cover the
    // whole resource, so bytes 0x34 0x02 would mean 564 bytes.
    EXPECT_EQ(static_cast<size_t>(bytes[0] | bytes[1] << 8), bytes.size());
    VersionNode root = readVersionNode(bytes, 0, bytes.size());
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    // Thirteen fields of four bytes; the loop below relies on this size for its reads.
    ASSERT_EQ(root.value.size(), 52u);
    // Target system by version form. Slot 0 is never read, because form 0 has already returned.
    const uint32_t os[] = {0, 0x00010001, 0x00040004, 0x00000004};
    const uint32_t fixed[13] = {0xFEEF04BD, 0x00010000,        0x00010000, 0x00000001, 0x00010000, 0x00000001, 0x3F,
                                0,          os[p.versionForm], 1,          0,          0,          0};
    // Field i lies at byte 4 * i, so a failure in field 8 concerns the target system at byte 32.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(dwordAt(root.value, static_cast<size_t>(i) * 4), fixed[i]) << "fixed field " << i;

    ASSERT_EQ(root.children.size(), 2u);
    ASSERT_EQ(root.children[0].key, "StringFileInfo");
    ASSERT_EQ(root.children[0].children.size(), 1u);
    const VersionNode& block = root.children[0].children[0];
    // The key is the language and the code page in hex: 0409 with 04E4 (1252) or 04B0 (1200). Form
    // 2 has 04B0 here but 04E4 in its translation below, so the two are chosen by different
    // conditions.
    EXPECT_EQ(block.key, p.versionForm == 1 ? "040904E4" : "040904B0");
    std::map<std::string, std::string> values;
    for (const VersionNode& v : block.children) {
        // Calling back() on an empty vector is undefined, so the size is asserted first.
        ASSERT_FALSE(v.value.empty());
        EXPECT_EQ(v.value.back(), 0) << v.key << " ends with its terminator";
        // Drops the terminating zero, which would otherwise count as a character of the
        // std::string and spoil the comparison.
        values[v.key] = std::string(v.value.begin(), v.value.end() - 1);
    }
    const std::string versionText = p.versionForm == 1 ? "1.0.001" : "1, 0, 0, 1";
    const std::map<std::string, std::string> expected = {
        {"CompanyName", ""},
        {"FileDescription", "TEST Framework Application"},
        {"FileVersion", versionText},
        {"InternalName", "TEST"},
        {"LegalCopyright", p.versionForm == 3 ? "Copyright \xA9 1994" : ""},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "TEST.EXE"},
        {"ProductName", p.versionForm == 3 ? "TEST Application" : "TEST"},
        {"ProductVersion", versionText},
    };
    // Comparing whole maps finds a missing name and an extra one alike, but takes no account of
    // their order in the block.
    EXPECT_EQ(values, expected);

    const VersionNode& vars = root.children[1];
    EXPECT_EQ(vars.key, "VarFileInfo");
    ASSERT_EQ(vars.children.size(), 1u);
    EXPECT_EQ(vars.children[0].key, "Translation");
    // Language and code page as two 16-bit numbers, low byte first: 0x0409 and 0x04B0 become 09 04
    // B0 04.
    const std::vector<uint8_t> translation = p.versionForm == 3 ? std::vector<uint8_t>{0x09, 0x04, 0xB0, 0x04}
                                                                : std::vector<uint8_t>{0x09, 0x04, 0xE4, 0x04};
    EXPECT_EQ(vars.children[0].value, translation);
}

// --- Icons and the tool-bar bitmap -------------------------------------------

// The sizes of an icon's images, from its directory.
std::vector<int> iconSides(const KernelModule& k, uint16_t id) {
    std::vector<uint8_t> dir = k.read(id, kGroupIcon);
    std::vector<int> sides;
    // The directory header takes 6 bytes. With less, for instance when the icon is missing, the
    // empty result fails the caller's comparison.
    if (dir.size() < 6)
        return sides;
    const size_t count = static_cast<size_t>(dir[4] | dir[5] << 8);
    // Each image has an entry of 14 bytes, so an icon with two images has a directory of 34.
    EXPECT_EQ(dir.size(), 6 + 14 * count);
    // The second condition keeps the reads inside the data when the count promises more entries
    // than there are.
    for (size_t i = 0; i < count && 6 + 14 * (i + 1) <= dir.size(); ++i) {
        // Width, height and number of colours are single bytes at 0, 1 and 2; byte 6 is the low
        // byte of the bits per pixel.
        const uint8_t* e = dir.data() + 6 + 14 * i;
        EXPECT_EQ(e[0], e[1]) << "square image";
        EXPECT_EQ(e[2], 16) << "16 colours";
        EXPECT_EQ(e[6], 4) << "4 bits per pixel";
        sides.push_back(e[0]);
    }
    return sides;
}

TEST_P(ProgramResources, IconsAndToolBarBitmap) {
    const Program& p = GetParam();
    const rc::CompiledModule& module = compiled(p.name);
    KernelModule k(module);
    // The order counts: the 32-pixel image comes first in the directory.
    const std::vector<int> sides = p.newer ? std::vector<int>{32, 16} : std::vector<int>{32};
    EXPECT_EQ(iconSides(k, p.mainId()), sides) << "main icon";
    for (uint16_t type : p.documentTypes)
        EXPECT_EQ(iconSides(k, type), sides) << "document icon " << type;
    // Adds up the icons just compared, so an icon under any further id fails here.
    EXPECT_EQ(countOfType(module, kGroupIcon), 1 + p.documentTypes.size());

    std::vector<uint8_t> toolbar = k.read(p.mainId(), kBitmap);
    if (!p.bars) {
        EXPECT_TRUE(toolbar.empty()) << "no tool bar, no tool-bar bitmap";
        return;
    }
    // Forty bytes hold the bitmap's header, which the reads below need.
    ASSERT_GE(toolbar.size(), 40u);
    EXPECT_EQ(dwordAt(toolbar, 4), 144u); // nine images of 16 x 15
    EXPECT_EQ(dwordAt(toolbar, 8), 15u);
    // The low byte of the bits per pixel.
    EXPECT_EQ(toolbar[14], 4);
    // Header, 16 colours of 4 bytes and 15 rows. A row of 144 pixels at 4 bits takes 72 bytes,
    // already a multiple of 4, so it needs no padding: 40 + 64 + 1080 = 1184.
    EXPECT_EQ(toolbar.size(), 40u + 16 * 4 + 72 * 15);
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique,
// which the program names satisfy.
std::string programName(const ::testing::TestParamInfo<Program>& info) { return info.param.name; }

// The build compiles each script (from the project root, as a program's
// build does) into the same module as the library.
TEST_P(ProgramResources, LinkedModuleMatchesTheCompiler) {
    // Ties each program's name to its linked module, as a name known only at run time cannot
    // select a variable.
    const std::map<std::string, const kernel::ResourceModuleData*> linked = {
        {"dragscroll", &resources::dragscroll_linked},   {"PICTOREL", &resources::PICTOREL_linked},
        {"drawdibview", &resources::drawdibview_linked}, {"avipreview", &resources::avipreview_linked},
        {"backdrop", &resources::backdrop_linked},       {"dyndialog", &resources::dyndialog_linked},
        {"dialogmode", &resources::dialogmode_linked},   {"monthddx", &resources::monthddx_linked},
        {"ctlhelp", &resources::ctlhelp_linked},         {"statusmeter", &resources::statusmeter_linked},
        {"statusfont", &resources::statusfont_linked},   {"viewstatus", &resources::viewstatus_linked},
        {"floatedit", &resources::floatedit_linked},     {"bitmaplist", &resources::bitmaplist_linked},
        {"itemdata", &resources::itemdata_linked},
    };
    const Program& p = GetParam();
    // Reports a program without an entry as a plain failure; at() below would throw instead.
    ASSERT_EQ(linked.count(p.name), 1u);
    expectSameModule(*linked.at(p.name), compiled(p.name));
}

// The dialog-based programs have no menu bar, no accelerators, no title and
// no prompts: their name is their executable's.
TEST_P(DialogBasedResources, NoMenuAcceleratorsTitleOrPrompts) {
    const Program& p = GetParam();
    const rc::CompiledModule& module = compiled(p.name);
    EXPECT_EQ(countOfType(module, kMenu), 0u);
    EXPECT_EQ(countOfType(module, kAccelerators), 0u);
    KernelModule k(module);
    // One id from each kind of string: title, idle message, a file command, About and a system
    // command.
    for (uint16_t id : {57344, 57345, 57600, 57664, 61184})
        EXPECT_EQ(k.loadString(id), "") << id;
}

// The last argument puts the program's name at the end of each test's name, so one program can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramResources, ::testing::ValuesIn(programs()), programName);
// ValuesIn copies the rows, so the temporary vector may go away.
INSTANTIATE_TEST_SUITE_P(EveryProgram, DocumentViewResources, ::testing::ValuesIn(programsOfShape(true)), programName);
INSTANTIATE_TEST_SUITE_P(EveryProgram, DialogBasedResources, ::testing::ValuesIn(programsOfShape(false)), programName);

} // namespace
