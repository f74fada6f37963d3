// dialogapp driven as a user would drive it, in-process on the headless host.
// Every run checks for leaked handles (--check-leaks makes a leak exit 4).
#include "platform/os/kernel/internal.h"
#include "programs/dialogapp/TestApp.h"
#include "tests/host/PngFile.h"
#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sixteen::testing::ProgramRun;
using sixteen::testing::runScript;

using sixteen::testing::DumpedWindow;
using sixteen::testing::WindowDump;

WindowDump parseDump(const std::string& out) {
    auto dump = WindowDump::parse(out);
    EXPECT_TRUE(dump) << "not a window dump:\n" << out;
    return dump ? *dump : WindowDump();
}

const DumpedWindow* findWindow(const WindowDump& dump, const std::string& text) { return dump.findText(text); }

int centreX(const DumpedWindow& w) { return (w.left + w.right) / 2; }
int centreY(const DumpedWindow& w) { return (w.top + w.bottom) / 2; }

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

using sixteen::testing::expectCleanEnd;

TEST(DialogApp, MainDialogIsCentredOnTheScreenWithTheAboutItemLast) {
    const ProgramRun run = runScript("dialogapp", "dump\nkey Escape\n");
    expectCleanEnd(run);
    const auto windows = parseDump(run.out);
    const DumpedWindow* dialog = findWindow(windows, "Test Application");
    ASSERT_NE(dialog, nullptr) << run.out;
    const int width = dialog->right - dialog->left;
    const int height = dialog->bottom - dialog->top;
    EXPECT_EQ(dialog->left, 400 - width / 2);
    EXPECT_EQ(dialog->top, 300 - height / 2);
    EXPECT_NE(findWindow(windows, "TODO: Place dialog controls here."), nullptr);

    // The system menu's last two entries are the separator and the About item.
    const size_t menu = run.out.find("[system menu]");
    ASSERT_NE(menu, std::string::npos);
    const size_t end = run.out.find("\n  1 ", menu);
    const std::string menuText = run.out.substr(menu, end - menu);
    const std::string ending = "separator\n    item 16 \"&About test...\"";
    ASSERT_GE(menuText.size(), ending.size());
    EXPECT_EQ(menuText.substr(menuText.size() - ending.size()), ending) << menuText;
    EXPECT_EQ(menuText.find("item 16", menuText.find("item 16") + 1), std::string::npos) << "one About item only";
}

// Alt+Space opens the system menu, Up reaches its last item: About.
constexpr const char* openAboutByMenu = "key Alt+Space\nkey Up\nkey Enter\n";

TEST(DialogApp, AboutBoxOpensCentredOverTheMainDialogAndEachWayClosesIt) {
    struct Case {
        const char* name;
        const char* close;
    };
    const Case cases[] = {
        {"Enter", "key Enter\n"},
        {"Escape", "key Escape\n"},
        {"Close", "close \"Quillmark\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = std::string(openAboutByMenu) + "dump\n" + c.close + "dump\nkey Escape\n";
        const ProgramRun run = runScript("dialogapp", script);
        expectCleanEnd(run);
        const size_t secondDump = run.out.find("\n0 ", run.out.find("Test Application"));
        ASSERT_NE(secondDump, std::string::npos) << run.out;
        const auto open = parseDump(run.out.substr(0, secondDump));
        const auto closed = parseDump(run.out.substr(secondDump));

        const DumpedWindow* about = findWindow(open, "Quillmark");
        const DumpedWindow* main = findWindow(open, "Test Application");
        ASSERT_NE(about, nullptr) << run.out;
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(centreX(*about), centreX(*main)) << "centred over the main dialog";
        EXPECT_LE(std::abs(centreY(*about) - centreY(*main)), 1);
        EXPECT_FALSE(main->enabled) << "the owner takes no input meanwhile";
        EXPECT_NE(findWindow(open, "test Version 1.0"), nullptr);
        EXPECT_NE(findWindow(open, "Brindlecote"), nullptr);
        EXPECT_NE(findWindow(open, "OK"), nullptr);

        EXPECT_EQ(findWindow(closed, "Quillmark"), nullptr) << run.out;
        const DumpedWindow* mainAfter = findWindow(closed, "Test Application");
        ASSERT_NE(mainAfter, nullptr);
        EXPECT_TRUE(mainAfter->enabled);
    }
}

TEST(DialogApp, AltOrF10AloneSelectsTheSystemBoxAndEnterOrDownOpensItsMenu) {
    struct Case {
        const char* name;
        const char* script; // ends with Enter on OK once menu mode is over
        bool menuOpen;      // the dump in the middle shows the open system menu
        bool aboutOpened;
    };
    const Case cases[] = {
        {"Alt, Enter", "key Alt\nkey Enter\ndump\nkey Escape\nkey Escape\nkey Enter\n", true, false},
        {"F10, Down", "key F10\nkey Down\ndump\nkey Alt\nkey Enter\n", true, false},
        {"Alt, Escape", "key Alt\ndump\nkey Escape\nkey Enter\n", false, false},
        {"Alt twice", "key Alt\nkey Alt\ndump\nkey Enter\n", false, false},
        {"Alt, Enter, Up to About", "key Alt\nkey Enter\nkey Up\nkey Enter\ndump\nkey Enter\nkey Enter\n", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = runScript("dialogapp", c.script);
        expectCleanEnd(run);
        const WindowDump dump = parseDump(run.out);
        EXPECT_EQ(dump.findClass("#32768") != nullptr, c.menuOpen) << run.out;
        EXPECT_EQ(findWindow(dump, "Quillmark") != nullptr, c.aboutOpened) << run.out;
    }
}

// The scripting guide's example runs as it says, and its dump is what the
// dump prints (window handles aside).
TEST(DialogApp, TheScriptingGuidesExampleRunsAndShowsTheRealDump) {
    const std::string guide = readFile(std::string(SIXTEEN_SOURCE_DIR) + "/docs/scripting.md");
    auto blockAfter = [&](const std::string& heading) {
        size_t at = guide.find(heading);
        size_t open = guide.find("```\n", at == std::string::npos ? guide.size() : at);
        size_t close = open == std::string::npos ? open : guide.find("```", open + 4);
        return close == std::string::npos ? std::string() : guide.substr(open + 4, close - open - 4);
    };
    const std::string example = blockAfter("## An example");
    const std::string shownDump = blockAfter("For example, `dump` on dialogapp's main dialog prints:");
    ASSERT_FALSE(example.empty());
    ASSERT_FALSE(shownDump.empty());
    expectCleanEnd(runScript("dialogapp", example));

    auto withoutHandles = [](const std::string& dump) {
        std::istringstream in(dump);
        std::string line, out;
        while (std::getline(in, line)) {
            int depth;
            char handle[8];
            int used = 0;
            size_t start = line.find_first_not_of(' ');
            if (start != std::string::npos &&
                std::sscanf(line.c_str() + start, "%d %4[0-9A-F]%n", &depth, handle, &used) == 2)
                line.replace(start, size_t(used), std::to_string(depth) + " HHHH");
            out += line + "\n";
        }
        return out;
    };
    const ProgramRun run = runScript("dialogapp", "dump\nkey Escape\n");
    EXPECT_EQ(withoutHandles(run.out), withoutHandles(shownDump));
}

TEST(DialogApp, OkAndCancelEndTheProgramAndWriteTheProfileBack) {
    // A quoted value reads without its quotes and is written back without them,
    // so the file shows that the write-back ran.
    const std::string profile = "[Recent File List]\nFile1=\"C:\\DOCS\\A.TXT\"\nFile2=C:\\B.TXT\n"
                                "[Settings]\nPreviewPages=2\n";
    for (const char* ending : {"key Enter\n", "click \"Cancel\"\n", "click \"OK\"\n", "key Escape\n"}) {
        SCOPED_TRACE(ending);
        sixteen::testing::ScriptOptions options;
        options.windowsFiles = {{"dialogapp.INI", profile}};
        const ProgramRun run = runScript("dialogapp", ending, options);
        expectCleanEnd(run);
        const std::string written = readFile(run.windowsDirectory + "/dialogapp.INI");
        EXPECT_NE(written.find("File1=C:\\DOCS\\A.TXT"), std::string::npos) << written;
        EXPECT_NE(written.find("File2=C:\\B.TXT"), std::string::npos) << written;
        EXPECT_NE(written.find("PreviewPages=2"), std::string::npos) << written;
    }
}

TEST(DialogApp, MinimisedFromOutsideItStaysUsableAndEndsCleanly) {
    const ProgramRun run = runScript("dialogapp", "show \"Test Application\" minimize\ndump\nshot min.png\n"
                                                  "show \"Test Application\" restore\ndump\nkey Escape\n");
    expectCleanEnd(run);
    const size_t secondDump = run.out.find("\n0 ", run.out.find("Test Application"));
    ASSERT_NE(secondDump, std::string::npos) << run.out;
    const auto first = parseDump(run.out.substr(0, secondDump));
    const auto second = parseDump(run.out.substr(secondDump));
    const DumpedWindow* minimised = findWindow(first, "Test Application");
    const DumpedWindow* restored = findWindow(second, "Test Application");
    ASSERT_NE(minimised, nullptr);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(minimised->minimized) << run.out;
    EXPECT_FALSE(restored->minimized);

    // The icon fills the 32 x 32 iconic window exactly (offset (32 - 32 + 1) / 2
    // = 0), drawn over the erased background: a pixel off in either direction
    // moves the icon's outline and caption away from these places.
    ASSERT_EQ(run.shots.size(), 1u);
    host::testing::RgbPicture shot;
    ASSERT_TRUE(host::testing::readPng(run.shots[0], shot));
    const struct {
        int x, y;
        COLORREF colour;
    } pixels[] = {
        {0, 0, RGB(192, 192, 192)},  // transparent corner: the desktop shows
        {1, 3, RGB(0, 0, 0)},        // outline
        {2, 4, RGB(0, 0, 128)},      // caption
        {3, 5, RGB(255, 255, 255)},  // system-menu box
        {30, 4, RGB(128, 128, 128)}, // shadow
        {5, 13, RGB(0, 0, 0)},       // first line of text
    };
    for (const auto& p : pixels) {
        const int x = minimised->left + p.x, y = minimised->top + p.y;
        ASSERT_TRUE(x >= 0 && y >= 0 && x < shot.width && y < shot.height);
        const uint8_t* rgb = &shot.rgb[(size_t(y) * size_t(shot.width) + size_t(x)) * 3];
        EXPECT_EQ(RGB(rgb[0], rgb[1], rgb[2]), p.colour) << "icon pixel " << p.x << "," << p.y;
    }
}

// Posts one system command to the main dialog when it is first activated,
// as another program could.
struct SystemCommandSender {
    static inline UINT command = 0;
    static inline HHOOK hook = 0;
    static inline bool sent = false;

    static LRESULT cbt(INT code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE && !sent) {
            char text[64] = {};
            ::GetWindowText((HWND)wParam, text, (INT)sizeof(text));
            if (std::string(text) == "Test Application") {
                sent = true;
                ::PostMessage((HWND)wParam, WM_SYSCOMMAND, command, 0);
            }
        }
        return ::CallNextHookEx(hook, code, wParam, lParam);
    }
};

// An application object that installs the sender before the program starts.
class CommandSendingApp : public CTestApp {
public:
    BOOL InitInstance() override {
        SystemCommandSender::sent = false;
        SystemCommandSender::hook = ::SetWindowsHookEx(WH_CBT, SystemCommandSender::cbt, 0, 0);
        const BOOL result = CTestApp::InitInstance();
        ::UnhookWindowsHookEx(SystemCommandSender::hook);
        return result;
    }
};

TEST(DialogApp, EverySystemCommandWithTheAboutBitsOpensTheAboutBox) {
    struct Case {
        UINT command;
        bool opensAbout;
    };
    const Case cases[] = {{0x0010, true},  {0x0013, true},  {0x001F, true},     {0x000F, false},
                          {0x0020, false}, {0x0110, false}, {SC_RESTORE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        CommandSendingApp app;
        SystemCommandSender::command = c.command;
        const std::string script = c.opensAbout ? "dump\nkey Escape\nkey Escape\n" : "dump\nkey Escape\n";
        const ProgramRun run = runScript("dialogapp", script);
        expectCleanEnd(run);
        EXPECT_EQ(findWindow(parseDump(run.out), "Quillmark") != nullptr, c.opensAbout) << run.out;
    }
}

// The main dialog lives on InitInstance's stack; once it has closed, the
// framework's end of the program must not reach it through m_pMainWnd.
class ExitMessageApp : public CTestApp {
public:
    static inline bool mainWindowCleared = false;
    static inline bool ownerless = false;

    int ExitInstance() override {
        mainWindowCleared = m_pMainWnd == nullptr && AfxGetMainWnd() == nullptr;
        ownerless = CWnd::GetSafeOwner(nullptr) == nullptr;
        AfxMessageBox("Goodbye");
        return CTestApp::ExitInstance();
    }
};

TEST(DialogApp, ExitInstanceRunsAfterTheMainDialogWithoutReachingIt) {
    ExitMessageApp app;
    ExitMessageApp::mainWindowCleared = ExitMessageApp::ownerless = false;
    const ProgramRun run = runScript("dialogapp", "key Escape\ndump\nkey Enter\n");
    expectCleanEnd(run);
    EXPECT_TRUE(ExitMessageApp::mainWindowCleared);
    EXPECT_TRUE(ExitMessageApp::ownerless);
    const auto windows = parseDump(run.out);
    EXPECT_NE(findWindow(windows, "Goodbye"), nullptr) << run.out;
    EXPECT_EQ(findWindow(windows, "Test Application"), nullptr) << run.out;
    // The box carries the application's name, the executable's, as its caption.
    EXPECT_NE(findWindow(windows, "dialogapp"), nullptr) << run.out;
}

} // namespace

namespace {

// The minimised dialog draws its icon at this offset in each direction.
TEST(DialogApp, IconOffsetRoundsAnOddLeftoverUpAndTruncatesTowardZero) {
    struct Case {
        INT extent, icon, offset;
    };
    const Case cases[] = {{37, 32, 3},  {36, 32, 2}, {32, 32, 0},  {33, 32, 1},
                          {20, 32, -5}, {31, 32, 0}, {0, 32, -15}, {-32768, 32, 16368}}; // the last wraps in 16 bits
    for (const Case& c : cases)
        EXPECT_EQ(CSkeletonDlg::IconOffset(c.extent, c.icon), c.offset) << c.extent;
}

} // namespace

namespace {

// Takes every free handle value but the given number, before the program
// starts, as a machine short of them would be.
std::function<void()> leavingHandles(int left) {
    return [left] {
        static int standIn;
        std::vector<HANDLE> taken;
        while (HANDLE handle = kernel::allocHandle(kernel::HandleKind::DrawDib, &standIn))
            taken.push_back(handle);
        for (int i = 0; i < left && !taken.empty(); ++i) {
            kernel::freeHandle(taken.back(), kernel::HandleKind::DrawDib);
            taken.pop_back();
        }
        for (HANDLE handle : taken)
            kernel::setSystemHandle(handle);
    };
}

} // namespace

// With the handle table full, or nearly, the main dialog cannot be made:
// the program must then end with a failure status, never with 0 as if the
// user had closed it. With enough handles left the dialog shows and Enter
// ends it with 0.
TEST(DialogApp, AMainDialogThatCannotBeCreatedEndsWithAFailure) {
    for (int left = 0; left <= 16; ++left) {
        SCOPED_TRACE(std::to_string(left) + " handles left");
        sixteen::testing::ScriptOptions options;
        options.beforeProgram = leavingHandles(left);
        const ProgramRun run = runScript("dialogapp", "dump\nkey Enter\n", options);
        const bool shown = findWindow(parseDump(run.out), "Test Application") != nullptr;
        EXPECT_EQ(run.status, shown ? 0 : -1) << run.err;
        // The sweep covers both sides: none left, and plenty.
        if (left == 0) {
            EXPECT_FALSE(shown);
        } else if (left == 16) {
            EXPECT_TRUE(shown);
        }
    }
}

namespace {

// Short of handles, the About box may fail to open; the main dialog then
// keeps its keyboard: Escape ends the program (once the box, if it opened,
// is closed).
TEST(DialogApp, AnAboutBoxThatCannotBeMadeLeavesTheMainDialogItsKeys) {
    bool failedOnce = false, openedOnce = false;
    for (int left = 8; left <= 40; ++left) {
        SCOPED_TRACE(std::to_string(left) + " handles left");
        sixteen::testing::ScriptOptions options;
        options.beforeProgram = leavingHandles(left);
        const ProgramRun run =
            runScript("dialogapp", std::string(openAboutByMenu) + "dump\nkey Escape\nkey Escape\n", options);
        const auto windows = parseDump(run.out);
        if (!findWindow(windows, "Test Application"))
            continue;
        const bool about = findWindow(windows, "Quillmark") != nullptr;
        (about ? openedOnce : failedOnce) = true;
        expectCleanEnd(run);
    }
    EXPECT_TRUE(failedOnce && openedOnce) << "the sweep covers both sides";
}

} // namespace

namespace {

// Ctrl+Esc, shown beside "Switch To...", is the system's key: the dialog
// never sees it as Escape, so it stays open.
TEST(DialogApp, CtrlEscapeLeavesTheDialogOpen) {
    const ProgramRun run = runScript("dialogapp", "key Ctrl+Escape\ndump\nkey Escape\n");
    expectCleanEnd(run);
    EXPECT_NE(findWindow(parseDump(run.out), "Test Application"), nullptr) << run.out;
}

} // namespace

namespace {

// F1 is the framework's help command, in the dialog and in its open system
// menu: the application's OnHelp says that help could not be started, and
// the dialog goes on after its OK.
TEST(DialogApp, F1ShowsTheHelpMessage) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"in its system menu", "key Alt+Space\n", "key Escape\nkey Escape\n"},
        {"in the dialog", "", "key Escape\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run =
            runScript("dialogapp", std::string(c.before) + "key F1\ndump\nkey Enter\ndump\n" + c.after);
        expectCleanEnd(run);
        const size_t secondDump = run.out.find("\n0 ", run.out.find("Help could not be started."));
        ASSERT_NE(secondDump, std::string::npos) << run.out;
        const auto shown = parseDump(run.out.substr(0, secondDump));
        const DumpedWindow* box = findWindow(shown, "dialogapp");
        ASSERT_NE(box, nullptr) << "a message box with the application's name" << run.out;
        EXPECT_EQ(box->depth, 0);
        EXPECT_EQ(findWindow(parseDump(run.out.substr(secondDump)), "Help could not be started."), nullptr);
    }
}

} // namespace

namespace {

constexpr const char* minimise = "show \"Test Application\" minimize\n";

// The minimised dialog's icon, from a dump.
DumpedWindow minimisedIcon() {
    const ProgramRun run = runScript("dialogapp", std::string(minimise) + "dump\nquit\n");
    const WindowDump dump = parseDump(run.out);
    const DumpedWindow* icon = findWindow(dump, "Test Application");
    return icon ? *icon : DumpedWindow{};
}

// However the user opens the icon again, the dialog has its keyboard back
// (Enter presses the default button OK, whose look says so), and the title
// that stood below the icon is gone from the desktop.
TEST(DialogApp, ARestoredDialogHasItsFocusBackAndItsIconTitleIsGone) {
    const DumpedWindow icon = minimisedIcon();
    ASSERT_TRUE(icon.minimized);
    const std::string onIcon = std::to_string(centreX(icon)) + " " + std::to_string(centreY(icon));
    const std::string onTitle = std::to_string(centreX(icon)) + " " + std::to_string(icon.bottom + 8);
    struct Case {
        const char* name;
        std::string restore;
    };
    const Case cases[] = {
        {"double click on the icon", "dblclick " + onIcon + "\n"},
        {"double click on its title", "dblclick " + onTitle + "\n"},
        {"Restore from the icon's menu", "click " + onIcon + "\nkey Down\nkey Enter\n"},
        {"Restore from the menu of a click on the title", "click " + onTitle + "\nkey Down\nkey Enter\n"},
        {"another program", "show \"Test Application\" restore\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run =
            runScript("dialogapp", std::string(minimise) + c.restore + "shot restored.png\ndump\nkey Enter\n");
        expectCleanEnd(run);
        const auto windows = parseDump(run.out);
        const DumpedWindow* dialog = findWindow(windows, "Test Application");
        ASSERT_NE(dialog, nullptr) << run.out;
        EXPECT_FALSE(dialog->minimized);
        const DumpedWindow* ok = findWindow(windows, "OK");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->style, 0x50010001u) << "OK is the default button";

        ASSERT_EQ(run.shots.size(), 1u);
        host::testing::RgbPicture shot;
        ASSERT_TRUE(host::testing::readPng(run.shots[0], shot));
        int titlePixels = 0;
        for (int y = icon.bottom; y < shot.height; ++y)
            for (int x = 0; x < icon.right + 64; ++x) {
                const uint8_t* rgb = &shot.rgb[(size_t(y) * size_t(shot.width) + size_t(x)) * 3];
                titlePixels += RGB(rgb[0], rgb[1], rgb[2]) != RGB(192, 192, 192);
            }
        EXPECT_EQ(titlePixels, 0) << "the desktop shows where the title was";
    }
}

// A click on the icon, or on its title, opens the icon's system menu; at
// the bottom of the screen there is no room below the icon, so it opens
// above.
TEST(DialogApp, AClickOnTheIconOrItsTitleOpensItsMenuAboveIt) {
    const DumpedWindow icon = minimisedIcon();
    for (int y : {centreY(icon), icon.bottom + 8}) {
        SCOPED_TRACE(y);
        const std::string click = "click " + std::to_string(centreX(icon)) + " " + std::to_string(y) + "\n";
        const ProgramRun run = runScript("dialogapp", std::string(minimise) + click + "dump\nquit\n");
        const auto windows = parseDump(run.out);
        ASSERT_FALSE(windows.windows().empty()) << run.out;
        const DumpedWindow& menu = windows.windows()[0];
        EXPECT_EQ(menu.className, "#32768") << run.out;
        EXPECT_EQ(menu.bottom, icon.top) << "just above the icon";
        EXPECT_TRUE(menu.left <= icon.left && menu.right > icon.right) << "over it";
        const DumpedWindow* dialog = findWindow(windows, "Test Application");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->minimized) << "a single click leaves it an icon";
    }
}

} // namespace

namespace {

// The keyboard Move from the system menu: the outline shows as soon as the
// menu has gone, and Escape leaves the screen exactly as it was.
TEST(DialogApp, KeyboardMoveShowsItsOutlineAndEscapeLeavesNoTrace) {
    const ProgramRun run =
        runScript("dialogapp", "shot before.png\nkey Alt+Space\nkey Down\nkey Enter\n"
                               "shot start.png\nkey Right\nkey Escape\nshot after.png\nkey Escape\n");
    expectCleanEnd(run);
    ASSERT_EQ(run.shots.size(), 3u);
    host::testing::RgbPicture before, start, after;
    ASSERT_TRUE(host::testing::readPng(run.shots[0], before));
    ASSERT_TRUE(host::testing::readPng(run.shots[1], start));
    ASSERT_TRUE(host::testing::readPng(run.shots[2], after));
    EXPECT_TRUE(after.rgb == before.rgb) << "nothing is left of the outline or the menu";
    EXPECT_FALSE(start.rgb == before.rgb) << "the outline shows at once";
}

} // namespace
