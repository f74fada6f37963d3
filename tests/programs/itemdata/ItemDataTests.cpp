// itemdata driven as a user would drive it, in-process on the headless
// host, every run with --check-leaks.
#include "platform/os/kernel/internal.h"
#include "platform/os/windows.h"
#include "tests/programs/DialogAboutBox.h"
#include "tests/programs/WatchedDelete.h"
#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using sixteen::testing::DumpedWindow;
using sixteen::testing::ProgramRun;
using sixteen::testing::runScript;
using sixteen::testing::ScriptOptions;
using sixteen::testing::WindowDump;

constexpr int kItemTextId = 1002;
constexpr int kLinkedTextId = 1003;
constexpr int kListId = 1004;

using sixteen::testing::expectCleanEnd;

// The script's dumps, one each: a dump begins with the dialog's line at depth 0.
std::vector<WindowDump> dumpsOf(const std::string& out) {
    std::vector<std::string> texts;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("0 ", 0) == 0)
            texts.emplace_back();
        if (!texts.empty())
            texts.back() += line + "\n";
    }
    std::vector<WindowDump> dumps;
    for (const std::string& text : texts) {
        auto dump = WindowDump::parse(text);
        EXPECT_TRUE(dump) << "not a window dump:\n" << text;
        dumps.push_back(dump ? *dump : WindowDump());
    }
    return dumps;
}

const DumpedWindow* control(const WindowDump& dump, int id) {
    for (const DumpedWindow& w : dump.windows())
        if (w.depth == 1 && w.id == id)
            return &w;
    return nullptr;
}

std::string editText(const WindowDump& dump, int id) {
    const DumpedWindow* edit = control(dump, id);
    if (!edit || edit->details.empty())
        return "(no edit)";
    const std::string& line = edit->details[0]; // text="..." selection=a-b
    const size_t end = line.rfind("\" selection=");
    return line.rfind("text=\"", 0) == 0 && end != std::string::npos ? line.substr(6, end - 6) : line;
}

// The lines as the dump shows them, "text" with " selected" after the selected one.
std::vector<std::string> lines(const WindowDump& dump) {
    std::vector<std::string> out;
    if (const DumpedWindow* list = control(dump, kListId))
        for (const std::string& line : list->details)
            if (line.rfind("item ", 0) == 0)
                out.push_back(line.substr(line.find(' ', 5) + 1));
    return out;
}

struct Layout {
    DumpedWindow itemText, list;
    std::string clickItemText() const {
        return "click " + std::to_string((itemText.left + itemText.right) / 2) + " " +
               std::to_string((itemText.top + itemText.bottom) / 2) + "\n";
    }
    std::string clickFirstLine() const {
        return "click " + std::to_string(list.left + 20) + " " + std::to_string(list.top + 6) + "\n";
    }
};

const Layout& layout() {
    static const Layout cached = [] {
        const ProgramRun run = runScript("itemdata", "dump\nkey Escape\n");
        const auto dumps = dumpsOf(run.out);
        Layout l;
        if (!dumps.empty() && control(dumps[0], kItemTextId) && control(dumps[0], kListId)) {
            l.itemText = *control(dumps[0], kItemTextId);
            l.list = *control(dumps[0], kListId);
        }
        return l;
    }();
    return cached;
}

// Types both texts and presses Enter, which is "&Add": the default button.
std::string addLine(const std::string& item, const std::string& linked) {
    std::string script = layout().clickItemText();
    if (!item.empty())
        script += "type \"" + item + "\"\n";
    script += "key Tab\n";
    if (!linked.empty())
        script += "type \"" + linked + "\"\n";
    return script + "key Enter\n";
}

TEST(ItemData, LinesAreSortedAndEachShowsItsOwnLinkedTextWhenSelected) {
    std::string script = addLine("pear", "P1") + addLine("apple", "A1") + addLine("fig", "") + addLine("kiwi", "K1") +
                         addLine("kiwi", "K2") + addLine("   ", "spaces") + "dump\n" + layout().clickFirstLine() +
                         "dump\n";
    for (int i = 0; i < 5; ++i)
        script += "key Down\ndump\n";
    const ProgramRun run = runScript("itemdata", script + "click \"OK\"\n");
    expectCleanEnd(run);
    const auto dumps = dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 7u) << run.out;

    EXPECT_EQ(lines(dumps[0]),
              (std::vector<std::string>{"\"   \"", "\"apple\"", "\"fig\"", "\"kiwi\"", "\"kiwi\"", "\"pear\""}));
    EXPECT_EQ(editText(dumps[0], kItemTextId), "");
    EXPECT_EQ(editText(dumps[0], kLinkedTextId), "");

    struct Shown {
        const char* item;
        const char* linked;
    };
    // The two kiwis keep a linked text each; which comes first is the sort's.
    const Shown expected[] = {{"   ", "spaces"}, {"apple", "A1"}, {"fig", ""},
                              {"kiwi", "K1"},    {"kiwi", "K2"},  {"pear", "P1"}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const WindowDump& dump = dumps[i + 1];
        EXPECT_EQ(lines(dump).at(i).find(" selected") != std::string::npos, true);
        EXPECT_EQ(editText(dump, kItemTextId), expected[i].item);
        if (i == 3 || i == 4) {
            const std::string linked = editText(dump, kLinkedTextId);
            EXPECT_TRUE(linked == "K1" || linked == "K2") << linked;
            if (i == 4) {
                EXPECT_NE(linked, editText(dumps[4], kLinkedTextId));
            }
        } else {
            EXPECT_EQ(editText(dump, kLinkedTextId), expected[i].linked);
        }
    }
}

// Without an item text "&Add" does nothing and the typed linked text stays
// (the next line takes it). After an add both fields are empty; a selected
// line's texts, edited in the fields, make a new line and leave it as it was.
TEST(ItemData, AddClearsBothFieldsAndAnEmptyItemTextAddsNothing) {
    const std::string script = "key Tab\ntype \"orphan\"\nclick \"Add\"\ndump\n" + addLine("one", "") + "dump\n" +
                               layout().clickFirstLine() + "dump\n" + layout().clickItemText() +
                               "key End\nkey Shift+Home\ntype \"two\"\nkey Tab\ntype \"2\"\nkey Enter\ndump\n" +
                               layout().clickFirstLine() + "key Down\nkey Up\ndump\nkey Escape\n";
    const ProgramRun run = runScript("itemdata", script);
    expectCleanEnd(run);
    const auto dumps = dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 5u) << run.out;
    EXPECT_TRUE(lines(dumps[0]).empty());
    EXPECT_EQ(editText(dumps[0], kLinkedTextId), "orphan");

    EXPECT_EQ(lines(dumps[1]), std::vector<std::string>{"\"one\""});
    EXPECT_EQ(editText(dumps[1], kItemTextId), "");
    EXPECT_EQ(editText(dumps[1], kLinkedTextId), "");
    EXPECT_EQ(editText(dumps[2], kItemTextId), "one");
    EXPECT_EQ(editText(dumps[2], kLinkedTextId), "orphan");

    EXPECT_EQ(lines(dumps[3]), (std::vector<std::string>{"\"one\" selected", "\"two\""}));
    EXPECT_EQ(editText(dumps[3], kItemTextId), "");
    EXPECT_EQ(editText(dumps[3], kLinkedTextId), "");
    EXPECT_EQ(editText(dumps[4], kItemTextId), "one");
    EXPECT_EQ(editText(dumps[4], kLinkedTextId), "orphan") << "the selected line is unchanged";
}

// A procedure in front of the list box's own, put there as the box is made:
// it refuses the item data of the adds a test plans to refuse, and reads
// every line's item data as the box is destroyed.
struct ListStandIn {
    int refuseItemData = 0; // the next this many links are refused
    WNDPROC listProc = nullptr;
    HHOOK hook = 0;
    const void* refusedText = nullptr;
    std::vector<DWORD> dataAtDestruction;
};

ListStandIn& standIn() {
    static ListStandIn s;
    return s;
}

LRESULT listStandInProc(HWND list, UINT msg, WPARAM wParam, LPARAM lParam) {
    ListStandIn& s = standIn();
    if (msg == LB_SETITEMDATA && lParam != 0 && s.refuseItemData > 0) {
        --s.refuseItemData;
        s.refusedText = user::pointerFromParam(lParam);
        programtest::watchBlock(s.refusedText);
        return LB_ERR;
    }
    if (msg == WM_DESTROY) {
        const int count = (int)::CallWindowProc(s.listProc, list, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i)
            s.dataAtDestruction.push_back((DWORD)::CallWindowProc(s.listProc, list, LB_GETITEMDATA, (WPARAM)i, 0));
    }
    return ::CallWindowProc(s.listProc, list, msg, wParam, lParam);
}

LRESULT standInAtCreation(INT code, WPARAM wParam, LPARAM lParam) {
    ListStandIn& s = standIn();
    if (code == HCBT_CREATEWND && ::GetWindowWord((HWND)wParam, GWW_ID) == kListId)
        s.listProc = ::SetWindowProc((HWND)wParam, listStandInProc);
    return ::CallNextHookEx(s.hook, code, wParam, lParam);
}

ScriptOptions withListStandIn(int refuseItemData = 0) {
    ScriptOptions options;
    options.beforeProgram = [refuseItemData] {
        standIn() = ListStandIn{};
        standIn().refuseItemData = refuseItemData;
        standIn().hook = ::SetWindowsHookEx(WH_CBT, standInAtCreation, 0, 0);
        // The hook belongs to the test, not to the program's leak report.
        kernel::setSystemHandle((HANDLE)LOWORD(standIn().hook));
    };
    return options;
}

// Once the dialog has freed the linked texts, no line points at one: the
// list box, destroyed after the dialog, finds every item data 0.
TEST(ItemData, ClosingFreesTheLinkedTextsAndLeavesNoLinePointingAtOne) {
    for (const char* ending : {"click \"OK\"\n", "key Escape\n", "close \"Link Data to List Box Items\"\n"}) {
        SCOPED_TRACE(ending);
        const std::string script = addLine("b", "linked b") + addLine("a", "linked a") + addLine("c", "") + ending;
        const ProgramRun run = runScript("itemdata", script, withListStandIn());
        expectCleanEnd(run);
        EXPECT_EQ(standIn().dataAtDestruction, (std::vector<DWORD>{0, 0, 0}));
    }
}

// A line that does not take its linked text leaves the text to the dialog,
// which frees it at once; the line shows an empty linked text.
TEST(ItemData, ALinkedTextTheLineRefusesIsFreed) {
    const std::string script = addLine("refused", "lost") + addLine("kept", "here") + layout().clickFirstLine() +
                               "dump\nkey Down\ndump\nkey Escape\n";
    const ProgramRun run = runScript("itemdata", script, withListStandIn(1));
    expectCleanEnd(run);
    ASSERT_NE(standIn().refusedText, nullptr);
    EXPECT_TRUE(programtest::watchedBlockFreed());
    const auto dumps = dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(editText(dumps[0], kItemTextId), "kept");
    EXPECT_EQ(editText(dumps[0], kLinkedTextId), "here");
    EXPECT_EQ(editText(dumps[1], kItemTextId), "refused");
    EXPECT_EQ(editText(dumps[1], kLinkedTextId), "");
}

// The system menu's last item opens the about box with this program's
// recipe; closing it leaves the main dialog working.
TEST(ItemData, TheSystemMenuOpensTheAboutBoxWithTheRecipe) {
    programtest::expectSystemMenuOpensTheAboutBox("itemdata", "Link Data to List Box Items",
                                                  "3.2 Associate data with a list box item");
}

} // namespace
