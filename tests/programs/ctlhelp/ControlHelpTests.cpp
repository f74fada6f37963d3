// ctlhelp's status bar explaining the about box's controls, driven as a user
// would: the mouse over each control and over the box itself, the box
// closed each way, and how often the bar is painted while the mouse moves.
// Every run checks for leaked handles.
#include "programs/ctlhelp/ControlHelp.h"
#include "programs/ctlhelp/TestApp.h"
#include "tests/host/PngFile.h"
#include "tests/skeleton/docview/ScenarioApp.h"
#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sixteen::testing::DumpedWindow;
using sixteen::testing::ProgramRun;
using sixteen::testing::ScriptOptions;
using sixteen::testing::WindowDump;

using App = skeletontest::ScenarioApp<CTestApp>;

// Alt+H opens the menu and A picks the about box in it. Scripts that start with this close the box
// again themselves before Alt+F4 ends the program.
const std::string kOpenAbout = "key Alt+H\nkey A\n";

// The application object is not passed in: a test that needs its own constructs one derived from
// App beforehand and keeps it alive during the call, so that it can read the results afterwards.
ProgramRun run(const std::string& script, const ScriptOptions& options = {}) {
    return sixteen::testing::runScript("ctlhelp", script, options);
}

using sixteen::testing::expectCleanEnd;

// The number must be one that dumpAt put into the same run's script, since both build the same
// file name from it.
WindowDump readDump(const ProgramRun& run, int n) {
    return sixteen::testing::dumpWritten(run, "dump" + std::to_string(n) + ".txt");
}

std::string dumpAt(int n) { return "dump dump" + std::to_string(n) + ".txt\n"; }

// Takes the coordinates a dump gives for its windows unchanged, so a point computed from a dumped
// rectangle can be used directly.
std::string moveTo(int x, int y) { return "move " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

std::string moveToCentre(const DumpedWindow& w) { return moveTo((w.left + w.right) / 2, (w.top + w.bottom) / 2); }

// The status bar's window text, which is its message pane's text.
std::string messagePane(const WindowDump& dump) {
    for (const DumpedWindow& w : dump.windows())
        if (w.depth == 1 && w.id == AFX_IDW_STATUS_BAR)
            return w.text;
    // The failure is recorded here because the empty text returned next could otherwise pass for
    // an emptied pane.
    ADD_FAILURE() << "no status bar";
    return {};
}

// The about box and its controls, as a first run shows them.
struct AboutBox {
    // Copies rather than pointers into the dump, which is local to aboutBox and gone once that
    // returns.
    DumpedWindow box;
    std::vector<DumpedWindow> controls;

    // Class and id must both match; the text is compared only when given, to tell apart controls
    // that share an id, such as static texts with 0xFFFF. The reference points into this object,
    // which must outlive it.
    const DumpedWindow& control(const std::string& className, int id, const std::string& text = {}) const {
        for (const DumpedWindow& c : controls)
            if (c.className == className && c.id == id && (text.empty() || c.text == text))
                return c;
        // The test goes on after this failure, so the box itself stands in to keep the returned
        // reference valid.
        ADD_FAILURE() << "no " << className << " " << id << " " << text;
        return box;
    }
};

// Uses a run of its own, because the later scripts need the controls' positions before they are
// written. This relies on the box opening at the same place in every run.
AboutBox aboutBox() {
    const ProgramRun opened = run(kOpenAbout + dumpAt(1) + "key Escape\nkey Alt+F4\n");
    expectCleanEnd(opened);
    const WindowDump dump = readDump(opened, 1);
    AboutBox about;
    if (const DumpedWindow* box = dump.findText("Quillmark")) {
        about.box = *box;
        for (const DumpedWindow* child : dump.childrenOf(*box))
            about.controls.push_back(*child);
    }
    EXPECT_FALSE(about.controls.empty()) << opened.out;
    return about;
}

TEST(CtlHelp, TheMessagePaneFollowsTheMouseOverTheAboutBox) {
    const AboutBox about = aboutBox();
    const DumpedWindow& box = about.box;
    struct Place {
        const char* name;
        std::string move;
        std::string text;
    };
    // Places that show "Ready" stand between the buttons, so the pane has to change at nearly
    // every step and a text left over from the previous place is noticed.
    const Place places[] = {
        {"OK", moveToCentre(about.control("button", IDOK)), "This button is OK"},
        {"the box's face", moveTo(box.left + 10, box.bottom - 10), "Ready"},
        {"Not", moveToCentre(about.control("button", 1000)), "This is NOT ok, so don't push it!"},
        {"the caption", moveTo((box.left + box.right) / 2, box.top + 8), "Ready"},
        {"Maybe", moveToCentre(about.control("button", 1001)), "It might be alright if you push this button"},
        // Static texts let the mouse through to the box.
        {"a static text", moveToCentre(about.control("static", 0xFFFF, "Brindlecote")), "Ready"},
        {"the name field", moveToCentre(about.control("edit", 1002)), "Type your name in this box"},
    };
    std::string script = kOpenAbout;
    int n = 0;
    for (const Place& place : places)
        script += place.move + dumpAt(++n);
    const ProgramRun moved = run(script + "key Escape\nkey Alt+F4\n");
    expectCleanEnd(moved);
    // Counting starts again so that each place meets its own dump: OK is dump1, the box's face
    // dump2, and so on to the name field in dump7.
    n = 0;
    for (const Place& place : places)
        EXPECT_EQ(messagePane(readDump(moved, ++n)), place.text) << place.name;
}

TEST(CtlHelp, ReadyComesBackAtOnceHoweverTheBoxCloses) {
    const AboutBox about = aboutBox();
    const std::string overNot = moveToCentre(about.control("button", 1000));
    // The two keys and the close command move no mouse, so "Ready" has to come from the closing
    // itself and not from a later mouse move.
    const char* closings[] = {"key Enter\n", "key Escape\n", "close \"Quillmark\"\n", "click \"OK\"\n"};
    for (const char* closing : closings) {
        SCOPED_TRACE(closing);
        const ProgramRun closed = run(kOpenAbout + overNot + dumpAt(1) + closing + dumpAt(2) + "key Alt+F4\n");
        expectCleanEnd(closed);
        const WindowDump during = readDump(closed, 1), after = readDump(closed, 2);
        // Shows that the box really was open; without this, its absence from the second dump would
        // prove nothing.
        ASSERT_NE(during.findText("Quillmark"), nullptr);
        EXPECT_EQ(messagePane(during), "This is NOT ok, so don't push it!");
        EXPECT_EQ(after.findText("Quillmark"), nullptr);
        EXPECT_EQ(messagePane(after), "Ready");
    }
}

// The program with the status bar's paints recorded: the message pane's
// text each time the bar was painted.
struct PaintRecordingApp : App {
    // Static because RecordPaint is a plain window procedure without an object, and because the
    // test reads the list after the application object is gone.
    static inline std::vector<std::string> paintedTexts;
    static inline WNDPROC s_barProc = nullptr;

    static LRESULT RecordPaint(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
        // The text is read before the bar's own procedure runs, so the entry is what this paint is
        // about to show. The message must still be passed on: an unanswered WM_PAINT leaves the
        // area invalid and keeps coming back.
        if (message == WM_PAINT) {
            char text[256] = {};
            ::GetWindowText(hWnd, text, (INT)sizeof(text));
            paintedTexts.push_back(text);
        }
        return ::CallWindowProc(s_barProc, hWnd, message, wParam, lParam);
    }

    BOOL Start() override {
        paintedTexts.clear();
        // The bar exists only after the base class has started, so it is subclassed afterwards and
        // paints made during the start are not recorded.
        const BOOL bStarted = App::Start();
        CWnd* pBar = m_pMainWnd ? m_pMainWnd->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE) : nullptr;
        if (pBar)
            s_barProc = ::SetWindowProc(pBar->m_hWnd, RecordPaint);
        return bStarted;
    }
};

TEST(CtlHelp, TheBarIsPaintedOnlyWhenTheTextChangesNotOnEveryMove) {
    const AboutBox about = aboutBox();
    const DumpedWindow& ok = about.control("button", IDOK);
    const DumpedWindow& maybe = about.control("button", 1001);
    auto paintsOf = [&](int wiggles) {
        PaintRecordingApp app;
        std::string script = kOpenAbout + moveToCentre(ok);
        // Back and forth inside the OK button, then the same inside Maybe.
        for (int i = 0; i < wiggles; ++i)
            script += moveTo(ok.left + 2 + i % 3, ok.top + 2 + i % 2);
        script += moveToCentre(maybe);
        // The offsets run through (2,2), (3,3), (4,2), (2,3), (3,2), (4,3) and then repeat.
        // Neighbouring points always differ, so each line is a real move, yet all stay near the
        // button's top left corner.
        for (int i = 0; i < wiggles; ++i)
            script += moveTo(maybe.left + 2 + i % 3, maybe.top + 2 + i % 2);
        const ProgramRun moved = run(script + "key Escape\nkey Alt+F4\n");
        expectCleanEnd(moved);
        // Returned as a copy, since the next run's Start clears the static list.
        return PaintRecordingApp::paintedTexts;
    };
    // The run without wiggles is the baseline. Whole lists are compared, so the order and the
    // texts of the paints must agree as well as their number.
    const std::vector<std::string> still = paintsOf(0);
    const std::vector<std::string> wiggled = paintsOf(20);
    EXPECT_EQ(wiggled, still) << "forty moves over two buttons add no paint";
    // Guards against two empty recordings comparing equal: the baseline must hold both buttons'
    // texts.
    auto painted = [&](const std::string& text) { return std::find(still.begin(), still.end(), text) != still.end(); };
    EXPECT_TRUE(painted("This button is OK"));
    EXPECT_TRUE(painted("It might be alright if you push this button"));
}

// The program started, then the help of one id asked for at once.
struct ShowingApp : App {
    UINT nID = 0;
    std::string shown;
    BOOL Start() override {
        const BOOL bStarted = App::Start();
        // A marker that no case expects, so that an empty pane or "Ready" can only come from the
        // ShowControlHelp call that follows.
        if (m_pMainWnd)
            m_pMainWnd->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE)->SetWindowText("before");
        ShowControlHelp(nID);
        if (m_pMainWnd) {
            char text[256] = {};
            ::GetWindowText(m_pMainWnd->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE)->m_hWnd, text, (INT)sizeof(text));
            // Kept in the object because the window no longer exists when the test looks at the
            // result.
            shown = text;
        }
        return bStarted;
    }
};

TEST(CtlHelp, AnIdWithoutAStringEmptiesThePaneAndZeroIsTheIdleText) {
    const struct {
        UINT nID;
        const char* shown;
    } cases[] = {{0, "Ready"}, {1002, "Type your name in this box"}, {0xFFFF, ""}, {4321, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nID);
        ShowingApp app;
        app.nID = c.nID;
        expectCleanEnd(run("key Alt+F4\n"));
        EXPECT_EQ(app.shown, c.shown);
    }
}

TEST(CtlHelp, WithoutAMainWindowNothingIsShown) {
    struct WithoutFrame : App {
        // Leaves out App::Start, so no main window is made before the help is asked for; TRUE
        // still reports a successful start.
        BOOL Start() override {
            ShowControlHelp(IDOK);
            return TRUE;
        }
    } app;
    // No main window: the program's loop ends at once.
    expectCleanEnd(run(""));
}

TEST(CtlHelp, TheViewTellsTheUserWhatToDoAtItsTopLeft) {
    // The dump and the picture come from one run, so the view's rectangle fits the picture's
    // pixels.
    const ProgramRun started = run(dumpAt(1) + "shot view.png\nkey Alt+F4\n");
    expectCleanEnd(started);
    const WindowDump dump = readDump(started, 1);
    const DumpedWindow* view = nullptr;
    for (const DumpedWindow& w : dump.windows())
        if (w.depth == 1 && w.id == AFX_IDW_PANE_FIRST)
            view = &w;
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(started.shots.size(), 1u);
    host::testing::RgbPicture shot;
    ASSERT_TRUE(host::testing::readPng(started.shots[0], shot));
    // The view's client area starts inside its border; the line's dark
    // pixels lie within its first rows, and nothing below them.
    auto darkIn = [&](int left, int top, int right, int bottom) {
        int dark = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                // Three bytes a pixel, row by row: in a picture 800 wide, x = 5 and y = 2 give
                // (1600 + 5) * 3 = 4815.
                const uint8_t* rgb = &shot.rgb[(size_t(y) * size_t(shot.width) + size_t(x)) * 3];
                // Adds 1 only when all three channels are below 64, so a strong pure colour does
                // not count as dark.
                dark += rgb[0] < 64 && rgb[1] < 64 && rgb[2] < 64;
            }
        return dark;
    };
    EXPECT_GT(darkIn(view->left + 2, view->top + 2, view->left + 200, view->top + 18), 100);
    EXPECT_EQ(darkIn(view->left + 2, view->top + 24, view->right - 2, view->bottom - 2), 0);
}

// The program with the cursor recorded as each mouse move arrives, after
// its WM_SETCURSOR was answered; the first two are the I-beam's and the
// arrow's handles.
struct CursorRecordingApp : App {
    static inline std::vector<HCURSOR> cursors;
    static inline HHOOK s_hook = 0;

    static LRESULT RecordCursor(INT code, WPARAM wParam, LPARAM lParam) {
        // A negative code must only be passed on, by the rule for hooks.
        if (code >= 0 && user::pointerFromParam<MSG>(lParam)->message == WM_MOUSEMOVE)
            cursors.push_back(::GetCursor());
        return ::CallNextHookEx(s_hook, code, wParam, lParam);
    }
    BOOL Start() override {
        // The assignment also drops what an earlier run recorded. It comes before the hook is set,
        // so the two reference handles are sure to be first.
        cursors = {::LoadCursor(0, IDC_IBEAM), ::LoadCursor(0, IDC_ARROW)};
        s_hook = ::SetWindowsHookEx(WH_GETMESSAGE, RecordCursor, 0, 0);
        return App::Start();
    }
    int ExitInstance() override {
        ::UnhookWindowsHookEx(s_hook);
        return App::ExitInstance();
    }
};

TEST(CtlHelp, TheCursorKeepsItsUsualShapeOverTheControls) {
    const AboutBox about = aboutBox();
    CursorRecordingApp app;
    expectCleanEnd(run(kOpenAbout + moveToCentre(about.control("edit", 1002)) +
                       moveToCentre(about.control("button", IDOK)) + "key Escape\nkey Alt+F4\n"));
    const auto& cursors = CursorRecordingApp::cursors;
    // Two reference handles and one entry for each of the two moves; the indexes below rely on
    // this count.
    ASSERT_EQ(cursors.size(), 4u);
    EXPECT_EQ(cursors[2], cursors[0]) << "the I-beam over the name field";
    EXPECT_EQ(cursors[3], cursors[1]) << "the arrow over OK";
}

} // namespace
