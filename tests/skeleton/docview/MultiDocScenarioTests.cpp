// The document windows of a multiple-document program as a user meets them:
// the first document's window, more windows by File New, File Open and
// Window > New Window, the Window menu's list and its commands, windows
// minimised and maximised, and the frame's own menu once the last window
// has closed. Built into the test binary of each multiple-document program
// beside SkeletonScenarioTests.cpp, and checked against the program's row.
#include "tests/skeleton/docview/ScenarioSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace skeletontest;

// The MDI client of the frame in the dump.
const DumpedWindow* clientOf(const WindowDump& dump, const DumpedWindow& frame) {
    const DumpedWindow* client = childWithId(dump, frame, kPaneFirst);
    return client && client->className == "MDICLIENT" ? client : nullptr;
}

// The document windows of the dump's main frame, topmost first.
std::vector<const DumpedWindow*> documentWindows(const WindowDump& dump) {
    const DumpedWindow* frame = mainFrame(dump);
    const DumpedWindow* client = frame ? clientOf(dump, *frame) : nullptr;
    return client ? dump.childrenOf(*client) : std::vector<const DumpedWindow*>{};
}

std::vector<std::string> titlesOf(const std::vector<const DumpedWindow*>& windows) {
    std::vector<std::string> titles;
    for (const DumpedWindow* w : windows)
        titles.push_back(w->text);
    return titles;
}

// The Window menu's list as it should read: the titles in their order, the
// active one checked.
std::vector<std::string> windowList(const std::vector<std::string>& titles, size_t active) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < titles.size(); ++i)
        lines.push_back("item " + std::to_string(AFX_IDM_FIRST_MDICHILD + i) + " \"&" + std::to_string(i + 1) + " " +
                        titles[i] + "\"" + (i == active ? " checked" : ""));
    return lines;
}

bool menuBarHasDrawnItem(const DumpedWindow& frame) {
    bool inMenuBar = false;
    for (const std::string& line : frame.details) {
        if (line.rfind("[", 0) == 0)
            inMenuBar = line == "[menu bar]";
        else if (inMenuBar && line.find("(drawn)") != std::string::npos)
            return true;
    }
    return false;
}

// A script's point: "X Y".
std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
// A point on the document window's caption, between its boxes.
std::string onCaption(const DumpedWindow& w) { return at((w.left + w.right) / 2, w.top + 10); }
// A point on the document window's system-menu box, at its caption's left.
std::string onSystemBox(const DumpedWindow& w) { return at(w.left + 10, w.top + 10); }
std::string centreOf(const DumpedWindow& w) { return at((w.left + w.right) / 2, (w.top + w.bottom) / 2); }

bool overlap(const DumpedWindow& a, const DumpedWindow& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const DumpedWindow& w, const DumpedWindow& client) {
    return w.left >= client.left && w.top >= client.top && w.right <= client.right && w.bottom <= client.bottom;
}

// The first document's window, as the program starts.
DumpedWindow firstWindow() {
    const auto dumps = dumpsOf(run(dumpAt(1) + "key Alt+F4\n"), 1);
    const auto windows = documentWindows(dumps[0]);
    EXPECT_EQ(windows.size(), 1u);
    return windows.empty() ? DumpedWindow() : *windows[0];
}

TEST(SIXTEEN_PROGRAM_SUITE, TheFirstDocumentOpensInAWindowOfTheClientBeforeTheFrameIsShown) {
    ASSERT_TRUE(program().multipleDocument);
    App app;
    const ProgramRun started = run(dumpAt(1) + "key Alt+F4\n");
    expectCleanEnd(started);
    const auto dumps = dumpsOf(started, 1);
    const DumpedWindow* frame = mainFrame(dumps[0]);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(clientOf(dumps[0], *frame), nullptr) << started.out;
    const auto windows = documentWindows(dumps[0]);
    ASSERT_EQ(titlesOf(windows), std::vector<std::string>{newDocumentTitle(1)}) << started.out;
    EXPECT_TRUE(windows[0]->visible);
    EXPECT_FALSE(windows[0]->maximized || windows[0]->minimized);
    EXPECT_NE(childWithId(dumps[0], *windows[0], kPaneFirst), nullptr) << "the document's view";
    EXPECT_EQ(windowListLines(*frame), windowList({newDocumentTitle(1)}, 0));

    const auto madeInClient = std::find_if(App::madeWindows.begin(), App::madeWindows.end(),
                                           [](const MadeWindow& made) { return made.parentClass == "MDICLIENT"; });
    ASSERT_NE(madeInClient, App::madeWindows.end());
    EXPECT_FALSE(madeInClient->topLevelVisible) << "the frame is shown once, already holding the document";
}

TEST(SIXTEEN_PROGRAM_SUITE, FileNewAndFileOpenEachAddAWindowAndTheWindowMenuListsAndActivatesThem) {
    App app;
    app.fileNames = {"notes.tst", "notes.tst"};
    ScriptOptions options;
    options.windowsFiles = {{"notes.tst", ""}};
    // Two more new documents, by the keys and by the menu, then a file; the
    // first window picked from the list; the file asked for again.
    const ProgramRun opened = run("key Ctrl+N\nkey Alt+F\nkey N\nkey Ctrl+O\n" + dumpAt(1) + "key Alt+W\nkey 1\n" +
                                      dumpAt(2) + "key Ctrl+O\n" + dumpAt(3) + "key Alt+F4\n",
                                  options);
    expectCleanEnd(opened);
    const auto dumps = dumpsOf(opened, 3);
    const std::vector<std::string> titles{newDocumentTitle(1), newDocumentTitle(2), newDocumentTitle(3), "notes.tst"};
    const size_t active[] = {3, 0, 3};
    for (size_t i = 0; i < dumps.size(); ++i) {
        SCOPED_TRACE(i);
        const DumpedWindow* frame = mainFrame(dumps[i]);
        ASSERT_NE(frame, nullptr);
        const auto windows = documentWindows(dumps[i]);
        ASSERT_EQ(windows.size(), titles.size()) << "an open file is activated, not opened twice";
        EXPECT_EQ(windows[0]->text, titles[active[i]]) << "the active window is on top";
        EXPECT_EQ(frame->text, titleWith(titles[active[i]]));
        EXPECT_EQ(windowListLines(*frame), windowList(titles, active[i]));
    }
}

TEST(SIXTEEN_PROGRAM_SUITE, NewWindowShowsTheActiveDocumentInASecondWindowThatFollowsIt) {
    App app;
    app.fileNames = {"both.tst"};
    // A second window, the document saved under a name from it, the second window closed.
    const ProgramRun shown = run("key Alt+W\nkey N\n" + dumpAt(1) + "key Alt+F\nkey A\n" + dumpAt(2) + "key Ctrl+F4\n" +
                                 dumpAt(3) + "key Alt+F4\n");
    expectCleanEnd(shown);
    const auto dumps = dumpsOf(shown, 3);
    const std::string first = newDocumentTitle(1);
    EXPECT_EQ(titlesOf(documentWindows(dumps[0])), (std::vector<std::string>{first + ":2", first + ":1"}));
    EXPECT_EQ(titlesOf(documentWindows(dumps[1])), (std::vector<std::string>{"both.tst:2", "both.tst:1"}));
    EXPECT_EQ(titlesOf(documentWindows(dumps[2])), std::vector<std::string>{"both.tst"});
    const DumpedWindow* frame = mainFrame(dumps[2]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->text, titleWith("both.tst"));
    EXPECT_EQ(windowListLines(*frame), windowList({"both.tst"}, 0));
}

TEST(SIXTEEN_PROGRAM_SUITE, TileAndCascadeArrangeTheWindowsInTheClient) {
    const ProgramRun arranged = run("key Ctrl+N\nkey Ctrl+N\nkey Alt+W\nkey T\n" + dumpAt(1) + "key Alt+W\nkey C\n" +
                                    dumpAt(2) + "key Alt+F4\n");
    expectCleanEnd(arranged);
    const auto dumps = dumpsOf(arranged, 2);
    const DumpedWindow* frame = mainFrame(dumps[0]);
    ASSERT_NE(frame, nullptr);
    const DumpedWindow* client = clientOf(dumps[0], *frame);
    ASSERT_NE(client, nullptr);

    // Tiled: side by side, none over another, filling the client.
    const auto tiled = documentWindows(dumps[0]);
    ASSERT_EQ(tiled.size(), 3u);
    DumpedWindow bounds = *tiled[0];
    for (size_t i = 0; i < tiled.size(); ++i) {
        EXPECT_TRUE(inside(*tiled[i], *client)) << tiled[i]->text;
        for (size_t j = i + 1; j < tiled.size(); ++j)
            EXPECT_FALSE(overlap(*tiled[i], *tiled[j])) << tiled[i]->text << " and " << tiled[j]->text;
        bounds.left = std::min(bounds.left, tiled[i]->left);
        bounds.top = std::min(bounds.top, tiled[i]->top);
        bounds.right = std::max(bounds.right, tiled[i]->right);
        bounds.bottom = std::max(bounds.bottom, tiled[i]->bottom);
    }
    EXPECT_EQ(std::make_tuple(bounds.left, bounds.top, bounds.right, bounds.bottom),
              std::make_tuple(client->left, client->top, client->right, client->bottom));

    // Cascaded: each window a step right of and below the one under it, all
    // of one size, the active one on top.
    const auto cascaded = documentWindows(dumps[1]);
    ASSERT_EQ(cascaded.size(), 3u);
    EXPECT_EQ(cascaded[0]->text, newDocumentTitle(3));
    for (size_t i = 0; i + 1 < cascaded.size(); ++i) {
        const DumpedWindow& above = *cascaded[i];
        const DumpedWindow& below = *cascaded[i + 1];
        EXPECT_TRUE(inside(above, *client)) << above.text;
        EXPECT_GT(above.left, below.left);
        EXPECT_GT(above.top, below.top);
        EXPECT_TRUE(overlap(above, below));
        EXPECT_EQ(above.right - above.left, below.right - below.left);
        EXPECT_EQ(above.bottom - above.top, below.bottom - below.top);
    }
}

TEST(SIXTEEN_PROGRAM_SUITE, AWindowMinimisesToAnIconAtTheClientsFootThatArrangeIconsPutsBack) {
    const DumpedWindow first = firstWindow();
    // Minimised from its system menu, the icon dragged up, Arrange Icons, then
    // the icon double-clicked.
    const std::string minimise = "click " + onSystemBox(first) + "\nkey N\n";
    const ProgramRun minimised = run(minimise + dumpAt(1) + "key Alt+F4\n");
    const auto iconDumps = dumpsOf(minimised, 1);
    const auto iconWindows = documentWindows(iconDumps[0]);
    ASSERT_EQ(iconWindows.size(), 1u);
    const DumpedWindow icon = *iconWindows[0];
    ASSERT_TRUE(icon.minimized) << minimised.out;
    const std::string raised = at((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2 - 120);
    const ProgramRun arranged =
        run(minimise + "drag " + centreOf(icon) + " " + raised + "\n" + dumpAt(1) + "key Alt+W\nkey A\n" + dumpAt(2) +
            "dblclick " + centreOf(icon) + "\n" + dumpAt(3) + "key Alt+F4\n");
    expectCleanEnd(arranged);
    const auto dumps = dumpsOf(arranged, 3);
    const DumpedWindow* frame = mainFrame(dumps[0]);
    ASSERT_NE(frame, nullptr);
    const DumpedWindow* client = clientOf(dumps[0], *frame);
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(inside(icon, *client));
    EXPECT_GT(icon.top, (client->top + client->bottom) / 2) << "in the client's lower part";
    EXPECT_LT(icon.right - icon.left, first.right - first.left);

    const auto moved = documentWindows(dumps[0]);
    const auto put = documentWindows(dumps[1]);
    const auto restored = documentWindows(dumps[2]);
    ASSERT_TRUE(moved.size() == 1 && put.size() == 1 && restored.size() == 1);
    EXPECT_LT(moved[0]->top, icon.top) << "the icon was dragged";
    EXPECT_EQ(std::make_tuple(put[0]->left, put[0]->top), std::make_tuple(icon.left, icon.top));
    EXPECT_FALSE(restored[0]->minimized);
    EXPECT_EQ(std::make_tuple(restored[0]->left, restored[0]->top, restored[0]->right, restored[0]->bottom),
              std::make_tuple(first.left, first.top, first.right, first.bottom));
}

TEST(SIXTEEN_PROGRAM_SUITE, AMaximisedWindowLendsTheMenuBarItsBoxesAndTheFrameItsTitle) {
    const DumpedWindow first = firstWindow();
    // Maximised by a double click on its caption; a new document while it is;
    // restored from its system menu, at the menu bar's left.
    const ProgramRun maximised = run("dblclick " + onCaption(first) + "\n" + dumpAt(1) + "key Ctrl+N\n" + dumpAt(2) +
                                     "key Alt+F\nkey Left\nkey R\n" + dumpAt(3) + "key Alt+F4\n");
    expectCleanEnd(maximised);
    const auto dumps = dumpsOf(maximised, 3);
    std::vector<std::string> withBoxes{"(drawn)"};
    withBoxes.insert(withBoxes.end(), program().startMenus.begin(), program().startMenus.end());
    const std::string titles[] = {newDocumentTitle(1), newDocumentTitle(2)};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const DumpedWindow* frame = mainFrame(dumps[i]);
        ASSERT_NE(frame, nullptr);
        const auto windows = documentWindows(dumps[i]);
        ASSERT_EQ(windows.size(), i + 1);
        EXPECT_EQ(windows[0]->text, titles[i]);
        EXPECT_TRUE(windows[0]->maximized);
        EXPECT_EQ(frame->text, std::string(program().appTitle) + " - [" + titles[i] + "]");
        // The window's system menu before the popups, showing the window's
        // state; its restore box at the end.
        EXPECT_EQ(menuBarPopups(*frame), withBoxes);
        EXPECT_EQ(menuItemLine(*frame, SC_RESTORE), "item 61728 \"&Restore\"");
        EXPECT_EQ(menuItemLine(*frame, SC_MAXIMIZE), "item 61488 \"Ma&ximize\" grayed");
        EXPECT_TRUE(menuBarHasDrawnItem(*frame));
    }
    const DumpedWindow* frame = mainFrame(dumps[2]);
    ASSERT_NE(frame, nullptr);
    const auto windows = documentWindows(dumps[2]);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_FALSE(windows[0]->maximized);
    EXPECT_EQ(frame->text, titleWith(titles[1]));
    EXPECT_EQ(menuBarPopups(*frame), program().startMenus);
    EXPECT_FALSE(menuBarHasDrawnItem(*frame));
}

TEST(SIXTEEN_PROGRAM_SUITE, ClosingTheLastWindowBringsBackTheFramesOwnMenuAndFileNewTheDocumentMenu) {
    const DumpedWindow first = firstWindow();
    struct Case {
        const char* name;
        std::string close;
    };
    const Case cases[] = {
        {"File Close", "key Alt+F\nkey C\n"},
        {"Ctrl+F4", "key Ctrl+F4\n"},
        {"its system menu's Close", "click " + onSystemBox(first) + "\nkey C\n"},
        {"maximised, Ctrl+F4", "dblclick " + onCaption(first) + "\nkey Ctrl+F4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun closed = run(c.close + dumpAt(1) + "key Ctrl+N\n" + dumpAt(2) + "key Alt+F4\n");
        expectCleanEnd(closed);
        const auto dumps = dumpsOf(closed, 2);
        const DumpedWindow* frame = mainFrame(dumps[0]);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(documentWindows(dumps[0]).empty()) << closed.out;
        EXPECT_EQ(frame->text, program().appTitle);
        EXPECT_EQ(menuBarPopups(*frame), program().mainMenus);
        EXPECT_FALSE(menuBarHasDrawnItem(*frame));

        const DumpedWindow* reopened = mainFrame(dumps[1]);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(titlesOf(documentWindows(dumps[1])), std::vector<std::string>{newDocumentTitle(2)});
        EXPECT_EQ(menuBarPopups(*reopened), program().startMenus);
        EXPECT_EQ(windowListLines(*reopened), windowList({newDocumentTitle(2)}, 0));
    }
}

TEST(SIXTEEN_PROGRAM_SUITE, AMainFrameWhoseBarCannotBeMadeIsNeverShownAndTheProgramEnds) {
    App app;
    App::refusedWindowId = kStatusBar;
    const ProgramRun failed = run("key Alt+F4\n");
    expectCleanEnd(failed); // it ended by itself, and nothing leaked
    ASSERT_FALSE(App::madeWindows.empty());
    bool madeToolBar = false;
    for (const MadeWindow& made : App::madeWindows) {
        EXPECT_FALSE(made.topLevelVisible) << made.className;
        EXPECT_NE(made.parentClass, "MDICLIENT") << "no document is opened";
        madeToolBar = madeToolBar || made.id == kToolBar;
    }
    EXPECT_TRUE(madeToolBar);
}

} // namespace
