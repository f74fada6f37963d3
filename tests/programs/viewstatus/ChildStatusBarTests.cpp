// viewstatus's document windows, each with a status bar of its own, driven
// as a user would: "Idleing" once a window opens, "Mouse Down!" while the
// left button is held in its view, menu prompts in the bar of the menu's
// frame, View > Status Bar on the active window's bar, and a window whose
// bar cannot be made. Every run checks for leaked handles.
#include "programs/viewstatus/resource.h"
#include "tests/skeleton/docview/ScenarioSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace skeletontest;

const std::string kNewWindow = "key Alt+W\nkey N\n";
const std::string kTile = "key Alt+W\nkey T\n";
const std::string kToggleStatusBar = "key Alt+V\nkey S\n";
const std::string kCloseMenu = "key Escape\nkey Escape\n";

// The frame's document windows, topmost first.
std::vector<const DumpedWindow*> documentWindows(const WindowDump& dump) {
    const DumpedWindow* frame = mainFrame(dump);
    const DumpedWindow* client = frame ? childWithId(dump, *frame, kPaneFirst) : nullptr;
    return client ? dump.childrenOf(*client) : std::vector<const DumpedWindow*>{};
}

const DumpedWindow* documentWindow(const WindowDump& dump, const std::string& title) {
    for (const DumpedWindow* w : documentWindows(dump))
        if (w->text == title)
            return w;
    ADD_FAILURE() << "no document window " << title;
    return nullptr;
}

// A frame's own status bar, or nullptr.
const DumpedWindow* barOf(const WindowDump& dump, const DumpedWindow* frame) {
    return frame ? childWithId(dump, *frame, kStatusBar) : nullptr;
}

std::string textOf(const DumpedWindow* w) { return w ? w->text : "(none)"; }

// The texts of the main frame's bar and of the document windows' bars, by title.
struct Texts {
    std::string main;
    std::vector<std::pair<std::string, std::string>> windows;
};

Texts textsIn(const WindowDump& dump) {
    Texts texts;
    texts.main = textOf(barOf(dump, mainFrame(dump)));
    for (const DumpedWindow* w : documentWindows(dump))
        texts.windows.emplace_back(w->text, textOf(barOf(dump, w)));
    return texts;
}

std::string barTextOf(const Texts& texts, const std::string& title) {
    for (const auto& [window, text] : texts.windows)
        if (window == title)
            return text;
    return "(no window)";
}

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string centreOf(const DumpedWindow& w) { return point((w.left + w.right) / 2, (w.top + w.bottom) / 2); }

// Two windows on the first document, tiled, as a first run shows them:
// their views and the main frame's bar.
struct TiledWindows {
    DumpedWindow first, second, firstView, secondView, mainBar;
};

TiledWindows tiledWindows() {
    const ProgramRun ran = run(kNewWindow + kTile + dumpAt(1) + "key Alt+F4\n");
    expectCleanEnd(ran);
    const WindowDump dump = dumpsOf(ran, 1)[0];
    TiledWindows tiled;
    const DumpedWindow* first = documentWindow(dump, "Test1:1");
    const DumpedWindow* second = documentWindow(dump, "Test1:2");
    if (first && second) {
        tiled.first = *first;
        tiled.second = *second;
        if (const DumpedWindow* view = childWithId(dump, *first, kPaneFirst))
            tiled.firstView = *view;
        if (const DumpedWindow* view = childWithId(dump, *second, kPaneFirst))
            tiled.secondView = *view;
    }
    if (const DumpedWindow* bar = barOf(dump, mainFrame(dump)))
        tiled.mainBar = *bar;
    EXPECT_NE(tiled.firstView.right, 0) << ran.out;
    EXPECT_NE(tiled.secondView.right, 0) << ran.out;
    return tiled;
}

TEST(ViewStatus, EachDocumentWindowOpensWithIdleingInABarOfItsOwnAtItsFoot) {
    App app;
    const ProgramRun ran = run(dumpAt(1) + kNewWindow + "key Ctrl+N\n" + dumpAt(2) + "key Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, 2);
    const Texts first = textsIn(dumps[0]);
    EXPECT_EQ(first.main, "Ready");
    ASSERT_EQ(first.windows.size(), 1u);
    EXPECT_EQ(first.windows[0].second, "Idleing");
    const std::vector<std::string> titles = {"Test2", "Test1:2", "Test1:1"};
    const Texts later = textsIn(dumps[1]);
    EXPECT_EQ(later.main, "Ready");
    ASSERT_EQ(later.windows.size(), titles.size());
    for (const std::string& title : titles) {
        SCOPED_TRACE(title);
        EXPECT_EQ(barTextOf(later, title), "Idleing");
        const DumpedWindow* window = documentWindow(dumps[1], title);
        ASSERT_NE(window, nullptr);
        const DumpedWindow* bar = barOf(dumps[1], window);
        const DumpedWindow* view = childWithId(dumps[1], *window, kPaneFirst);
        ASSERT_TRUE(bar && view);
        // The bar along the window's foot, the view above it.
        EXPECT_TRUE(bar->visible);
        EXPECT_EQ(bar->left, view->left);
        EXPECT_EQ(bar->right, view->right);
        EXPECT_EQ(view->bottom, bar->top);
        EXPECT_GT(bar->bottom - bar->top, 0);
        EXPECT_LT(bar->bottom, window->bottom);
    }
}

TEST(ViewStatus, TheLeftButtonInAViewShowsMouseDownInItsWindowsBarOnly) {
    const TiledWindows tiled = tiledWindows();
    const struct Step {
        const char* name;
        std::string act;
        const char* first;
        const char* second;
    } steps[] = {
        {"down in the first view", "move " + centreOf(tiled.firstView) + "\ndown\n", "Mouse Down!", "Idleing"},
        {"released there", "up\n", "Idleing", "Idleing"},
        {"down in the second view", "move " + centreOf(tiled.secondView) + "\ndown\n", "Idleing", "Mouse Down!"},
        // No capture: the view never hears of the release.
        {"released on the main bar", "move " + centreOf(tiled.mainBar) + "\nup\n", "Idleing", "Mouse Down!"},
        {"clicked in the second view again", "click " + centreOf(tiled.secondView) + "\n", "Idleing", "Idleing"},
    };
    App app;
    std::string script = kNewWindow + kTile;
    int n = 0;
    for (const Step& step : steps)
        script += step.act + dumpAt(++n);
    const ProgramRun ran = run(script + "key Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, n);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].name);
        const Texts texts = textsIn(dumps[i]);
        EXPECT_EQ(barTextOf(texts, "Test1:1"), steps[i].first);
        EXPECT_EQ(barTextOf(texts, "Test1:2"), steps[i].second);
        EXPECT_EQ(texts.main, "Ready");
    }
}

TEST(ViewStatus, MenuPromptsGoToTheBarOfTheFrameWhoseMenuIsOpen) {
    const TiledWindows tiled = tiledWindows();
    const std::string controlBox = point(tiled.second.left + 10, tiled.second.top + 10);
    const struct Step {
        const char* name;
        std::string act;
        const char* main;
        const char* child; // the second window's
    } steps[] = {
        {"the File menu", "key Alt+F\n", "Create a new document", "Idleing"},
        {"the File menu closed", kCloseMenu, "Ready", "Idleing"},
        {"the window's control menu", "click " + controlBox + "\nkey Down\n", "Ready",
         "Restore the window to normal size"},
        {"the control menu closed", kCloseMenu, "Ready", "Ready"},
    };
    App app;
    std::string script = kNewWindow + kTile;
    int n = 0;
    for (const Step& step : steps)
        script += step.act + dumpAt(++n);
    const ProgramRun ran = run(script + "key Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, n);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].name);
        const Texts texts = textsIn(dumps[i]);
        EXPECT_EQ(texts.main, steps[i].main);
        EXPECT_EQ(barTextOf(texts, "Test1:2"), steps[i].child);
        EXPECT_EQ(barTextOf(texts, "Test1:1"), "Idleing");
    }
}

TEST(ViewStatus, ViewStatusBarHidesAndShowsTheActiveWindowsBarOrWithNoneTheMainFramesBar) {
    App app;
    // Hidden, the View menu open, shown; the tool bar; then with no window.
    const ProgramRun ran = run(kNewWindow + kTile + dumpAt(1) + kToggleStatusBar + dumpAt(2) + "key Alt+V\n" +
                               dumpAt(3) + kCloseMenu + kToggleStatusBar + dumpAt(4) + "key Alt+V\nkey T\n" +
                               dumpAt(5) + "key Alt+V\nkey T\nkey Ctrl+F4\nkey Ctrl+F4\n" + kToggleStatusBar +
                               dumpAt(6) + "key Alt+V\n" + dumpAt(7) + kCloseMenu + "key Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, 7);
    auto partsOf = [&](const WindowDump& dump, const std::string& title) {
        const DumpedWindow* window = documentWindow(dump, title);
        EXPECT_NE(window, nullptr);
        return std::make_pair(window ? barOf(dump, window) : nullptr,
                              window ? childWithId(dump, *window, kPaneFirst) : nullptr);
    };
    // The active window is the new one, Test1:2.
    const auto [bar0, view0] = partsOf(dumps[0], "Test1:2");
    const auto [bar1, view1] = partsOf(dumps[1], "Test1:2");
    const auto [otherBar1, otherView1] = partsOf(dumps[1], "Test1:1");
    ASSERT_TRUE(bar0 && view0 && bar1 && view1 && otherBar1);
    EXPECT_TRUE(bar0->visible);
    EXPECT_FALSE(bar1->visible);
    EXPECT_EQ(view1->bottom, bar0->bottom) << "the view takes the bar's place";
    EXPECT_TRUE(otherBar1->visible);
    const DumpedWindow* main1 = barOf(dumps[1], mainFrame(dumps[1]));
    ASSERT_NE(main1, nullptr);
    EXPECT_TRUE(main1->visible);
    // The check mark follows the window's bar; the tool bar's the frame's.
    const DumpedWindow* frame2 = mainFrame(dumps[2]);
    ASSERT_NE(frame2, nullptr);
    EXPECT_EQ(menuItemLine(*frame2, kStatusBar).find("checked"), std::string::npos)
        << menuItemLine(*frame2, kStatusBar);
    EXPECT_NE(menuItemLine(*frame2, kToolBar).find("checked"), std::string::npos);
    const auto [bar3, view3] = partsOf(dumps[3], "Test1:2");
    ASSERT_TRUE(bar3 && view3);
    EXPECT_TRUE(bar3->visible);
    EXPECT_EQ(view3->bottom, view0->bottom);
    // View > Toolbar finds no tool bar in the window: the frame's goes.
    const DumpedWindow* frame4 = mainFrame(dumps[4]);
    ASSERT_NE(frame4, nullptr);
    const DumpedWindow* toolBar4 = childWithId(dumps[4], *frame4, kToolBar);
    ASSERT_NE(toolBar4, nullptr);
    EXPECT_FALSE(toolBar4->visible);
    const auto [bar4, view4] = partsOf(dumps[4], "Test1:2");
    ASSERT_NE(bar4, nullptr);
    EXPECT_TRUE(bar4->visible);
    // With no window open, the command and its check mark are the frame's.
    ASSERT_TRUE(documentWindows(dumps[5]).empty());
    const DumpedWindow* main5 = barOf(dumps[5], mainFrame(dumps[5]));
    ASSERT_NE(main5, nullptr);
    EXPECT_FALSE(main5->visible);
    const DumpedWindow* frame6 = mainFrame(dumps[6]);
    ASSERT_NE(frame6, nullptr);
    EXPECT_EQ(menuItemLine(*frame6, kStatusBar).find("checked"), std::string::npos)
        << menuItemLine(*frame6, kStatusBar);
}

// The program with every status bar refused once it has started, as when
// memory runs out: File New can open no window.
struct NoBarsApp : App {
    BOOL Start() override {
        const BOOL bStarted = App::Start();
        refusedWindowId = kStatusBar;
        return bStarted;
    }
};

TEST(ViewStatus, ADocumentWindowWhoseBarCannotBeMadeIsNotOpened) {
    NoBarsApp app;
    const ProgramRun ran = run("key Ctrl+N\n" + dumpAt(1) + "key Enter\n" + dumpAt(2) + "key Alt+F4\n");
    expectCleanEnd(ran);
    const auto dumps = dumpsOf(ran, 2);
    EXPECT_EQ(textsIn(dumps[1]).windows, (std::vector<std::pair<std::string, std::string>>{{"Test1", "Idleing"}}))
        << ran.out;
    // The framework tells of the document it could not open.
    EXPECT_NE(dumps[0].findText("Failed to create an empty document."), nullptr) << textsOf(dumps[0]);
    EXPECT_EQ(dumps[1].findText("Failed to create an empty document."), nullptr);
}

} // namespace
