// statusfont's status bar in a font of its own, driven as a user would: the
// font it starts with and the framed message pane, the font dialog opening
// on the current font, larger and smaller fonts relaying the frame out,
// Cancel, and fonts that cannot be made. Every run checks for leaked handles.
#include "platform/os/gdi/internal.h"
#include "programs/statusfont/MainFrame.h"
#include "programs/statusfont/resource.h"
#include "tests/host/PngFile.h"
#include "tests/skeleton/docview/ScenarioSteps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace skeletontest;

const std::string kChangeFont = "key Alt+V\nkey C\n";
const std::string kCloseMenu = "key Escape\nkey Escape\n";

// The font dialog's answer: a face and a size typed into their fields, then OK.
std::string choose(const std::string& face, int points) {
    return kChangeFont + "type \"" + face + "\"\nkey Alt+S\ntype \"" + std::to_string(points) + "\"\nkey Enter\n";
}

// The frame with the members the screen does not show.
class InspectedFrame : public CMainFrame {
public:
    using CMainFrame::m_font;
    using CMainFrame::m_logfont;
    using CMainFrame::m_wndStatusBar;
};

// What the frame and its bar held, as they were at idle time.
struct Seen {
    LOGFONT logfont{};
    HFONT frameFont = 0; // m_font's
    HFONT barFont = 0;   // the font the bar draws with
    int cellHeight = 0;  // of the bar's font, in pixels
    std::vector<UINT> paneStyles;
    CRect messagePane; // on the screen

    bool operator==(const Seen& other) const {
        return std::memcmp(&logfont, &other.logfont, sizeof logfont) == 0 && frameFont == other.frameFont &&
               barFont == other.barFont && cellHeight == other.cellHeight && paneStyles == other.paneStyles &&
               messagePane == other.messagePane;
    }
};

// The program with what its frame held recorded each time it changed, and,
// when asked, the fonts the frame makes refused: its first one, or the one
// it makes for the font dialog's choice.
struct FontApp : App {
    std::vector<Seen> seen;
    static inline bool refuseFirstFont = false;
    static inline bool refuseChosenFont = false;

    BOOL Start() override {
        s_hook = ::SetWindowsHookEx(WH_CBT, RefuseFonts, 0, 0);
        return App::Start();
    }

    int ExitInstance() override {
        ::UnhookWindowsHookEx(s_hook);
        refuseFirstFont = refuseChosenFont = false;
        return App::ExitInstance();
    }

    BOOL OnIdle(LONG lCount) override {
        const BOOL bMore = App::OnIdle(lCount);
        if (lCount == 0 && m_pMainWnd) {
            const Seen now = SeenIn(*static_cast<InspectedFrame*>(m_pMainWnd));
            if (seen.empty() || !(seen.back() == now))
                seen.push_back(now);
        }
        return bMore;
    }

protected:
    CMDIFrameWnd* NewMainFrame() override { return new InspectedFrame; }

private:
    static inline HHOOK s_hook = 0;

    static Seen SeenIn(InspectedFrame& frame) {
        Seen now;
        now.logfont = frame.m_logfont;
        now.frameFont = (HFONT)frame.m_font.m_hObject;
        CStatusBar& bar = frame.m_wndStatusBar;
        now.barFont = (HFONT)bar.SendMessage(WM_GETFONT);
        const HDC hDC = ::GetDC(0);
        const HGDIOBJ hOld = now.barFont ? ::SelectObject(hDC, now.barFont) : 0;
        TEXTMETRIC tm{};
        ::GetTextMetrics(hDC, &tm);
        now.cellHeight = tm.tmHeight;
        if (hOld)
            ::SelectObject(hDC, hOld);
        ::ReleaseDC(0, hDC);
        for (int i = 0; i < bar.m_nCount; ++i) {
            UINT nID, nStyle;
            int cxWidth;
            bar.GetPaneInfo(i, nID, nStyle, cxWidth);
            now.paneStyles.push_back(nStyle);
        }
        bar.GetItemRect(0, &now.messagePane);
        bar.ClientToScreen(&now.messagePane);
        return now;
    }

    static std::string textOf(HWND hWnd) {
        char text[64] = {};
        ::GetWindowText(hWnd, text, (INT)sizeof(text));
        return text;
    }

    // The frame's first font comes right after its status bar's window; the
    // chosen one right after the font dialog has gone.
    static LRESULT RefuseFonts(INT code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND && refuseFirstFont) {
            const CREATESTRUCT* lpcs = user::pointerFromParam<CBT_CREATEWND>(lParam)->lpcs;
            if ((lpcs->style & WS_CHILD) && (UINT)lpcs->hMenu == AFX_IDW_STATUS_BAR) {
                gdi::failNextFonts(1);
                refuseFirstFont = false;
            }
        } else if (code == HCBT_DESTROYWND && refuseChosenFont && textOf((HWND)wParam) == "Font") {
            gdi::failNextFonts(1);
            refuseChosenFont = false;
        }
        return ::CallNextHookEx(s_hook, code, wParam, lParam);
    }
};

// The frame's parts in a dump: the status bar and the MDI client.
struct Parts {
    DumpedWindow bar, client;
    int barHeight() const { return bar.bottom - bar.top; }
    int clientHeight() const { return client.bottom - client.top; }
};

Parts partsOf(const WindowDump& dump) {
    Parts parts;
    const DumpedWindow* frame = mainFrame(dump);
    EXPECT_NE(frame, nullptr);
    if (!frame)
        return parts;
    if (const DumpedWindow* bar = childWithId(dump, *frame, kStatusBar))
        parts.bar = *bar;
    if (const DumpedWindow* client = childWithId(dump, *frame, kPaneFirst))
        parts.client = *client;
    EXPECT_NE(parts.barHeight(), 0) << "no status bar";
    return parts;
}

// The text of a field of the font dialog: the edit of its combo box.
std::string fontDialogField(const WindowDump& dump, int id) {
    const DumpedWindow* box = dump.findText("Font");
    if (!box) {
        ADD_FAILURE() << "no font dialog";
        return {};
    }
    for (const DumpedWindow* combo : dump.childrenOf(*box))
        if (combo->id == id)
            for (const DumpedWindow* edit : dump.childrenOf(*combo))
                if (edit->className == "edit")
                    for (const std::string& line : edit->details)
                        if (line.rfind("text=\"", 0) == 0)
                            return line.substr(6, line.find('"', 6) - 6);
    ADD_FAILURE() << "no field " << id;
    return {};
}

LOGFONT startFont() {
    LOGFONT lf{};
    lf.lfHeight = 6;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    return lf;
}

bool sameFont(const LOGFONT& a, const LOGFONT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(StatusFont, TheBarStartsInASmallSansSerifWithAFramedMessagePane) {
    FontApp app;
    const ProgramRun started = run("shot start.png\nkey Alt+F4\n");
    expectCleanEnd(started);
    ASSERT_EQ(app.seen.size(), 1u);
    const Seen& at = app.seen[0];
    EXPECT_TRUE(sameFont(at.logfont, startFont()));
    EXPECT_NE(at.frameFont, HFONT(0));
    EXPECT_EQ(at.barFont, at.frameFont);
    // The message pane keeps its stretch and loses SBPS_NOBORDERS; the
    // indicators keep their borders.
    ASSERT_EQ(at.paneStyles.size(), 4u);
    EXPECT_EQ(at.paneStyles[0], UINT(SBPS_STRETCH));
    for (size_t i = 1; i < at.paneStyles.size(); ++i)
        EXPECT_EQ(at.paneStyles[i] & SBPS_NOBORDERS, 0u) << "pane " << i;
    // The frame is drawn: shadow along the top, highlight along the bottom.
    host::testing::RgbPicture shot;
    ASSERT_TRUE(host::testing::readPng(started.shots.at(0), shot));
    auto rgb = [&](int x, int y) {
        const uint8_t* p = &shot.rgb[(size_t(y) * size_t(shot.width) + size_t(x)) * 3];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    };
    const CRect& pane = at.messagePane;
    const int middle = (pane.left + pane.right) / 2;
    EXPECT_EQ(rgb(middle, pane.top), 0x808080u);
    EXPECT_EQ(rgb(middle, pane.bottom - 1), 0xFFFFFFu);
    EXPECT_EQ(rgb(pane.left, (pane.top + pane.bottom) / 2), 0x808080u);
}

TEST(StatusFont, TheDialogOpensOnTheCurrentFont) {
    FontApp app;
    const ProgramRun ran = run(kChangeFont + dumpAt(1) + "key Escape\n" + choose("Courier", 10) + kChangeFont +
                               dumpAt(2) + "key Escape\nkey Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, 2);
    // The 6-pixel cell is nearer 8 points than any other size of the face.
    EXPECT_EQ(fontDialogField(dumps[0], cmb1), "MS Sans Serif");
    EXPECT_EQ(fontDialogField(dumps[0], cmb3), "8");
    EXPECT_EQ(fontDialogField(dumps[1], cmb1), "Courier");
    EXPECT_EQ(fontDialogField(dumps[1], cmb3), "10");
}

TEST(StatusFont, ALargerFontMakesTheBarTallerAndTheClientShorterAndASmallerOneTheReverse) {
    FontApp app;
    const struct {
        const char* face;
        int points;
        int grows; // +1 taller, -1 shorter
    } steps[] = {{"MS Sans Serif", 24, +1}, {"Courier", 8, -1}, {"Times New Roman", 36, +1}};
    std::string script = dumpAt(1);
    int n = 1;
    for (const auto& step : steps)
        script += choose(step.face, step.points) + dumpAt(++n);
    const ProgramRun ran = run(script + "key Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, n);
    ASSERT_EQ(app.seen.size(), std::size(steps) + 1);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].face);
        const Seen &before = app.seen[i], &after = app.seen[i + 1];
        EXPECT_STREQ(after.logfont.lfFaceName, steps[i].face);
        EXPECT_EQ(after.barFont, after.frameFont);
        EXPECT_NE(after.barFont, before.barFont);
        const int cellChange = after.cellHeight - before.cellHeight;
        EXPECT_EQ(cellChange > 0 ? 1 : -1, steps[i].grows) << cellChange;
        // At once, without the frame being resized: the bar follows the
        // font, and the client gives up or takes what the bar takes or gives.
        const Parts was = partsOf(dumps[i]), is = partsOf(dumps[i + 1]);
        EXPECT_EQ(is.barHeight() - was.barHeight(), cellChange);
        EXPECT_EQ(is.clientHeight() - was.clientHeight(), -cellChange);
        EXPECT_EQ(is.bar.bottom, was.bar.bottom);
        EXPECT_EQ(is.client.bottom, is.bar.top);
        EXPECT_EQ(is.client.top, was.client.top);
    }
}

TEST(StatusFont, CancelChangesNeitherTheFontNorItsDescription) {
    FontApp app;
    const std::string typedAndCancelled = kChangeFont + "type \"Courier\"\nkey Alt+S\ntype \"24\"\nkey Escape\n";
    // Once at the start, once after a font was chosen.
    const ProgramRun ran = run(dumpAt(1) + typedAndCancelled + dumpAt(2) + choose("MS Serif", 12) + dumpAt(3) +
                               typedAndCancelled + dumpAt(4) + "key Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, 4);
    ASSERT_EQ(app.seen.size(), 2u) << "only OK changed anything";
    EXPECT_TRUE(sameFont(app.seen[0].logfont, startFont()));
    EXPECT_STREQ(app.seen[1].logfont.lfFaceName, "MS Serif");
    EXPECT_EQ(partsOf(dumps[1]).barHeight(), partsOf(dumps[0]).barHeight());
    EXPECT_EQ(partsOf(dumps[3]).barHeight(), partsOf(dumps[2]).barHeight());
}

TEST(StatusFont, ChangeFontIsEnabledWithAndWithoutADocument) {
    FontApp app;
    const std::string viewMenu = "key Alt+V\n";
    const ProgramRun ran = run(viewMenu + dumpAt(1) + kCloseMenu + "key Ctrl+F4\n" + viewMenu + dumpAt(2) + kCloseMenu +
                               choose("Courier", 10) + "key Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, 2);
    const char* states[] = {"with a document", "without one"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(states[i]);
        const DumpedWindow* frame = mainFrame(dumps[(size_t)i]);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(menuItemLine(*frame, ID_VIEW_CHANGEFONT),
                  "item " + std::to_string(ID_VIEW_CHANGEFONT) + " \"&Change Font...\"");
    }
    EXPECT_EQ(menuBarPopups(*mainFrame(dumps[1])), program().mainMenus);
    ASSERT_EQ(app.seen.size(), 2u);
    EXPECT_STREQ(app.seen[1].logfont.lfFaceName, "Courier");
}

TEST(StatusFont, AChosenFontThatCannotBeMadeLeavesTheBarAsItWas) {
    FontApp app;
    FontApp::refuseChosenFont = true;
    const ProgramRun ran =
        run(dumpAt(1) + choose("Courier", 24) + dumpAt(2) + kChangeFont + dumpAt(3) + "key Escape\nkey Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, 3);
    ASSERT_EQ(app.seen.size(), 2u);
    const Seen &before = app.seen[0], &after = app.seen[1];
    // The choice is kept for the next dialog; the font in use stays alive and in the bar.
    EXPECT_STREQ(after.logfont.lfFaceName, "Courier");
    EXPECT_EQ(after.frameFont, before.frameFont);
    EXPECT_EQ(after.barFont, before.barFont);
    EXPECT_EQ(after.cellHeight, before.cellHeight);
    EXPECT_EQ(partsOf(dumps[1]).barHeight(), partsOf(dumps[0]).barHeight());
    EXPECT_EQ(fontDialogField(dumps[2], cmb1), "Courier");
    EXPECT_EQ(fontDialogField(dumps[2], cmb3), "24");
}

TEST(StatusFont, AFirstFontThatCannotBeMadeLeavesTheBarWithTheDefaultFontUntilOneIsChosen) {
    FontApp app;
    FontApp::refuseFirstFont = true;
    const ProgramRun ran = run(dumpAt(1) + choose("Courier", 10) + dumpAt(2) + "key Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, 2);
    ASSERT_EQ(app.seen.size(), 2u);
    // Nothing is reported: the bar draws in the DC's own font and is as tall as it needs.
    const Seen &first = app.seen[0], &chosen = app.seen[1];
    EXPECT_EQ(first.frameFont, HFONT(0));
    EXPECT_EQ(first.barFont, HFONT(0));
    EXPECT_GT(first.cellHeight, 0);
    EXPECT_EQ(partsOf(dumps[0]).barHeight() - partsOf(dumps[1]).barHeight(), first.cellHeight - chosen.cellHeight);
    EXPECT_NE(chosen.frameFont, HFONT(0));
    EXPECT_EQ(chosen.barFont, chosen.frameFont);
}

} // namespace
