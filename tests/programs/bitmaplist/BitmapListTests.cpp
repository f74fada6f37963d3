// bitmaplist driven as a user would drive it, in-process on the headless
// host, every run with --check-leaks: a line left undeleted keeps its bitmap
// alive and makes the run end with status 4.
#include "platform/os/kernel/internal.h"
#include "platform/os/windows.h"
#include "tests/host/PngFile.h"
#include "tests/programs/DialogAboutBox.h"
#include "tests/programs/WatchedDelete.h"
#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace {

using sixteen::testing::DumpedWindow;
using sixteen::testing::ProgramRun;
using sixteen::testing::runScript;
using sixteen::testing::ScriptOptions;
using sixteen::testing::WindowDump;

constexpr int kListId = 1000;
constexpr int kEditId = 1001;
constexpr int kCheckmarkId = 1003;
constexpr int kXMarkId = 1004;
constexpr int kLineHeight = 26; // the marks' height
constexpr int kTextStart = 31;  // the text begins 5 pixels right of the 26-pixel mark

constexpr uint32_t kWindow = 0xFFFFFF;
constexpr uint32_t kWindowText = 0x000000;
constexpr uint32_t kHighlight = 0x000080;
constexpr uint32_t kHighlightText = 0xFFFFFF;

WindowDump parseDump(const std::string& out) {
    auto dump = WindowDump::parse(out);
    EXPECT_TRUE(dump) << "not a window dump:\n" << out;
    return dump ? *dump : WindowDump();
}

const DumpedWindow* control(const WindowDump& dump, int id) {
    for (const DumpedWindow& w : dump.windows())
        if (w.depth == 1 && w.id == id)
            return &w;
    return nullptr;
}

std::vector<std::string> listItems(const DumpedWindow& list) {
    std::vector<std::string> items;
    for (const std::string& line : list.details)
        if (line.rfind("item ", 0) == 0)
            items.push_back(line);
    return items;
}

using sixteen::testing::expectCleanEnd;

// Where the controls are: the dialog is centred on the screen, so every
// run puts them in the same place.
struct Layout {
    DumpedWindow edit, list;
    int clientLeft() const { return list.left + 1; }
    int clientRight() const { return list.right - 1; }
    int lineTop(int line) const { return list.top + 1 + kLineHeight * line; }
    std::string clickEdit() const {
        return "click " + std::to_string((edit.left + edit.right) / 2) + " " +
               std::to_string((edit.top + edit.bottom) / 2) + "\n";
    }
    std::string clickLine(int line) const {
        return "click " + std::to_string(clientLeft() + 100) + " " + std::to_string(lineTop(line) + kLineHeight / 2) +
               "\n";
    }
};

const Layout& layout() {
    static const Layout cached = [] {
        const ProgramRun run = runScript("bitmaplist", "dump\nkey Escape\n");
        const WindowDump dump = parseDump(run.out);
        Layout l;
        if (const DumpedWindow* edit = control(dump, kEditId))
            l.edit = *edit;
        if (const DumpedWindow* list = control(dump, kListId))
            l.list = *list;
        return l;
    }();
    return cached;
}

// Makes the edit's whole text the selection, so that what is typed next replaces it.
std::string selectEditText() { return layout().clickEdit() + "key End\nkey Shift+Home\n"; }

class Shot {
public:
    explicit Shot(const std::string& path) { EXPECT_TRUE(host::testing::readPng(path, picture_)) << path; }
    uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height)
            return 0xFF000000u;
        const size_t i = (size_t(y) * size_t(picture_.width) + size_t(x)) * 3;
        return uint32_t(picture_.rgb[i]) << 16 | uint32_t(picture_.rgb[i + 1]) << 8 | picture_.rgb[i + 2];
    }
    // The pixels of a rectangle, row by row.
    std::vector<uint32_t> area(int left, int top, int right, int bottom) const {
        std::vector<uint32_t> out;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                out.push_back(at(x, y));
        return out;
    }

private:
    host::testing::RgbPicture picture_;
};

// The mark as its pixel art draws it, white in the fill colour.
std::vector<uint32_t> markAsShown(const std::string& artFile, uint32_t fill) {
    std::ifstream in(std::string(SIXTEEN_SOURCE_DIR) + "/programs/bitmaplist/res/" + artFile);
    std::string line;
    while (std::getline(in, line) && line.rfind("image", 0) != 0) {
    }
    std::vector<uint32_t> out;
    while (std::getline(in, line))
        for (char c : line)
            out.push_back(c == 'g' ? 0x008000 : c == 'r' ? 0xFF0000 : fill);
    EXPECT_EQ(out.size(), size_t(kLineHeight * kLineHeight)) << artFile;
    return out;
}

std::vector<uint32_t> markOnLine(const Shot& shot, int line) {
    const Layout& l = layout();
    return shot.area(l.clientLeft(), l.lineTop(line), l.clientLeft() + kLineHeight, l.lineTop(line) + kLineHeight);
}

// The rows and columns of a line's text area that hold anything but the fill.
struct Ink {
    int left = 10000, top = 10000, right = -1, bottom = -1; // inclusive
    bool any() const { return right >= 0; }
};

Ink inkOf(const Shot& shot, int left, int top, int right, int bottom, uint32_t fill) {
    Ink ink;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (shot.at(x, y) != fill) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// Enter is "&Add"; after an add the field has the focus with its whole text
// selected, so the next text typed replaces it.
TEST(BitmapList, StartsEmptyWithTheCheckmarkChosenAndEveryWayOutFreesEveryLine) {
    for (const char* ending : {"click \"Exit\"\n", "key Escape\n", "close \"CBmpList Test\"\n", "key Alt+F4\n"}) {
        SCOPED_TRACE(ending);
        const ProgramRun run = runScript(
            "bitmaplist", std::string("dump\ntype \"One\"\nkey Enter\ntype \"Two\"\nkey Enter\ndump\n") + ending);
        expectCleanEnd(run);
        const size_t second = run.out.find("\n0 ", run.out.find("CBmpList Test"));
        ASSERT_NE(second, std::string::npos) << run.out;
        const WindowDump start = parseDump(run.out.substr(0, second));
        const DumpedWindow* list = control(start, kListId);
        ASSERT_NE(list, nullptr) << run.out;
        EXPECT_TRUE(listItems(*list).empty());
        EXPECT_EQ(control(start, kEditId)->details.at(0), "text=\"\" selection=0-0");
        EXPECT_EQ(control(start, kCheckmarkId)->details.at(0), "check=checked");
        EXPECT_EQ(control(start, kXMarkId)->details.at(0), "check=unchecked");

        const WindowDump added = parseDump(run.out.substr(second + 1));
        ASSERT_NE(control(added, kListId), nullptr) << run.out;
        EXPECT_EQ(listItems(*control(added, kListId)).size(), 2u);
        EXPECT_EQ(control(added, kEditId)->details.at(0), "text=\"Two\" selection=0-3");
    }
}

TEST(BitmapList, AddWithAnEmptyFieldAddsNothing) {
    const ProgramRun run = runScript("bitmaplist", "click \"Add\"\nkey Enter\ndump\nkey Escape\n");
    expectCleanEnd(run);
    const WindowDump dump = parseDump(run.out);
    const DumpedWindow* list = control(dump, kListId);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(listItems(*list).empty());
}

// Enter in the field works as "&Add"; each line is appended (not sorted)
// with the mark chosen then, at its top left corner, 26 pixels high, the
// text 5 pixels right of the mark and centred in the line; the field keeps
// the text, all selected. The same on the 8-bit screen.
TEST(BitmapList, AddAppendsALineWithTheChosenMarkBeforeItsText) {
    for (const char* screen : {"--screen=800x600", "--screen=800x600x8"}) {
        SCOPED_TRACE(screen);
        ScriptOptions options;
        options.arguments = {screen};
        const std::string script = "type \"Pear\"\nkey Enter\nclick \"X mark\"\n" + selectEditText() +
                                   "type \"Apple\"\nclick \"Add\"\ndump\nshot lines.png\nkey Escape\n";
        const ProgramRun run = runScript("bitmaplist", script, options);
        expectCleanEnd(run);
        const WindowDump dump = parseDump(run.out);
        ASSERT_NE(control(dump, kListId), nullptr) << run.out;
        EXPECT_EQ(listItems(*control(dump, kListId)).size(), 2u);
        EXPECT_EQ(control(dump, kEditId)->details.at(0), "text=\"Apple\" selection=0-5");

        ASSERT_EQ(run.shots.size(), 1u);
        const Shot shot(run.shots[0]);
        EXPECT_EQ(markOnLine(shot, 0), markAsShown("check.bitmap.txt", kWindow)) << "Pear, added first";
        EXPECT_EQ(markOnLine(shot, 1), markAsShown("cross.bitmap.txt", kWindow)) << "Apple";
        const Layout& l = layout();
        for (int line = 0; line < 2; ++line) {
            SCOPED_TRACE("line " + std::to_string(line));
            const int top = l.lineTop(line);
            EXPECT_FALSE(
                inkOf(shot, l.clientLeft() + kLineHeight, top, l.clientLeft() + kTextStart, top + kLineHeight, kWindow)
                    .any())
                << "nothing between the mark and the text";
            const Ink text = inkOf(shot, l.clientLeft() + kTextStart, top, l.clientRight(), top + kLineHeight, kWindow);
            ASSERT_TRUE(text.any());
            EXPECT_LE(text.left, l.clientLeft() + kTextStart + 1);
            EXPECT_LE(std::abs((text.top - top) - (top + kLineHeight - 1 - text.bottom)), 3) << "centred in the line";
            for (uint32_t p : shot.area(text.left, text.top, text.right + 1, text.bottom + 1))
                EXPECT_TRUE(p == kWindow || p == kWindowText) << std::hex << p;
        }
        EXPECT_FALSE(inkOf(shot, l.clientLeft(), l.lineTop(2), l.clientRight(), l.lineTop(3), kWindow).any())
            << "two lines only";
    }
}

// (Seen with the focus elsewhere: the focus frame inverts what it crosses.)
TEST(BitmapList, ASelectedLineShowsTheHighlightThroughTheWhiteOfItsMark) {
    const ProgramRun run = runScript("bitmaplist", "type \"Selected text\"\nkey Enter\n" + layout().clickLine(0) +
                                                       "key Tab\nshot selected.png\nkey Escape\n");
    expectCleanEnd(run);
    ASSERT_EQ(run.shots.size(), 1u);
    const Shot shot(run.shots[0]);
    EXPECT_EQ(markOnLine(shot, 0), markAsShown("check.bitmap.txt", kHighlight));
    const Layout& l = layout();
    const int top = l.lineTop(0);
    int textPixels = 0, windowTextPixels = 0;
    for (uint32_t p : shot.area(l.clientLeft() + kTextStart, top, l.clientRight(), top + kLineHeight)) {
        textPixels += p == kHighlightText;
        windowTextPixels += p == kWindowText;
    }

    EXPECT_GT(textPixels, 20) << "the text in the highlight's text colour";
    EXPECT_EQ(windowTextPixels, 0);
}

// The frame encloses the focused line's text alone, centred in the line, and
// goes with the focus: it is there after the line is painted again while
// focused, and never on the line once the focus has left.
TEST(BitmapList, TheFocusFrameFollowsTheFocus) {
    const Layout& l = layout();
    const std::string repaint = "show \"CBmpList Test\" minimize\nshow \"CBmpList Test\" restore\n";
    const std::string script = l.clickLine(2) + "shot empty.png\n" + l.clickEdit() + "type \"Framed\"\nkey Enter\n" +
                               l.clickLine(0) + "shot focused.png\nkey Tab\nshot left.png\nkey Shift+Tab\n" +
                               "shot back.png\n" + repaint + "shot repainted.png\nkey Tab\nshot leftagain.png\n" +
                               repaint + "shot unfocusedrepaint.png\nkey Escape\n";
    const ProgramRun run = runScript("bitmaplist", script);
    expectCleanEnd(run);
    ASSERT_EQ(run.shots.size(), 7u);
    const int top = l.lineTop(0);
    auto lineOf = [&](size_t shot) {
        return Shot(run.shots[shot]).area(l.clientLeft(), top, l.clientRight(), top + kLineHeight);
    };

    // An empty list with the focus shows nothing.
    EXPECT_FALSE(
        inkOf(Shot(run.shots[0]), l.clientLeft(), l.list.top + 1, l.clientRight(), l.list.bottom - 1, kWindow).any());

    const auto focused = lineOf(1), left = lineOf(2);
    EXPECT_NE(focused, left);
    EXPECT_EQ(lineOf(3), focused) << "the focus back";
    EXPECT_EQ(lineOf(4), focused) << "painted again with the focus";
    EXPECT_EQ(lineOf(5), left) << "the focus gone again";
    EXPECT_EQ(lineOf(6), left) << "painted again without the focus";

    // What the focus adds is one rectangle's outline around the text.
    const int width = l.clientRight() - l.clientLeft();
    int minX = width, maxX = -1, minY = kLineHeight, maxY = -1;
    for (int y = 0; y < kLineHeight; ++y)
        for (int x = 0; x < width; ++x)
            if (focused[size_t(y * width + x)] != left[size_t(y * width + x)]) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0);
    EXPECT_GE(minX, kTextStart);
    EXPECT_LE(std::abs(minY - (kLineHeight - 1 - maxY)), 1) << "centred in the line";
    for (int y = minY + 1; y < maxY; ++y)
        for (int x = minX + 1; x < maxX; ++x)
            EXPECT_EQ(focused[size_t(y * width + x)], left[size_t(y * width + x)])
                << "inside the frame at " << x << ", " << y;
    const Ink text =
        inkOf(Shot(run.shots[2]), l.clientLeft() + kTextStart, top, l.clientRight(), top + kLineHeight, kHighlight);
    EXPECT_LT(minX + l.clientLeft(), text.left + 1);
    EXPECT_GT(maxX + l.clientLeft(), text.right - 1);
}

// Procedures in front of the list box's own and of the dialog's, put there
// as the box is made, that make the list box's adds go as a test plans
// them: as usual, with the handle space full while the dialog has the line
// measured (so its bitmap cannot be loaded), or refused as a full list box
// refuses them.
enum class Add { AsUsual, ShortOfHandles, RefusedForSpace };

struct ListStandIn {
    std::deque<Add> plan;
    WNDPROC listProc = nullptr;
    WNDPROC dialogProc = nullptr;
    HHOOK hook = 0;
    bool starveMeasure = false;
    const void* refusedItem = nullptr;
    int fontHeight = 0;
    std::vector<int> lineHeights; // of each line as it was added
};

ListStandIn& standIn() {
    static ListStandIn s;
    return s;
}

int textHeightOf(HWND list) {
    HDC dc = ::GetDC(list);
    HGDIOBJ old = ::SelectObject(dc, (HGDIOBJ)::SendMessage(list, WM_GETFONT, 0, 0));
    TEXTMETRIC tm{};
    ::GetTextMetrics(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(list, dc);
    return tm.tmHeight;
}

LRESULT addAsPlanned(HWND list, WPARAM wParam, LPARAM lParam) {
    ListStandIn& s = standIn();
    const Add add = s.plan.empty() ? Add::AsUsual : s.plan.front();
    if (!s.plan.empty())
        s.plan.pop_front();
    if (add == Add::RefusedForSpace) {
        s.refusedItem = user::pointerFromParam(lParam);
        programtest::watchBlock(s.refusedItem);
        return LB_ERRSPACE;
    }
    s.starveMeasure = add == Add::ShortOfHandles;
    const LRESULT index = ::CallWindowProc(s.listProc, list, LB_ADDSTRING, wParam, lParam);
    s.starveMeasure = false;
    s.fontHeight = textHeightOf(list);
    s.lineHeights.push_back((int)::CallWindowProc(s.listProc, list, LB_GETITEMHEIGHT, (WPARAM)index, 0));
    return index;
}

LRESULT listStandInProc(HWND list, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == LB_ADDSTRING)
        return addAsPlanned(list, wParam, lParam);
    return ::CallWindowProc(standIn().listProc, list, msg, wParam, lParam);
}

LRESULT dialogStandInProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    ListStandIn& s = standIn();
    std::vector<HANDLE> filler;
    if (msg == WM_MEASUREITEM && s.starveMeasure) {
        static int standInObject;
        while (HANDLE h = kernel::allocHandle(kernel::HandleKind::DrawDib, &standInObject))
            filler.push_back(h);
    }
    const LRESULT result = ::CallWindowProc(s.dialogProc, dialog, msg, wParam, lParam);
    for (HANDLE h : filler)
        kernel::freeHandle(h, kernel::HandleKind::DrawDib);
    return result;
}

// The dialog has its framework procedure by the time its list box is made.
LRESULT standInAtCreation(INT code, WPARAM wParam, LPARAM lParam) {
    ListStandIn& s = standIn();
    const HWND hwnd = (HWND)wParam;
    if (code == HCBT_CREATEWND && ::GetWindowWord(hwnd, GWW_ID) == kListId) {
        s.listProc = ::SetWindowProc(hwnd, listStandInProc);
        s.dialogProc = ::SetWindowProc(::GetParent(hwnd), dialogStandInProc);
    }
    return ::CallNextHookEx(s.hook, code, wParam, lParam);
}

ScriptOptions planningAdds(std::deque<Add> plan) {
    ScriptOptions options;
    options.beforeProgram = [plan] {
        standIn() = ListStandIn{};
        standIn().plan = plan;
        standIn().hook = ::SetWindowsHookEx(WH_CBT, standInAtCreation, 0, 0);
        // The hook belongs to the test, not to the program's leak report.
        kernel::setSystemHandle((HANDLE)LOWORD(standIn().hook));
    };
    return options;
}

// A line whose bitmap cannot be loaded takes its height from the list box's
// font and shows its text alone; the next line, with its bitmap, sits
// right below it.
TEST(BitmapList, ALineWithoutItsBitmapIsAsHighAsTheFontAndShowsItsText) {
    const ProgramRun run =
        runScript("bitmaplist", "type \"No mark\"\nkey Enter\ntype \"Mark\"\nkey Enter\nshot lines.png\nkey Escape\n",
                  planningAdds({Add::ShortOfHandles, Add::AsUsual}));
    expectCleanEnd(run);
    const ListStandIn& s = standIn();
    ASSERT_EQ(s.lineHeights.size(), 2u);
    EXPECT_GT(s.fontHeight, 0);
    EXPECT_NE(s.fontHeight, kLineHeight);
    EXPECT_EQ(s.lineHeights[0], s.fontHeight);
    EXPECT_EQ(s.lineHeights[1], kLineHeight);

    ASSERT_EQ(run.shots.size(), 1u);
    const Shot shot(run.shots[0]);
    const Layout& l = layout();
    const int top = l.lineTop(0);
    const Ink text = inkOf(shot, l.clientLeft(), top, l.clientRight(), top + s.fontHeight, kWindow);
    ASSERT_TRUE(text.any()) << "the text is shown";
    EXPECT_GE(text.left, l.clientLeft() + 5);
    EXPECT_LE(text.left, l.clientLeft() + 6);
    for (uint32_t p : shot.area(l.clientLeft(), top, l.clientRight(), top + s.fontHeight))
        EXPECT_TRUE(p == kWindow || p == kWindowText) << std::hex << p;
    EXPECT_EQ(
        shot.area(l.clientLeft(), top + s.fontHeight, l.clientLeft() + kLineHeight, top + s.fontHeight + kLineHeight),
        markAsShown("check.bitmap.txt", kWindow));
}

// A line the list box refuses for want of space leaves no item behind, and
// the program goes on adding lines.
TEST(BitmapList, ALineRefusedForWantOfSpaceFreesItsItem) {
    const ProgramRun run =
        runScript("bitmaplist", "type \"Refused\"\nkey Enter\ntype \"Taken\"\nkey Enter\ndump\nkey Escape\n",
                  planningAdds({Add::RefusedForSpace, Add::AsUsual}));
    expectCleanEnd(run);
    ASSERT_NE(standIn().refusedItem, nullptr);
    EXPECT_TRUE(programtest::watchedBlockFreed());
    const WindowDump dump = parseDump(run.out);
    const DumpedWindow* list = control(dump, kListId);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(listItems(*list).size(), 1u);
}

// The system menu's last item opens the about box with this program's
// recipe; closing it leaves the main dialog working.
TEST(BitmapList, TheSystemMenuOpensTheAboutBoxWithTheRecipe) {
    programtest::expectSystemMenuOpensTheAboutBox("bitmaplist", "CBmpList Test", "3.9 Draw bitmaps in a list box");
}

} // namespace
