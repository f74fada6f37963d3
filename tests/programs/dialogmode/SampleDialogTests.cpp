// The sample dialog of dialogmode shown the three ways: modal over the
// frame, modeless beside it (any number, each deleting itself), and timed,
// counting down in its caption until the frame closes it; closed early by
// Escape or Close, a failed creation, and the frame closed with dialogs open.
#include "programs/dialogmode/TestApp.h"
#include "programs/dialogmode/resource.h"
#include "tests/skeleton/docview/ScenarioApp.h"
#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using sixteen::testing::DumpedWindow;
using sixteen::testing::ProgramRun;
using sixteen::testing::WindowDump;

constexpr const char* kFrameTitle = "Test Windows Application - Untitled";

std::string dumpAt(int n) { return "dump dump" + std::to_string(n) + ".txt\n"; }

std::vector<WindowDump> dumpsOf(const ProgramRun& run, int n) {
    std::vector<WindowDump> dumps;
    for (int i = 1; i <= n; ++i) {
        std::string text;
        if (std::FILE* file = std::fopen((run.windowsDirectory + "/dump" + std::to_string(i) + ".txt").c_str(), "rb")) {
            char buffer[4096];
            for (size_t got; (got = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
                text.append(buffer, got);
            std::fclose(file);
        }
        auto dump = WindowDump::parse(text);
        EXPECT_TRUE(dump && !dump->windows().empty()) << "no window dump " << i;
        dumps.push_back(dump ? *dump : WindowDump());
    }
    return dumps;
}

// The top-level sample dialogs, whatever their caption says now.
std::vector<const DumpedWindow*> sampleDialogs(const WindowDump& dump) {
    std::vector<const DumpedWindow*> dialogs;
    for (const DumpedWindow& w : dump.windows())
        if (w.depth == 0 && w.className == "#32770" && w.visible)
            dialogs.push_back(&w);
    return dialogs;
}

const DumpedWindow* child(const WindowDump& dump, const DumpedWindow& parent, int id) {
    for (const DumpedWindow* c : dump.childrenOf(parent))
        if (c->id == id)
            return c;
    return nullptr;
}

const DumpedWindow* frameOf(const WindowDump& dump) { return dump.findText(kFrameTitle); }

// The Dialog menu's "Timed modeless..." line, as its last update left it.
std::string timedItem(const WindowDump& dump) {
    const DumpedWindow* frame = frameOf(dump);
    if (!frame)
        return "";
    for (const std::string& line : frame->details)
        if (line.rfind("item 32773 ", 0) == 0)
            return line;
    return "";
}

bool timedItemEnabled(const WindowDump& dump) { return timedItem(dump) == "item 32773 \"&Timed modeless...\""; }

// A click on the frame's view, which makes the frame active beside its
// modeless dialogs.
const char* kToTheFrame = "click 500 400\n";
// Opens the Dialog menu from the frame and closes it again, so that its lines are updated.
const std::string kLookAtTheMenu = std::string(kToTheFrame) + "key Alt+D\nkey Escape\nkey Escape\n";

using sixteen::testing::expectCleanEnd;

// The program with creation of dialogs refused while refuseDialogs is set.
class RefusingApp : public skeletontest::ScenarioApp<CTestApp> {
public:
    static inline bool refuseDialogs = false;
    BOOL Start() override {
        s_hook = ::SetWindowsHookEx(WH_CBT, RefuseDialog, 0, 0);
        return ScenarioApp::Start();
    }
    int ExitInstance() override {
        ::UnhookWindowsHookEx(s_hook);
        return ScenarioApp::ExitInstance();
    }

private:
    static inline HHOOK s_hook = 0;
    static LRESULT RefuseDialog(INT code, WPARAM wParam, LPARAM lParam) {
        char name[16] = {};
        if (refuseDialogs && code == HCBT_CREATEWND && ::GetClassName((HWND)wParam, name, (INT)sizeof(name)) &&
            std::strcmp(name, WC_DIALOG) == 0)
            return 1;
        return ::CallNextHookEx(s_hook, code, wParam, lParam);
    }
};

} // namespace

TEST(SampleDialog, ModalNamesItsModeHoldsTheFrameAndClosesEachWay) {
    for (const char* close : {"key Enter\n", "key Escape\n", "click \"Cancel\"\n", "close \"Sample Dialog\"\n"}) {
        SCOPED_TRACE(close);
        const ProgramRun run = sixteen::testing::runScript("dialogmode", std::string("key Alt+D\nkey M\n") + dumpAt(1) +
                                                                             close + dumpAt(2) + "key Alt+F4\n");
        expectCleanEnd(run);
        const auto dumps = dumpsOf(run, 2);
        const auto open = sampleDialogs(dumps[0]);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0]->text, "Sample Dialog");
        const DumpedWindow* mode = child(dumps[0], *open[0], IDC_MODE);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->text, "Modal");
        ASSERT_NE(frameOf(dumps[0]), nullptr);
        EXPECT_FALSE(frameOf(dumps[0])->enabled) << "the frame waits for the modal dialog";
        EXPECT_TRUE(sampleDialogs(dumps[1]).empty());
        ASSERT_NE(frameOf(dumps[1]), nullptr);
        EXPECT_TRUE(frameOf(dumps[1])->enabled);
    }
}

TEST(SampleDialog, ModelessDialogsOpenBesideTheFrameAndEachClosesByItsOwnButton) {
    const ProgramRun run = sixteen::testing::runScript(
        "dialogmode", std::string("key Alt+D\nkey L\n") + kToTheFrame + "key Alt+D\nkey L\n" + dumpAt(1) +
                          "click \"OK\"\n" + dumpAt(2) + "click \"Cancel\"\n" + dumpAt(3) + "key Alt+F4\n");
    expectCleanEnd(run);
    const auto dumps = dumpsOf(run, 3);
    const auto open = sampleDialogs(dumps[0]);
    ASSERT_EQ(open.size(), 2u) << "the frame took the second command with the first dialog open";
    for (const DumpedWindow* dialog : open) {
        const DumpedWindow* mode = child(dumps[0], *dialog, IDC_MODE);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->text, "Modeless");
    }
    ASSERT_NE(frameOf(dumps[0]), nullptr);
    EXPECT_TRUE(frameOf(dumps[0])->enabled);
    EXPECT_EQ(sampleDialogs(dumps[1]).size(), 1u);
    EXPECT_TRUE(sampleDialogs(dumps[2]).empty());
}

TEST(SampleDialog, TheTimedDialogCountsDownFromFiveAndIsClosedByTheFrame) {
    std::string script = std::string("key Alt+D\nkey T\n") + kLookAtTheMenu + dumpAt(1);
    for (int n = 2; n <= 6; ++n)
        script += "wait 1000\n" + dumpAt(n);
    script += kLookAtTheMenu + dumpAt(7) + "key Alt+F4\n";
    const ProgramRun run = sixteen::testing::runScript("dialogmode", script);
    expectCleanEnd(run);
    const auto dumps = dumpsOf(run, 7);

    const auto open = sampleDialogs(dumps[0]);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->text, "5 seconds to go");
    const DumpedWindow* mode = child(dumps[0], *open[0], IDC_MODE);
    const DumpedWindow* ok = child(dumps[0], *open[0], IDOK);
    const DumpedWindow* cancel = child(dumps[0], *open[0], IDCANCEL);
    ASSERT_TRUE(mode && ok && cancel);
    EXPECT_EQ(mode->text, "Modeless and Timed");
    EXPECT_FALSE(ok->enabled);
    EXPECT_FALSE(cancel->enabled);
    EXPECT_EQ(timedItem(dumps[0]), "item 32773 \"&Timed modeless...\" grayed");

    const char* captions[] = {"4 seconds to go", "3 seconds to go", "2 seconds to go", "1 seconds to go"};
    for (int i = 0; i < 4; ++i) {
        const auto still = sampleDialogs(dumps[size_t(i) + 1]);
        ASSERT_EQ(still.size(), 1u) << i;
        EXPECT_EQ(still[0]->text, captions[i]);
    }
    EXPECT_TRUE(sampleDialogs(dumps[5]).empty()) << "gone five seconds after it opened";
    EXPECT_TRUE(timedItemEnabled(dumps[6])) << timedItem(dumps[6]);
}

TEST(SampleDialog, ATimedDialogClosedEarlyEndsItsCountdownAndAnotherCanStart) {
    for (const char* close : {"key Escape\n", "close \"4 seconds to go\"\n"}) {
        SCOPED_TRACE(close);
        const std::string script = std::string("key Alt+D\nkey T\nwait 1000\n") + close + dumpAt(1) + "wait 6000\n" +
                                   kLookAtTheMenu + dumpAt(2) + "key Alt+D\nkey T\nwait 1000\n" + dumpAt(3) +
                                   "wait 4000\n" + dumpAt(4) + "key Alt+F4\n";
        const ProgramRun run = sixteen::testing::runScript("dialogmode", script);
        expectCleanEnd(run);
        const auto dumps = dumpsOf(run, 4);
        EXPECT_TRUE(sampleDialogs(dumps[0]).empty());
        EXPECT_TRUE(sampleDialogs(dumps[1]).empty());
        EXPECT_TRUE(timedItemEnabled(dumps[1])) << timedItem(dumps[1]);
        const auto again = sampleDialogs(dumps[2]);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0]->text, "4 seconds to go") << "a countdown of its own from five";
        EXPECT_TRUE(sampleDialogs(dumps[3]).empty());
    }
}

TEST(SampleDialog, ClosingTheFrameTakesTheModelessDialogsWithIt) {
    const ProgramRun run = sixteen::testing::runScript("dialogmode", std::string("key Alt+D\nkey L\n") + kToTheFrame +
                                                                         "key Alt+D\nkey T\n" + dumpAt(1) + "close \"" +
                                                                         kFrameTitle + "\"\n");
    expectCleanEnd(run);
    EXPECT_EQ(sampleDialogs(dumpsOf(run, 1)[0]).size(), 2u);
}

TEST(SampleDialog, ADialogThatCannotBeMadeShowsNothingAndLeavesNoCountdown) {
    RefusingApp app;
    RefusingApp::refuseDialogs = true;
    const ProgramRun run = sixteen::testing::runScript(
        "dialogmode", std::string("key Alt+D\nkey T\n") + kToTheFrame + "key Alt+D\nkey L\n" + dumpAt(1) +
                          "wait 6000\n" + kLookAtTheMenu + dumpAt(2) + "key Alt+F4\n");
    RefusingApp::refuseDialogs = false;
    expectCleanEnd(run);
    const auto dumps = dumpsOf(run, 2);
    EXPECT_TRUE(sampleDialogs(dumps[0]).empty());
    ASSERT_NE(frameOf(dumps[0]), nullptr);
    EXPECT_TRUE(frameOf(dumps[0])->enabled);
    EXPECT_TRUE(timedItemEnabled(dumps[1])) << timedItem(dumps[1]);
}
