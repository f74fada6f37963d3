// statusmeter's meter in the message pane, driven as a user would: View >
// Meter Test filling the pane in ten steps of half a second, the command
// greyed while the job runs, the idle text back at its end, and a job whose
// timer cannot be had. Every run checks for leaked handles.
#include "platform/os/user/internal.h"
#include "programs/statusmeter/MeterStatusBar.h"
#include "programs/statusmeter/TestApp.h"
#include "programs/statusmeter/resource.h"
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

using host::testing::RgbPicture;
using sixteen::testing::DumpedWindow;
using sixteen::testing::ProgramRun;
using sixteen::testing::WindowDump;

using App = skeletontest::ScenarioApp<CTestApp>;

// Drives the program with text scripts of key, wait, dump and shot lines, then judges it by the
// window dumps and screenshots left when the run is over. A dump gives the message pane's text and
// the menu item's state, and a shot gives the width of the inverted part in pixels. MeterApp has
// to exist before the run starts, because it notes the panes' screen rectangles during startup and
// the later checks look there in the shots. The last test calls the fill calculation directly and
// runs no script.
const std::string kMeterTest = "key Alt+V\nkey M\n";
// One timer period of the job, so a script that waits this long moves the meter on by exactly one
// step.
const std::string kStep = "wait 500\n";

// The program with its panes' places on the screen as they were once it
// had started, and, when asked, the timer of the next Meter Test refused.
struct MeterApp : App {
    // In pane order: index 0 is the message pane, the others are the indicators. The rectangles
    // are in screen coordinates because the shots are indexed that way.
    std::vector<CRect> panes;
    UINT nMessagePaneStyle = 0;
    bool bRefuseTimer = false;

    BOOL Start() override {
        const BOOL bStarted = App::Start();
        // TRUE asks for permanent windows only. A temporary wrapper would be a plain CWnd and fail
        // the class check below. If no status bar is found, panes stays empty and the size
        // assertions in the tests stop them before they index it.
        CWnd* pBar = m_pMainWnd ? m_pMainWnd->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE) : nullptr;
        if (pBar && pBar->IsKindOf(RUNTIME_CLASS(CStatusBar))) {
            auto* pStatusBar = static_cast<CStatusBar*>(pBar);
            for (int i = 0; i < pStatusBar->m_nCount; ++i) {
                CRect rect;
                pStatusBar->GetItemRect(i, &rect);
                // GetItemRect answers in the bar's client coordinates.
                pStatusBar->ClientToScreen(&rect);
                panes.push_back(rect);
            }
            UINT nID;
            int cxWidth;
            pStatusBar->GetPaneInfo(0, nID, nMessagePaneStyle, cxWidth);
        }
        return bStarted;
    }

    // The refusal is armed only when the Meter Test command is about to be dispatched, so that no
    // timer set earlier can use it up. Clearing the flag limits it to the first command, and a
    // second Meter Test in the same run gets its timer. The message goes on to the base class in
    // either case, so the command itself still runs.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (bRefuseTimer && pMsg->message == WM_COMMAND && pMsg->wParam == ID_VIEW_METERTEST) {
            user::failNextTimers(1);
            bRefuseTimer = false;
        }
        return App::PreTranslateMessage(pMsg);
    }
};

ProgramRun run(const std::string& script) { return sixteen::testing::runScript("statusmeter", script); }

using sixteen::testing::expectCleanEnd;

// Reads the file that dumpAt(n) had written, so both must build the same name. Shots are found
// differently, by their position in run.shots and not by their number.
WindowDump readDump(const ProgramRun& run, int n) {
    return sixteen::testing::dumpWritten(run, "dump" + std::to_string(n) + ".txt");
}

std::string dumpAt(int n) { return "dump dump" + std::to_string(n) + ".txt\n"; }
std::string shotAt(int n) { return "shot shot" + std::to_string(n) + ".png\n"; }

std::string messagePane(const WindowDump& dump) {
    for (const DumpedWindow& w : dump.windows())
        if (w.depth == 1 && w.id == AFX_IDW_STATUS_BAR)
            return w.text;
    ADD_FAILURE() << "no status bar";
    return {};
}

// The menu bar's line of Meter Test.
std::string meterTestItem(const WindowDump& dump) {
    // The space after the number keeps an id from matching a longer one that begins with the same
    // digits.
    const std::string prefix = "item " + std::to_string(ID_VIEW_METERTEST) + " ";
    for (const DumpedWindow& w : dump.windows())
        if (w.depth == 0)
            for (const std::string& line : w.details)
                if (line.rfind(prefix, 0) == 0)
                    return line;
    ADD_FAILURE() << "no Meter Test item";
    return {};
}

// An empty line counts as not greyed, but meterTestItem has by then recorded a failure of its own.
bool greyed(const std::string& item) { return item.find("grayed") != std::string::npos; }

struct Shot {
    RgbPicture picture;
    // The pixel as 0xRRGGBB, from rows of three bytes per pixel without padding. In a picture 640
    // wide, the pixel at 2,1 starts at byte (1 * 640 + 2) * 3 = 1926. The caller must keep x and y
    // inside the picture.
    uint32_t at(int x, int y) const {
        const uint8_t* rgb = &picture.rgb[(size_t(y) * size_t(picture.width) + size_t(x)) * 3];
        return uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
    }
};

Shot readShot(const std::string& path) {
    Shot shot;
    EXPECT_TRUE(host::testing::readPng(path, shot.picture)) << path;
    return shot;
}

// Inverting takes each channel from 0xFF: 0xFF - 0xC0 = 0x3F.
constexpr uint32_t kFace = 0xC0C0C0, kInvertedFace = 0x3F3F3F;

// The inverted pixels of the pane's lowest row, which no text reaches,
// counted from its left; -1 when a pixel past them is not the face.
int invertedWidth(const Shot& shot, const CRect& pane) {
    // The rectangle's bottom and right edges are exclusive, so the last row is bottom - 1.
    const int y = pane.bottom - 1;
    int x = pane.left;
    while (x < pane.right && shot.at(x, y) == kInvertedFace)
        ++x;
    // The rest must be plain face, so a gap or a stray inverted pixel cannot pass for a shorter
    // fill.
    for (int rest = x; rest < pane.right; ++rest)
        if (shot.at(rest, y) != kFace)
            return -1;
    return x - pane.left;
}

// Shot 1 follows the command with no wait, so the job shows 10 % before its first timer message.
// Shot n is thus taken after (n - 1) * 500 ms: shot 10 at 4500 ms with 100 %, and shot 11 at 5000
// ms with the job over.
TEST(StatusMeter, TheMeterFillsTheMessagePaneInTenStepsAndReadyComesBack) {
    MeterApp app;
    std::string script = dumpAt(0) + shotAt(0) + kMeterTest;
    for (int step = 1; step <= 10; ++step)
        script += dumpAt(step) + shotAt(step) + kStep;
    const ProgramRun ran = run(script + dumpAt(11) + shotAt(11) + "key Alt+F4\n");
    expectCleanEnd(ran);
    ASSERT_EQ(app.panes.size(), 4u);
    ASSERT_EQ(ran.shots.size(), 12u);
    // Without SBPS_NOBORDERS the fill would stop one row short of the pane's bottom, and
    // invertedWidth reads just that row.
    EXPECT_EQ(app.nMessagePaneStyle, SBPS_METER | SBPS_STRETCH | SBPS_NOBORDERS);
    const CRect pane = app.panes[0];
    const Shot before = readShot(ran.shots[0]);
    EXPECT_EQ(invertedWidth(before, pane), 0);
    EXPECT_EQ(messagePane(readDump(ran, 0)), "Ready");
    for (int step = 1; step <= 10; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const Shot shot = readShot(ran.shots[(size_t)step]);
        // Multiplied before dividing, and rounded down as the meter does it: a pane 201 pixels
        // wide has 5 * 10 * 201 / 100 = 100 inverted pixels at step 5.
        EXPECT_EQ(invertedWidth(shot, pane), step * 10 * pane.Width() / 100);
        EXPECT_EQ(messagePane(readDump(ran, step)), "Loading file, wait...");
        // The indicators are never inverted.
        for (size_t i = 1; i < app.panes.size(); ++i)
            for (int y = app.panes[i].top; y < app.panes[i].bottom; ++y)
                for (int x = app.panes[i].left; x < app.panes[i].right; ++x)
                    ASSERT_EQ(shot.at(x, y), before.at(x, y)) << "pane " << i << " at " << x << "," << y;
    }
    // At 100 % the whole pane is inverted, its text with it.
    const Shot full = readShot(ran.shots[10]);
    // Pixels of the text invert to another colour than the background, so the check is that no
    // face colour is left, not that one colour fills the pane.
    for (int y = pane.top; y < pane.bottom; ++y)
        for (int x = pane.left; x < pane.right; ++x)
            ASSERT_NE(full.at(x, y), kFace) << x << "," << y;
    // The tenth timer message ends the job.
    const Shot after = readShot(ran.shots[11]);
    EXPECT_EQ(invertedWidth(after, pane), 0);
    EXPECT_EQ(messagePane(readDump(ran, 11)), "Ready");
    for (int y = pane.top; y < pane.bottom; ++y)
        for (int x = pane.left; x < pane.right; ++x)
            ASSERT_EQ(after.at(x, y), before.at(x, y)) << "the pane as it was at the start, at " << x << "," << y;
}

// The waits add up to 500, 4999 and 5000 ms, which places the end of the job to the millisecond:
// still greyed at 4999, enabled at 5000. The menu is opened for each dump because the framework
// updates an item's state when its popup opens. Of the two Escapes, the first closes the popup and
// the second leaves the menu bar.
TEST(StatusMeter, MeterTestIsGreyedWhileTheJobRunsAndEnabledAfterIt) {
    const std::string viewMenu = "key Alt+V\n";
    const std::string closeMenu = "key Escape\nkey Escape\n";
    const ProgramRun ran =
        run(viewMenu + dumpAt(1) + closeMenu + kMeterTest + kStep + viewMenu + dumpAt(2) + closeMenu + "wait 4499\n" +
            viewMenu + dumpAt(3) + closeMenu + "wait 1\n" + viewMenu + dumpAt(4) + closeMenu + "key Alt+F4\n");
    expectCleanEnd(ran);
    const bool expectedGreyed[] = {false, true, true, false};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(greyed(meterTestItem(readDump(ran, n))), expectedGreyed[n - 1]) << "dump " << n;
}

TEST(StatusMeter, AJobWithoutItsTimerStopsAtOnceAndCanBeRunAgain) {
    MeterApp app;
    app.bRefuseTimer = true;
    const ProgramRun ran =
        run(kMeterTest + dumpAt(1) + shotAt(1) + "key Alt+V\n" + dumpAt(2) + "key Escape\nkey Escape\n" + kMeterTest +
            dumpAt(3) + shotAt(3) + "wait 5000\n" + dumpAt(4) + "key Alt+F4\n");
    expectCleanEnd(ran);
    ASSERT_EQ(app.panes.size(), 4u);
    // Only dumps 1 and 3 have a shot beside them, so shots[0] belongs to dump 1 and shots[1] to
    // dump 3.
    ASSERT_EQ(ran.shots.size(), 2u);
    EXPECT_EQ(messagePane(readDump(ran, 1)), "Ready");
    EXPECT_EQ(invertedWidth(readShot(ran.shots[0]), app.panes[0]), 0);
    EXPECT_FALSE(greyed(meterTestItem(readDump(ran, 2))));
    // With its timer the next one runs as usual.
    EXPECT_EQ(messagePane(readDump(ran, 3)), "Loading file, wait...");
    EXPECT_EQ(invertedWidth(readShot(ran.shots[1]), app.panes[0]), app.panes[0].Width() / 10);
    EXPECT_EQ(messagePane(readDump(ran, 4)), "Ready");
}

TEST(StatusMeter, TheFilledPartOfAPane) {
    const struct {
        const char* name;
        CRect pane;
        SHORT nPercent;
        UINT nStyle;
        // The right edge is left + width * percent / 100, rounded towards zero. For -30 % that is
        // 10 - 60 = -50, left of the left edge and so empty. For -32768 % it would be 10 - 65863 =
        // -65853, which is held at -32768; cut to 16 bits it would wrap to -317.
        CRect filled;
    } cases[] = {
        {"nothing at 0 %", {10, 2, 211, 20}, 0, SBPS_NOBORDERS, {10, 2, 10, 20}},
        {"the whole pane at 100 %", {10, 2, 211, 20}, 100, SBPS_NOBORDERS, {10, 2, 211, 20}},
        {"100 of 201 pixels at 50 %", {10, 2, 211, 20}, 50, SBPS_NOBORDERS, {10, 2, 110, 20}},
        {"above 100 % as 100 %", {10, 2, 211, 20}, 250, SBPS_NOBORDERS, {10, 2, 211, 20}},
        {"a pane's lower border left", {10, 2, 211, 20}, 100, SBPS_NORMAL, {10, 2, 211, 19}},
        {"a negative percentage fills nothing", {10, 2, 211, 20}, -30, SBPS_NOBORDERS, {10, 2, -50, 20}},
        // -32768 % of 201 pixels reaches far beyond the platform's coordinates.
        {"the least percentage does not wrap round", {10, 2, 211, 20}, -32768, SBPS_NOBORDERS, {10, 2, -32768, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMeterStatusBar::FilledPart(c.pane, c.nPercent, c.nStyle), c.filled) << c.name;
}

} // namespace
