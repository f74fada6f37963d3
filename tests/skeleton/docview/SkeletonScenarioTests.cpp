// The document/view skeleton as a user meets it in one program: built into
// the test binary of each of the eleven programs (tests/programs/<name>),
// it drives the program linked there and checks it against its row of
// DocViewPrograms.h. Every run checks for leaked handles (--check-leaks
// makes a leak exit 4).
#include "skeleton/docview/SkeletonBars.h"
#include "tests/host/PngFile.h"
#include "tests/skeleton/docview/ScenarioSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace skeletontest;

// Whether the platform has the window class yet, asked of a platform started for a moment.
bool platformHasClass(const char* className) {
    // Starts as false and is set only inside the callback, so a run that never reaches it counts
    // as the class being absent.
    bool found = false;
    ScriptOptions options;
    // The callback runs within run(), while this frame is still alive, which is what makes
    // capturing the locals by reference valid.
    options.beforeProgram = [&] {
        WNDCLASS wc{};
        // The null instance asks for a class of the system rather than one a program registered.
        // Only success or failure matters; the contents of wc are not used.
        found = ::GetClassInfo(0, className, &wc) != FALSE;
    };
    // The script does nothing but close the program, since the question is answered before it
    // starts. The run's result is dropped, so how it ended is not judged here.
    run("key Alt+F4\n", options);
    return found;
}

// Skips a test of the about box while a control its template holds is not
// there to make, and in a program whose Help > About opens its own dialog.
#define SKIP_WITHOUT_ABOUT_BOX_CONTROLS()                                                                              \
    if (program().aboutReplaced)                                                                                       \
        GTEST_SKIP() << "Help > About opens the program's own dialog, which its own tests drive";                      \
    if (program().aboutHasEditField && !platformHasClass("Edit"))                                                      \
    GTEST_SKIP() << "the about box's edit field needs the edit control"

// The centre of the tool bar's button at index (of the ten, gaps counted),
// as a script's click: after the bar's margin, the buttons of 24 pixels and
// the gaps of 8 before it.
std::string clickOnButton(const DumpedWindow& toolBar, int index) {
    // For index 0 the click lands 8 + 12 = 20 pixels right of the bar's left edge and 3 + 11 = 14
    // below its top. With two buttons and no gap before it, a button's left edge is 8 + 24 + 24 =
    // 56 and its centre 68.
    constexpr int kMargin = 8, kButton = 24, kGap = 8, kTop = 3, kButtonHeight = 22;
    int left = kMargin;
    // Adds up the widths of the entries before index, taken from the program's own button table,
    // so a separator moved there moves the clicks too. The index is not checked against the
    // table's length.
    for (int i = 0; i < index; ++i)
        left += skeleton::buttons[i] == ID_SEPARATOR ? kGap : kButton;
    return "click " + std::to_string(toolBar.left + left + kButton / 2) + " " +
           std::to_string(toolBar.top + kTop + kButtonHeight / 2) + "\n";
}

// One dump of the freshly started program is compared with its row: the frame first, then the
// children found by their window ids, then how their edges meet.
TEST(SIXTEEN_PROGRAM_SUITE, StartsWithItsTitleMenusAndBarsAroundTheView) {
    const ProgramRun started = run(dumpAt(1) + "key Alt+F4\n");
    expectCleanEnd(started);
    // The DumpedWindow pointers found below point into this vector's dumps, so it has to outlive
    // them.
    const auto dumps = dumpsOf(started, 1);
    const DumpedWindow* frame = mainFrame(dumps[0]);
    ASSERT_NE(frame, nullptr) << started.out;
    EXPECT_EQ(frame->text, program().startTitle);
    EXPECT_TRUE(frame->visible);
    // The mask holds the bits of WS_OVERLAPPEDWINDOW (0x00CF0000) and FWS_ADDTOTITLE (0x8000).
    // Comparing the masked value with the whole mask demands every one of them and ignores other
    // style bits.
    EXPECT_EQ(frame->style & 0x00CF8000u, 0x00CF8000u) << "an overlapped window that shows its document's title";
    EXPECT_EQ(menuBarPopups(*frame), program().startMenus);

    const DumpedWindow* view = childWithId(dumps[0], *frame, kPaneFirst);
    ASSERT_NE(view, nullptr) << started.out;
    const DumpedWindow* toolBar = childWithId(dumps[0], *frame, kToolBar);
    const DumpedWindow* statusBar = childWithId(dumps[0], *frame, kStatusBar);
    // A program without bars must not have the windows at all, hidden ones included. The geometry
    // below needs both bars, so the test ends here for it.
    if (!program().bars) {
        EXPECT_EQ(toolBar, nullptr);
        EXPECT_EQ(statusBar, nullptr);
        return;
    }
    ASSERT_NE(toolBar, nullptr) << started.out;
    ASSERT_NE(statusBar, nullptr) << started.out;
    EXPECT_EQ(statusBar->text, "Ready");
    // The bars across the top and the bottom, the pane in between.
    EXPECT_EQ(toolBar->left, view->left);
    // The edges are compared for equality, with no pixel between: the bottom of one window is the
    // top of the next, as in a Windows RECT, whose right and bottom lie just outside it.
    EXPECT_EQ(toolBar->right, view->right);
    EXPECT_EQ(toolBar->bottom, view->top);
    EXPECT_EQ(statusBar->top, view->bottom);
    EXPECT_EQ(statusBar->left, view->left);
    EXPECT_EQ(statusBar->right, view->right);
}

// A first run only measures where the tool bar is; each way of opening and closing the box then
// gets a run of its own. This relies on the program starting with the same layout every time.
TEST(SIXTEEN_PROGRAM_SUITE, AboutBoxOpensFromTheHelpMenuAndTheToolBarAndClosesEachWay) {
    // GTEST_SKIP returns from the function it stands in, so the macro must be used directly in the
    // test's body and before any other work.
    SKIP_WITHOUT_ABOUT_BOX_CONTROLS();
    const auto startDumps = dumpsOf(run(dumpAt(1) + "key Alt+F4\n"), 1);
    const DumpedWindow* frame = mainFrame(startDumps[0]);
    ASSERT_NE(frame, nullptr);
    const DumpedWindow* toolBar = childWithId(startDumps[0], *frame, kToolBar);

    // The open and close parts are pasted into one script, so each must end with a line break.
    struct Case {
        std::string name;
        std::string open;
        std::string close;
    };
    // The first and third open the box by the item's letter, the second by pressing Enter on the
    // item the opened menu has selected. The last closes the box by its title instead of by a key.
    std::vector<Case> cases = {
        {"Help menu, Enter", "key Alt+H\nkey A\n", "key Enter\n"},
        {"Help menu, Escape", "key Alt+H\nkey Enter\n", "key Escape\n"},
        {"Help menu, Close", "key Alt+H\nkey A\n", "close \"Quillmark\"\n"},
    };
    if (program().bars) {
        ASSERT_NE(toolBar, nullptr);
        // Index 9 is the last of the ten entries, gaps included. The position was measured in the
        // first run, hence the check of toolBar before it.
        cases.push_back({"tool bar", clickOnButton(*toolBar, 9), "key Enter\n"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first dump is taken with the box open and the second once it is closed. Alt+F4 must
        // come after the close, when the frame takes input again.
        const ProgramRun opened = run(c.open + dumpAt(1) + c.close + dumpAt(2) + "key Alt+F4\n");
        expectCleanEnd(opened);
        const auto dumps = dumpsOf(opened, 2);
        const DumpedWindow* about = findWindow(dumps[0], "Quillmark");
        ASSERT_NE(about, nullptr) << opened.out;
        std::vector<std::string> texts;
        bool hasOk = false;
        for (const DumpedWindow* child : dumps[0].childrenOf(*about)) {
            // A static whose text begins with "#" is left out, as that is the notation for a
            // resource number and not wording to read. The others are kept in the dump's order,
            // which the comparison with the row below depends on.
            if (child->className == "static" && child->text.rfind("#", 0) != 0)
                texts.push_back(child->text);
            // Class, text and id must all match on the same child; a button that only says OK but
            // has another id does not count.
            hasOk = hasOk || (child->className == "button" && child->text == "OK" && child->id == IDOK);
        }
        EXPECT_EQ(texts, program().aboutTexts);
        EXPECT_TRUE(hasOk);
        const DumpedWindow* owner = mainFrame(dumps[0]);
        ASSERT_NE(owner, nullptr);
        EXPECT_FALSE(owner->enabled) << "the frame takes no input while the box is open";
        // Where its template puts it, not centred over the frame.
        EXPECT_NE((about->left + about->right) / 2, (owner->left + owner->right) / 2);

        EXPECT_EQ(findWindow(dumps[1], "Quillmark"), nullptr) << opened.out;
        // The frame has to be looked up anew: owner belongs to the first dump and keeps the state
        // from while the box was open.
        const DumpedWindow* after = mainFrame(dumps[1]);
        ASSERT_NE(after, nullptr);
        EXPECT_TRUE(after->enabled);
    }
}

// Reads the colour of one pixel of the open about box from a screenshot, using the dump to know
// where the box is.
TEST(SIXTEEN_PROGRAM_SUITE, DialogsAreLightGreyOnlyWhereTheProgramAsksForIt) {
    SKIP_WITHOUT_ABOUT_BOX_CONTROLS();
    // The dump and the shot are taken one after the other with no key between them, so the
    // coordinates of the one hold in the other.
    const ProgramRun opened = run("key Alt+H\nkey A\n" + dumpAt(1) + "shot about.png\nkey Enter\nkey Alt+F4\n");
    expectCleanEnd(opened);
    const auto dumps = dumpsOf(opened, 1);
    // Guards the use of shots[0] below.
    ASSERT_EQ(opened.shots.size(), 1u);
    const DumpedWindow* about = findWindow(dumps[0], "Quillmark");
    ASSERT_NE(about, nullptr);
    host::testing::RgbPicture shot;
    ASSERT_TRUE(host::testing::readPng(opened.shots[0], shot));
    // A place of the box's face that no control covers: near its lower left corner.
    const int x = about->left + 10, y = about->bottom - 10;
    // The box may reach beyond the picture, and the pixel is read through a plain pointer, so the
    // bounds are checked first.
    ASSERT_TRUE(x >= 0 && y >= 0 && x < shot.width && y < shot.height);
    // The pixels lie row by row, three bytes each. In a picture 640 wide, x = 10 and y = 2 give (2
    // * 640 + 10) * 3 = 3870. Widening to size_t first keeps the product out of int arithmetic.
    const uint8_t* rgb = &shot.rgb[(size_t(y) * size_t(shot.width) + size_t(x)) * 3];
    const bool grey = rgb[0] == 192 && rgb[1] == 192 && rgb[2] == 192;
    // Compared both ways: a program that does not ask for light grey fails if its dialogs are
    // light grey, and any other colour will do for it.
    EXPECT_EQ(grey, program().lightGreyDialogs) << int(rgb[0]) << "," << int(rgb[1]) << "," << int(rgb[2]);
}

TEST(SIXTEEN_PROGRAM_SUITE, MenuPromptsShowInTheStatusBarAndReadyComesBack) {
    if (!program().bars)
        GTEST_SKIP() << "no status bar";
    // Opening the File menu selects its first item and Down moves to the second, each showing its
    // prompt. One Escape closes the popup and the next leaves the menu bar, after which the idle
    // text must return.
    const ProgramRun browsed = run("key Alt+F\n" + dumpAt(1) + "key Down\n" + dumpAt(2) + "key Escape\nkey Escape\n" +
                                   dumpAt(3) + "key Alt+F4\n");
    expectCleanEnd(browsed);
    const auto dumps = dumpsOf(browsed, 3);
    const char* expected[] = {"Create a new document", "Open an existing document", "Ready"};
    // Each dump is matched with the text at the same index, so the number of dumps asked for and
    // the entries of expected must stay equal.
    for (size_t i = 0; i < dumps.size(); ++i) {
        const DumpedWindow* frame = mainFrame(dumps[i]);
        ASSERT_NE(frame, nullptr);
        const DumpedWindow* statusBar = childWithId(dumps[i], *frame, kStatusBar);
        ASSERT_NE(statusBar, nullptr);
        EXPECT_EQ(statusBar->text, expected[i]) << i;
    }
}

TEST(SIXTEEN_PROGRAM_SUITE, LockKeyIndicatorsFollowTheKeys) {
    if (!program().bars)
        GTEST_SKIP() << "no status bar";
    // Must exist before the run, as the last application made is the one started. Its OnIdle keeps
    // the record that is compared below.
    App app;
    const ProgramRun pressed =
        run("key CapsLock\nkey NumLock\nkey ScrollLock\nkey CapsLock\nkey NumLock\nkey ScrollLock\nkey Alt+F4\n");
    expectCleanEnd(pressed);
    // The first entry is the state at the start, recorded because the list was still empty. Each
    // of the six presses then toggles one key and adds one entry. The order within an entry is
    // that of the indicator table, not of the presses: releasing CAP from "CAP NUM SCRL" leaves
    // "NUM SCRL".
    const std::vector<std::string> expected{"", "CAP", "CAP NUM", "CAP NUM SCRL", "NUM SCRL", "SCRL", ""};
    EXPECT_EQ(app.indicatorStates, expected);
}

// Each bar is hidden and shown again in a run of its own, with four dumps: at the start, hidden,
// with the View menu open, and shown again.
TEST(SIXTEEN_PROGRAM_SUITE, HidingAndShowingABarLaysTheFrameOutAgain) {
    if (!program().bars)
        GTEST_SKIP() << "no bars";
    struct Case {
        const char* name;
        const char* key;
        // Serves both as the bar's window id and as the command id of its View menu item, which is
        // why menuItemLine can be given the same number.
        int id;
    };
    const Case cases[] = {{"tool bar", "T", kToolBar}, {"status bar", "S", kStatusBar}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The command then applies to the active document window's own bar.
        if (c.id == kStatusBar && program().documentStatusBars)
            continue;
        // The same keys hide a shown bar and show a hidden one, so this is pasted into the script
        // twice.
        const std::string toggle = std::string("key Alt+V\nkey ") + c.key + "\n";
        // Hidden, then the View menu open on its check marks, then shown again.
        const ProgramRun toggled = run(dumpAt(1) + toggle + dumpAt(2) + "key Alt+V\n" + dumpAt(3) +
                                       "key Escape\nkey Escape\n" + toggle + dumpAt(4) + "key Alt+F4\n");
        expectCleanEnd(toggled);
        const auto dumps = dumpsOf(toggled, 4);
        // Gives the frame, the pane and the bar of one dump, with null for what is missing. It
        // uses EXPECT because the ASSERT macros need a function that returns void; the pointers
        // are asserted by the caller.
        auto partsOf = [&](const WindowDump& d) {
            const DumpedWindow* frame = mainFrame(d);
            EXPECT_NE(frame, nullptr);
            return std::make_tuple(frame, frame ? childWithId(d, *frame, kPaneFirst) : nullptr,
                                   frame ? childWithId(d, *frame, c.id) : nullptr);
        };
        const auto [frame0, view0, bar0] = partsOf(dumps[0]);
        const auto [frame1, view1, bar1] = partsOf(dumps[1]);
        const auto [frame2, view2, bar2] = partsOf(dumps[2]);
        const auto [frame3, view3, bar3] = partsOf(dumps[3]);
        // Covers just the pointers used below. A hidden bar must still be in the dump: hiding
        // keeps the window and only clears its visibility.
        ASSERT_TRUE(view0 && bar0 && view1 && bar1 && frame2 && view3 && bar3);
        EXPECT_TRUE(bar0->visible);
        EXPECT_FALSE(bar1->visible);
        // The pane takes the bar's place.
        if (c.id == kToolBar) {
            // Only the edge next to the hidden bar moves, out to the bar's former outer edge; the
            // opposite edge stays where it was.
            EXPECT_EQ(view1->top, bar0->top);
            EXPECT_EQ(view1->bottom, view0->bottom);
        } else {
            EXPECT_EQ(view1->bottom, bar0->bottom);
            EXPECT_EQ(view1->top, view0->top);
        }
        // The View menu's check marks follow the bars.
        const std::string hiddenItem = menuItemLine(*frame2, c.id);
        // The other bar's item must keep its check mark, which shows that the command changed one
        // bar alone.
        const std::string otherItem = menuItemLine(*frame2, c.id == kToolBar ? kStatusBar : kToolBar);
        EXPECT_EQ(hiddenItem.find("checked"), std::string::npos) << hiddenItem;
        EXPECT_NE(otherItem.find("checked"), std::string::npos) << otherItem;
        // Shown again, all is as it was.
        EXPECT_TRUE(bar3->visible);
        EXPECT_EQ(view3->top, view0->top);
        EXPECT_EQ(view3->bottom, view0->bottom);
        EXPECT_EQ(bar3->top, bar0->top);
        EXPECT_EQ(bar3->bottom, bar0->bottom);
    }
}

TEST(SIXTEEN_PROGRAM_SUITE, AcceleratorsReachFileOpenSaveAndNew) {
    App app;
    // The answers are used up in the order the prompts come, so the empty one has to stand first
    // to cancel Open.
    app.fileNames = {"", "saved.tst"}; // Open is cancelled, Save gets a name
    const ProgramRun pressed =
        run("key Ctrl+O\n" + dumpAt(1) + "key Ctrl+S\n" + dumpAt(2) + "key Ctrl+N\n" + dumpAt(3) + "key Alt+F4\n");
    expectCleanEnd(pressed);
    const auto dumps = dumpsOf(pressed, 3);
    // A multiple-document program's File New opens a second document.
    const std::string titles[] = {newDocumentTitle(1), "saved.tst", newDocumentTitle(2)};
    // Each dump follows one key: the cancelled Open leaves the first title, Save puts the file's
    // name there, and New brings the second untitled document.
    for (size_t i = 0; i < dumps.size(); ++i) {
        const DumpedWindow* frame = mainFrame(dumps[i]);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->text, titleWith(titles[i])) << i;
    }
    // A cancelled prompt is recorded too, since DoPromptFileName notes it before looking for an
    // answer. New adds none, because the document has just been saved.
    ASSERT_EQ(app.prompts.size(), 2u);
    EXPECT_TRUE(app.prompts[0].open);
    EXPECT_FALSE(app.prompts[1].open);
    // The document's title with its type's extension, where the type has one.
    EXPECT_EQ(app.prompts[1].startName, newDocumentTitle(1) + app.prompts[1].defaultExt);
    // The empty document writes an empty file.
    const std::string saved = pressed.windowsDirectory + "/saved.tst";
    // file_size throws when the file is missing, so its existence is asserted first.
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(std::filesystem::file_size(saved), 0u);
}

TEST(SIXTEEN_PROGRAM_SUITE, TheToolBarsFileButtonsReachFileOpenSaveAndNew) {
    if (!program().bars)
        GTEST_SKIP() << "no tool bar";
    // The buttons' places are measured in a run with the program's own application, before the App
    // with the answers is made.
    const auto startDumps = dumpsOf(run(dumpAt(1) + "key Alt+F4\n"), 1);
    const DumpedWindow* frame = mainFrame(startDumps[0]);
    ASSERT_NE(frame, nullptr);
    const DumpedWindow* toolBar = childWithId(startDumps[0], *frame, kToolBar);
    ASSERT_NE(toolBar, nullptr);
    App app;
    app.fileNames = {"", "saved.tst"};
    // Index 1 is Open, 2 is Save and 0 is New. The first dump comes after both Open and Save, so
    // it shows the saved name and the cancelled Open is seen only in the prompts.
    const ProgramRun clicked = run(clickOnButton(*toolBar, 1) + clickOnButton(*toolBar, 2) + dumpAt(1) +
                                   clickOnButton(*toolBar, 0) + dumpAt(2) + "key Alt+F4\n");
    expectCleanEnd(clicked);
    const auto dumps = dumpsOf(clicked, 2);
    ASSERT_EQ(app.prompts.size(), 2u);
    EXPECT_TRUE(app.prompts[0].open);
    EXPECT_FALSE(app.prompts[1].open);
    const std::string titles[] = {"saved.tst", newDocumentTitle(2)};
    for (size_t i = 0; i < dumps.size(); ++i) {
        const DumpedWindow* shown = mainFrame(dumps[i]);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text, titleWith(titles[i])) << i;
    }
}

// Two separate runs: the first checks what is written to the profile at exit, the second what is
// read from one. The second writes its own profile, so it does not depend on the list the first
// one left.
TEST(SIXTEEN_PROGRAM_SUITE, TheRecentFileListIsKeptAcrossRuns) {
    const std::string profile = std::string(program().name) + ".INI";
    {
        // Saved under a name, the file enters the list, which is written at exit.
        App app;
        // The inner block ends this App before the second run, which then uses the program's own
        // application and needs no answers, as it opens a file without a prompt.
        app.fileNames = {"first.tst"};
        const ProgramRun saved = run("key Alt+F\nkey A\nkey Alt+F4\n");
        expectCleanEnd(saved);
        const std::string written = readFile(saved.windowsDirectory + "/" + profile);
        EXPECT_NE(written.find("[Recent File List]"), std::string::npos) << written;
        // The path is put together just as DoPromptFileName builds its answer, directory, slash
        // and name, so the text can be compared as it is.
        EXPECT_NE(written.find("File1=" + saved.windowsDirectory + "/first.tst"), std::string::npos) << written;
    }
    // The next run shows the names of the profile in the File menu, and opens one.
    ScriptOptions options;
    options.beforeProgram = [&] {
        // The directory is asked of the running platform, so this call belongs in the callback and
        // not before the run.
        const std::string directory = App::windowsDirectory();
        writeFile(directory + "/older.tst", "");
        writeFile(directory + "/newer.tst", "");
        writeFile(directory + "/" + profile,
                  "[Recent File List]\nFile1=" + directory + "/newer.tst\nFile2=" + directory + "/older.tst\n");
    };
    // The first dump shows the File menu while it is open, with the names filled in. The key 2
    // then picks the second name by its mnemonic, which opens older.tst.
    const ProgramRun reopened = run("key Alt+F\n" + dumpAt(1) + "key 2\n" + dumpAt(2) + "key Alt+F4\n", options);
    expectCleanEnd(reopened);
    const auto dumps = dumpsOf(reopened, 2);
    const DumpedWindow* frame = mainFrame(dumps[0]);
    ASSERT_NE(frame, nullptr);
    const std::string first = menuItemLine(*frame, ID_FILE_MRU_FILE1);
    const std::string second = menuItemLine(*frame, ID_FILE_MRU_FILE2);
    // The number and the end of the name are looked for separately, so a directory shown between
    // them would not matter. The closing quote makes sure that the name ends the item's text.
    EXPECT_NE(first.find("\"&1 "), std::string::npos) << first;
    EXPECT_NE(first.find("newer.tst\""), std::string::npos) << first;
    EXPECT_NE(second.find("\"&2 "), std::string::npos) << second;
    EXPECT_NE(second.find("older.tst\""), std::string::npos) << second;
    EXPECT_EQ(first.find("grayed"), std::string::npos) << first;
    const DumpedWindow* opened = mainFrame(dumps[1]);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->text, titleWith("older.tst"));
    // The name opened moves to the front of the list.
    const std::string written = readFile(reopened.windowsDirectory + "/" + profile);
    const size_t older = written.find("File1=" + reopened.windowsDirectory + "/older.tst");
    const size_t newer = written.find("File2=" + reopened.windowsDirectory + "/newer.tst");
    EXPECT_NE(older, std::string::npos) << written;
    EXPECT_NE(newer, std::string::npos) << written;
}

// Opens a file of foreign text and saves at once, which must raise the question; each answer is
// tried in a run of its own and judged by the contents left on disk.
TEST(SIXTEEN_PROGRAM_SUITE, SavingOverAFileOfOtherDataAsksFirstAndNoKeepsIt) {
    struct Case {
        const char* answer;
        std::string left; // the file's contents afterwards
    };
    // A Yes/No box has no Cancel: Escape does not answer it.
    const Case cases[] = {{"N", "a user's own words"}, {"Y", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        App app;
        // One name is enough: Open uses it up, and Save then writes to the document's own path
        // without a prompt.
        app.fileNames = {"words.txt"};
        ScriptOptions options;
        options.beforeProgram = [] { writeFile(App::windowsDirectory() + "/words.txt", "a user's own words"); };
        const ProgramRun saved = run(
            "key Ctrl+O\nkey Ctrl+S\n" + dumpAt(1) + "key " + c.answer + "\n" + dumpAt(2) + "key Alt+F4\n", options);
        expectCleanEnd(saved);
        const auto dumps = dumpsOf(saved, 2);
        const std::string path = saved.windowsDirectory + "/words.txt";
        EXPECT_NE(findWindow(dumps[0], path + " already holds data that this program does not keep. Replace it?"),
                  nullptr)
            << saved.out;
        EXPECT_EQ(findWindow(dumps[1], path + " already holds data that this program does not keep. Replace it?"),
                  nullptr);
        // Yes leaves an empty file, because the document itself holds nothing to write; No leaves
        // the text byte for byte.
        EXPECT_EQ(readFile(path), c.left);
        const DumpedWindow* frame = mainFrame(dumps[1]);
        ASSERT_NE(frame, nullptr);
        // The title is the same for both answers, since the document took the file's name when it
        // was opened.
        EXPECT_EQ(frame->text, titleWith("words.txt"));
    }
}

// Each case asks for one name that must fail, reads the message while its box is open, dismisses
// it with Enter and checks that the frame still has its starting title.
TEST(SIXTEEN_PROGRAM_SUITE, FilesThatCannotBeOpenedOrSavedAreReportedAndChangeNothing) {
    // %1 stands for the file's full path.
    const std::string notFound =
        "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
    struct Case {
        const char* name;
        std::string command; // the key that asks for the name
        std::string fileName;
        std::string message;
    };
    // The last name is 296 + 4 = 300 characters, more than the 260 of MAX_PATH in Windows even
    // before the directory is added.
    const Case cases[] = {
        {"open a missing file", "key Ctrl+O\n", "missing.tst", notFound},
        {"open a directory", "key Ctrl+O\n", "folder", "Unable to read from %1, it is opened by someone else."},
        {"save into a missing directory", "key Ctrl+S\n", "no/such/file.tst", notFound},
        {"save under a name of 300 characters", "key Ctrl+S\n", std::string(296, 'n') + ".tst", notFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        app.fileNames = {c.fileName};
        ScriptOptions options;
        // The directory is made for every case, though only the second one opens it.
        options.beforeProgram = [] { std::filesystem::create_directory(App::windowsDirectory() + "/folder"); };
        const ProgramRun failed = run(c.command + dumpAt(1) + "key Enter\n" + dumpAt(2) + "key Alt+F4\n", options);
        expectCleanEnd(failed);
        const auto dumps = dumpsOf(failed, 2);
        std::string message = c.message;
        // Every message in the table must contain %1: without it find gives npos, and replace
        // throws. For "folder" the mark becomes the run's directory followed by "/folder".
        message.replace(message.find("%1"), 2, failed.windowsDirectory + "/" + c.fileName);
        EXPECT_NE(findWindow(dumps[0], message), nullptr) << textsOf(dumps[0]);
        const DumpedWindow* frame = mainFrame(dumps[1]);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->text, program().startTitle) << "the document stays as it was";
        // A failed Open must not create the file it was looking for.
        EXPECT_FALSE(std::filesystem::exists(failed.windowsDirectory + "/missing.tst"));
    }
}

TEST(SIXTEEN_PROGRAM_SUITE, ExitClosesTheProgramEachWay) {
    const char* endings[] = {"key Alt+F\nkey X\n", "key Alt+F4\n", "close \"TITLE\"\n"};
    // Each ending is copied into a string so that the title can be put in; the table's literals
    // cannot be changed.
    for (std::string ending : endings) {
        if (const size_t at = ending.find("TITLE"); at != std::string::npos)
            ending.replace(at, 5, program().startTitle);
        // Set after the replacement, so that a failure names the script line as it was really run.
        SCOPED_TRACE(ending);
        const ProgramRun ended = run(ending);
        expectCleanEnd(ended);
    }
}

TEST(SIXTEEN_PROGRAM_SUITE, AFrameWithoutItsToolBarBitmapIsNeverMadeAndTheProgramEnds) {
    if (program().multipleDocument || !program().bars)
        GTEST_SKIP() << "a single-document frame with bars";
    // The program's classes from a resource id that has nothing: no menu,
    // no title and no tool-bar bitmap.
    struct WithoutResources : App {
        // InitInstance has already cleared madeWindows and set the hook when it calls this, so the
        // windows of the failed attempt are recorded. The program's own InitInstance is not
        // called, so its usual frame does not appear.
        BOOL Start() override {
            // The classes are looked up by their names at run time, so the names must be those the
            // linked program declares for its document, frame and view.
            auto* pTemplate =
                new CSingleDocTemplate(999, CRuntimeClass::FromName("CTestDoc"), CRuntimeClass::FromName("CMainFrame"),
                                       CRuntimeClass::FromName("CTestView"));
            // From here the application owns the template and deletes it when it ends.
            AddDocTemplate(pTemplate);
            // File New's step, which the menu would offer if the template had a document string.
            pTemplate->OpenDocumentFile(nullptr);
            // Reports success although there is no main window, so the program goes on to its
            // message loop and has to end from there.
            return TRUE;
        }
    } app;
    // The only key dismisses the message box. The script closes no window, so the run ends cleanly
    // only if the program finishes by itself.
    const ProgramRun failed = run(dumpAt(1) + "key Enter\n");
    expectCleanEnd(failed); // no window is left waiting, and nothing leaked
    const auto dumps = dumpsOf(failed, 1);
    EXPECT_NE(findWindow(dumps[0], "Failed to create an empty document."), nullptr) << textsOf(dumps[0]);
    EXPECT_EQ(mainFrame(dumps[0]), nullptr);
    bool madeToolBar = false, madeStatusBar = false;
    // The record is static, so it can still be read after the run; the next start of a ScenarioApp
    // clears it. It is needed because the tool bar is gone again by the time of the dump.
    for (const auto& made : App::madeWindows) {
        madeToolBar = madeToolBar || made.id == kToolBar;
        madeStatusBar = madeStatusBar || made.id == kStatusBar;
    }
    EXPECT_TRUE(madeToolBar);
    EXPECT_FALSE(madeStatusBar) << "the steps after the failed one are not taken";
}

} // namespace
