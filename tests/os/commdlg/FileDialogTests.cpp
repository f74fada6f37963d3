// The open and save-as dialogs, driven as a user drives them: typing into
// the name, picking in the lists, and answering the messages over them.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/os/user/internal.h"
#include "platform/os/windows.h"
#include "tests/support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;

// What runs each time a modal loop of the dialog, or of a message over it,
// waits for input: the next step, given the waiting window.
std::deque<std::function<void(HWND)>>& steps() {
    // The window procedures are plain functions with no fixture to hand, so they share state with
    // the tests through function-local statics like this one. A test fills the queue first and
    // then calls GetOpenFileName or GetSaveFileName; the steps run from inside that call, one for
    // each wait.
    static std::deque<std::function<void(HWND)>> queue;
    return queue;
}

bool& ranOutOfSteps() {
    // Set when a wait finds the queue empty; TearDown turns it into a test failure.
    static bool ranOut = false;
    return ranOut;
}

// Declared ahead of its body because ownerProc and testHook both call it.
void runNextStep(HWND waiting, sixteen::testing::PlatformTest* test);
sixteen::testing::PlatformTest*& currentTest() {
    // Null outside a running test, which makes runNextStep ignore the wait.
    static sixteen::testing::PlatformTest* test = nullptr;
    return test;
}

LRESULT ownerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A modal loop sends WM_ENTERIDLE to the owner of the waiting window once its queue is empty,
    // with that window's handle in lParam. The dialog is owned by this window, so its own waits
    // arrive here.
    if (msg == WM_ENTERIDLE) {
        runNextStep(HWND(lParam), currentTest());
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The tests' hook: message boxes over the dialog wait through it.
std::vector<UINT>& hookMessages() {
    static std::vector<UINT> seen;
    return seen;
}
LPARAM& initParam() {
    // SetUp does not reset this; it holds the lParam of the latest WM_INITDIALOG the hook saw.
    static LPARAM param = 0;
    return param;
}
bool& hookKeepsOk() {
    static bool keep = false;
    return keep;
}

// Installed by structure() in each OPENFILENAME it builds. Returning 0 leaves a message to the
// dialog's own handling, and 1 marks it as handled. The messages are recorded before anything
// else, so hookMessages() keeps the order of their arrival.
UINT testHook(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
    hookMessages().push_back(msg);
    if (msg == WM_INITDIALOG)
        initParam() = lParam;
    // A message box is owned by the dialog, so its idle message goes to the dialog and reaches the
    // hook, not ownerProc.
    if (msg == WM_ENTERIDLE)
        runNextStep(HWND(lParam), currentTest());
    // Swallowing the OK command keeps the dialog open with the typed name in place, until a step
    // clears the flag.
    if (msg == WM_COMMAND && WORD(wParam) == IDOK && hookKeepsOk())
        return 1;
    return 0;
}

// Gives each test a visible owner window, a small directory tree and the buffers the dialog writes
// into. A test queues steps with then() and its variants, makes the modal call, and checks what
// the steps recorded after the call has returned.
class FileDialogTest : public sixteen::testing::PlatformTest {
protected:
    void SetUp() override {
        // The base comes first: the class, the window and windowsDirectory() below need a running
        // platform.
        PlatformTest::SetUp();
        // These statics outlive the fixture object, so leftovers of the previous test are cleared
        // before the first window exists.
        steps().clear();
        hookMessages().clear();
        ranOutOfSteps() = false;
        hookKeepsOk() = false;
        currentTest() = this;
        WNDCLASS wc{};
        wc.lpfnWndProc = ownerProc;
        wc.lpszClassName = "FileDialogOwner";
        RegisterClass(&wc);
        owner = CreateWindow("FileDialogOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0,
                             nullptr);
        dir = windowsDirectory() + "/files";
        // The directories come before the files, since an ofstream does not create the directory
        // it writes into.
        fs::create_directories(dir + "/sub");
        fs::create_directories(dir + "/Other");
        // The names differ in what the filters must decide: b.TXT differs in case, readme has no
        // extension, .hidden.txt matches *.txt but is hidden, and inner.txt lies one level down.
        for (const char* name : {"a.txt", "b.TXT", "c.doc", "readme", "sub/inner.txt", ".hidden.txt"})
            std::ofstream(dir + "/" + name) << "data";
    }
    void TearDown() override {
        EXPECT_FALSE(ranOutOfSteps()) << "the dialog waited with no step left";
        // Cleared before the platform shuts down, so an idle message arriving during the shutdown
        // runs no step.
        currentTest() = nullptr;
        PlatformTest::TearDown();
    }

    // The step runs later, inside the modal call. Whatever it captures by reference must still be
    // alive then, which holds for locals of the test declared before that call.
    void then(std::function<void(HWND)> step) { steps().push_back(std::move(step)); }
    // Types into the focused control and presses Enter.
    void thenEnter(const std::string& text) {
        // The text is captured by value, because the argument may be a temporary that is gone when
        // the step runs.
        then([this, text](HWND) {
            type(text);
            press(VK_RETURN);
        });
    }
    // A message comes up over the dialog: its text is kept and the key answers it.
    void thenMessage(std::vector<std::string>& texts, uint16_t answer = VK_RETURN, const std::string& typed = {}) {
        // Only texts is held by reference, to collect the messages of several steps in order; the
        // answer and the typed characters are copied.
        then([this, &texts, answer, typed](HWND box) {
            char text[512] = {};
            // 0xFFFF is -1 as a WORD, the id under which the box's message text is read.
            GetDlgItemText(box, 0xFFFF, text, sizeof text);
            texts.push_back(text);
            press(answer, typed);
        });
    }
    // A step that looks must also act: the host has no more input for a
    // dialog that waits after it.
    void thenLook(std::function<void(HWND)> look) { then(std::move(look)); }

    // Builds a request that the dialog accepts as it stands; tests then change single fields. The
    // result points into the fixture's own file, title and initialDir, so a second call empties
    // the buffers an earlier structure still points to. Read the results of one dialog before
    // building the next.
    OPENFILENAME structure(DWORD flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST) {
        OPENFILENAME ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = owner;
        // Pairs of label and patterns, each ended by a 0 byte; the literal's own terminator
        // supplies the extra one that ends the list. The second type names both *.txt and *.TXT,
        // so b.TXT matches it twice when case is ignored.
        ofn.lpstrFilter = "Text Files (*.txt)\0*.txt\0Documents\0*.doc;*.txt;*.TXT\0All Files (*.*)\0*.*\0";
        // Types count from 1, so this is "Text Files"; 0 stands for the caller's custom filter.
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = sizeof title;
        ofn.Flags = flags | OFN_ENABLEHOOK;
        ofn.lpfnHook = testHook;
        file[0] = '\0';
        title[0] = '\0';
        // The path is kept in a member because the structure holds just a pointer, which must
        // outlast this function.
        initialDir = dir;
        ofn.lpstrInitialDir = initialDir.c_str();
        return ofn;
    }

    HWND owner = 0;
    std::string dir;
    std::string initialDir;
    char file[260] = {};
    char title[64] = {};
};

void runNextStep(HWND waiting, sixteen::testing::PlatformTest* test) {
    if (!test)
        return;
    if (steps().empty()) {
        // Never hang: give up the way a user would.
        ranOutOfSteps() = true;
        // The waiting window may be a message box over the dialog. Closing it lets the dialog wait
        // again, which comes back here and closes that too, so the modal call returns and the test
        // fails in TearDown.
        EndDialog(waiting, IDCANCEL);
        return;
    }
    // Taken off the queue before it runs: if the step's input leads to another wait before it
    // returns, that wait must find the following step and not this one again.
    auto step = std::move(steps().front());
    steps().pop_front();
    step(waiting);
}

// Returns the lines in the order the list box shows them. LB_GETTEXT is given no buffer length, so
// the 300 bytes must hold the longest line. A control that is absent or empty yields no lines.
std::vector<std::string> listLines(HWND dialog, INT id) {
    std::vector<std::string> lines;
    LRESULT count = SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[300] = {};
        SendDlgItemMessage(dialog, id, LB_GETTEXT, WPARAM(i), user::paramFromPointer(text));
        lines.push_back(text);
    }
    return lines;
}

std::string itemText(HWND dialog, INT id) {
    char text[400] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// The middle of a list box's line, on the screen.
POINT lineCentre(HWND dialog, INT id, INT line) {
    HWND list = GetDlgItem(dialog, id);
    RECT r{};
    // Lines count from 0, and the rectangle is in the list's client coordinates; ClientToScreen
    // turns its middle into the point that click() takes. Nothing scrolls here, so the line has to
    // be in view.
    SendMessage(list, LB_GETITEMRECT, WPARAM(line), user::paramFromPointer(&r));
    POINT p{INT((r.left + r.right) / 2), INT((r.top + r.bottom) / 2)};
    ClientToScreen(list, &p);
    return p;
}

} // namespace

TEST_F(FileDialogTest, ShowsTheFilesOfTheFilterTheDirectoriesAndTheDrivesAndReturnsTheFullPath) {
    OPENFILENAME ofn = structure();
    // The step records and the test checks after the dialog has closed, because a failing ASSERT
    // inside a lambda would leave only the lambda and not the test.
    std::vector<std::string> files, directories, types;
    std::string caption, shown, name;
    // These start at the opposite of what is expected, as drive does with -1, so a look that did
    // not happen fails the checks.
    bool readOnlyVisible = true, helpVisible = true;
    LRESULT drive = -1;
    thenLook([&](HWND dialog) {
        char text[64] = {};
        GetWindowText(dialog, text, sizeof text);
        caption = text;
        files = listLines(dialog, lst1);
        directories = listLines(dialog, lst2);
        shown = itemText(dialog, stc1);
        name = itemText(dialog, edt1);
        readOnlyVisible = IsWindowVisible(GetDlgItem(dialog, chx1));
        helpVisible = IsWindowVisible(GetDlgItem(dialog, psh15));
        drive = SendDlgItemMessage(dialog, cmb2, CB_GETCURSEL, 0, 0);
        char entry[64] = {};
        for (LRESULT i = 0; i < SendDlgItemMessage(dialog, cmb1, CB_GETCOUNT, 0, 0); ++i) {
            SendDlgItemMessage(dialog, cmb1, CB_GETLBTEXT, WPARAM(i), user::paramFromPointer(entry));
            types.push_back(entry);
        }
        // The detour through sub must be resolved: the returned path is dir + "/a.txt", with no
        // ".." left in it.
        type("sub/../a.txt");
        press(VK_RETURN);
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(caption, "Open");
    EXPECT_EQ(files, (std::vector<std::string>{"a.txt", "b.TXT"})) << "hidden files and other types stay out";
    EXPECT_EQ(types, (std::vector<std::string>{"Text Files (*.txt)", "Documents", "All Files (*.*)"}));
    EXPECT_EQ(name, "*.txt");
    EXPECT_EQ(shown, dir);
    // "/" first, each directory further in down to the one shown, then its subdirectories.
    ASSERT_GE(directories.size(), 3u);
    EXPECT_EQ(directories.front(), "/");
    // Each line is indented by two spaces per level. For a directory /tmp/x/files the list has 6
    // lines; "files" is at index 6 - 3 = 3 and has 6 spaces in front.
    EXPECT_EQ(directories[directories.size() - 3], std::string(2 * (directories.size() - 3), ' ') + "files");
    EXPECT_EQ(directories[directories.size() - 2], std::string(2 * (directories.size() - 2), ' ') + "Other");
    // Two spaces per level again, but sub is a sibling of Other and shares its indent, so the
    // factor is size - 2 although the line's index is size - 1.
    EXPECT_EQ(directories.back(), std::string(2 * (directories.size() - 2), ' ') + "sub");
    EXPECT_EQ(drive, 0) << "the test's directory lies on the volume of /";
    EXPECT_FALSE(readOnlyVisible);
    EXPECT_FALSE(helpVisible);
    const std::string expected = dir + "/a.txt";
    EXPECT_EQ(std::string(file), expected);
    EXPECT_EQ(std::string(title), "a.txt");
    // Offsets count from 0 into the full path: "a.txt" takes its last 5 characters, and "txt",
    // just past the dot, its last 3.
    EXPECT_EQ(ofn.nFileOffset, expected.size() - 5);
    EXPECT_EQ(ofn.nFileExtension, expected.size() - 3);
    EXPECT_EQ(ofn.nFilterIndex, 1u);
    EXPECT_EQ(initParam(), user::paramFromPointer(&ofn)) << "the hook's WM_INITDIALOG names the caller's structure";
}

TEST_F(FileDialogTest, APickInTheFileListBecomesTheNameAndEachFilterListsItsFiles) {
    // OFN_HIDEREADONLY is left out here, which is what makes the Read Only box visible.
    OPENFILENAME ofn = structure(OFN_FILEMUSTEXIST);
    ofn.nFilterIndex = 2;
    std::vector<std::string> documents, all;
    bool readOnlyVisible = false;
    thenLook([&](HWND dialog) {
        documents = listLines(dialog, lst1);
        readOnlyVisible = IsWindowVisible(GetDlgItem(dialog, chx1));
        // The type list by keyboard: its label's mnemonic, then the next type.
        pressWith(VK_MENU, 'T');
        press(VK_DOWN);
    });
    std::string picked;
    thenLook([&](HWND dialog) {
        all = listLines(dialog, lst1);
        pressWith(VK_MENU, 'R');               // checks Read Only
        POINT p = lineCentre(dialog, lst1, 2); // c.doc
        click(p.x, p.y);
    });
    then([&](HWND dialog) {
        // The first click has selected c.doc and put its name in the edit control. Reading the
        // name in a step of its own, before the second click at the same point, shows that a
        // single click does not yet close the dialog.
        picked = itemText(dialog, edt1);
        POINT p = lineCentre(dialog, lst1, 2);
        click(p.x, p.y); // the second click of a double click takes the file
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(documents, (std::vector<std::string>{"a.txt", "b.TXT", "c.doc"}))
        << "a file two patterns take comes once";
    // The pattern *.* also takes readme, which has no dot, while .hidden.txt still stays out.
    EXPECT_EQ(all, (std::vector<std::string>{"a.txt", "b.TXT", "c.doc", "readme"}));
    EXPECT_TRUE(readOnlyVisible);
    EXPECT_EQ(picked, "c.doc");
    EXPECT_EQ(std::string(file), dir + "/c.doc");
    // The index is written back: it went in as 2, and the Down key moved the type list to 3.
    EXPECT_EQ(ofn.nFilterIndex, 3u);
    EXPECT_TRUE(ofn.Flags & OFN_READONLY);
}

TEST_F(FileDialogTest, TheCallersOwnPatternStartsTheListWhenItFitsItsBuffer) {
    struct Case {
        // The size the dialog is told the custom filter buffer has. The full pair takes 12 bytes:
        // "Mine" and its 0, "*.doc" and its 0, and the literal's terminator. With 4 even the
        // label's 0 lies outside.
        DWORD room;
        std::vector<std::string> files;
        std::string name;
    };
    const Case cases[] = {
        {sizeof "Mine\0*.doc\0", {"c.doc"}, "*.doc"},
        {4, {"a.txt", "b.TXT"}, "*.txt"}, // the pair runs past its buffer: the first type instead
    };
    for (const Case& c : cases) {
        char custom[] = "Mine\0*.doc\0";
        OPENFILENAME ofn = structure();
        ofn.lpstrCustomFilter = custom;
        ofn.nMaxCustFilter = c.room;
        // 0 asks for the custom pair; when that pair cannot be used, the dialog starts with the
        // first type of lpstrFilter.
        ofn.nFilterIndex = 0;
        std::vector<std::string> files;
        std::string name;
        thenLook([&](HWND dialog) {
            files = listLines(dialog, lst1);
            name = itemText(dialog, edt1);
            press(VK_ESCAPE);
        });
        EXPECT_FALSE(GetOpenFileName(&ofn));
        EXPECT_EQ(files, c.files) << c.room;
        EXPECT_EQ(name, c.name) << c.room;
    }
}

TEST_F(FileDialogTest, WildcardsRefilterAndDirectoryNamesChangeIntoThem) {
    OPENFILENAME ofn = structure();
    std::vector<std::string> docs, inner, parent;
    std::string nameAfterPattern, shownInSub, nameInSub, shownBack;
    // A name with a wildcard does not close the dialog; it replaces the pattern of the file list,
    // and the dialog waits for the next step.
    thenEnter("*.doc");
    thenLook([&](HWND dialog) {
        docs = listLines(dialog, lst1);
        nameAfterPattern = itemText(dialog, edt1);
        type("SUB");
        press(VK_RETURN);
    });
    thenLook([&](HWND dialog) {
        inner = listLines(dialog, lst1);
        shownInSub = itemText(dialog, stc1);
        nameInSub = itemText(dialog, edt1);
        // Back up by the directory list: the line of the parent, then Enter.
        const std::vector<std::string> lines = listLines(dialog, lst2);
        // sub has no directories of its own, so the last line is sub itself and the one before it,
        // at size - 2, is its parent.
        POINT p = lineCentre(dialog, lst2, INT(lines.size() - 2));
        click(p.x, p.y);
        press(VK_RETURN);
    });
    thenLook([&](HWND dialog) {
        shownBack = itemText(dialog, stc1);
        parent = listLines(dialog, lst1);
        pressWith(VK_MENU, 'N'); // back to the name by its label's mnemonic
        // The list still shows *.doc files, but a name typed in full is not held to that pattern.
        // The path comes back with the spelling on disk, not the one typed.
        type("Sub/Inner.TXT");
        press(VK_RETURN);
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(std::string(file), dir + "/sub/inner.txt") << "each part of the path is found without case";
    EXPECT_EQ(docs, std::vector<std::string>{"c.doc"});
    EXPECT_EQ(nameAfterPattern, "*.doc");
    EXPECT_EQ(shownInSub, dir + "/sub") << "the name is found without case";
    EXPECT_EQ(nameInSub, "*.doc") << "the pattern stays with the new directory";
    // sub holds just inner.txt, which the *.doc pattern carried over does not take.
    EXPECT_TRUE(inner.empty());
    EXPECT_EQ(shownBack, dir);
    EXPECT_EQ(parent, std::vector<std::string>{"c.doc"});
}

TEST_F(FileDialogTest, EachBadNameGetsAMessageAndStaysForTheUserToMend) {
    struct Case {
        std::string typed;
        std::string message; // a part of the message's text
    };
    // 300 characters are more than the 260 bytes of the fixture's file buffer.
    const std::string longName(300, 'x');
    // The cases separate checks that could mask each other: a missing file from a missing
    // directory, an existing path that is no regular file, a wildcard in the directory part, where
    // it is refused, and an overlong directory in front of an otherwise good pattern.
    const std::vector<Case> cases = {
        {"missing.txt", "File not found."},
        {"nodir/x.txt", "Path not found."},
        {"bad|name.txt", "not valid"},
        {"co:n.txt", "not valid"},
        {"/dev/null", "This is not a file."},
        {"sub*/x.txt", "not valid"},
        {longName, "too long"},
        {longName + "/*.txt", "too long"},
    };
    // Each round opens its own dialog with three steps: type the name, answer the message, then
    // look and press Escape.
    for (const Case& c : cases) {
        OPENFILENAME ofn = structure();
        std::vector<std::string> texts;
        std::string nameAfter, shownAfter;
        thenEnter(c.typed);
        thenMessage(texts);
        thenLook([&](HWND dialog) {
            nameAfter = itemText(dialog, edt1);
            shownAfter = itemText(dialog, stc1);
            press(VK_ESCAPE);
        });
        EXPECT_FALSE(GetOpenFileName(&ofn)) << c.typed;
        EXPECT_EQ(CommDlgExtendedError(), 0u) << "a cancel is no error";
        EXPECT_EQ(std::string(file), "") << "nothing returned on cancel";
        ASSERT_EQ(texts.size(), 1u) << c.typed;
        EXPECT_NE(texts[0].find(c.message), std::string::npos) << c.typed << ": " << texts[0];
        EXPECT_EQ(nameAfter, c.typed) << "the name typed is kept";
        EXPECT_EQ(shownAfter, dir);
        // An empty queue shows that the message did come and that each step met the wait it was
        // written for.
        EXPECT_TRUE(steps().empty());
    }
}

TEST_F(FileDialogTest, APathBeyondTheCallersBufferIsRefusedAndAShortOneStillFits) {
    OPENFILENAME ofn = structure();
    // "/a.txt" is 6 characters and the 0 byte makes 7. "/readme" with its 0 byte needs 8, one too
    // many, so it is refused and the dialog stays open for the shorter name.
    ofn.nMaxFile = UINT(dir.size() + 7); // room for "/a.txt" and its 0 byte, not for more
    std::vector<std::string> texts;
    thenEnter("readme");
    thenMessage(texts);
    thenEnter("a.txt");
    ASSERT_TRUE(GetOpenFileName(&ofn));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("too long"), std::string::npos) << texts[0];
    EXPECT_EQ(std::string(file), dir + "/a.txt");
}

TEST_F(FileDialogTest, FilesAndDirectoriesWithoutPermissionAreReportedAndTheDialogStaysWhereItWas) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    std::ofstream(dir + "/secret.txt") << "x";
    fs::permissions(dir + "/secret.txt", fs::perms::none);
    fs::create_directories(dir + "/locked");
    fs::permissions(dir + "/locked", fs::perms::none);
    OPENFILENAME ofn = structure();
    std::vector<std::string> texts;
    std::string shown;
    thenEnter("secret.txt");
    thenMessage(texts);
    thenEnter("locked");
    thenMessage(texts);
    thenLook([&](HWND dialog) {
        shown = itemText(dialog, stc1);
        press(VK_ESCAPE);
    });
    EXPECT_FALSE(GetOpenFileName(&ofn));
    // A directory without permissions cannot be listed, so a recursive removal of the tree could
    // fail on it.
    fs::permissions(dir + "/locked", fs::perms::owner_all);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("cannot be read"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("directory cannot be read"), std::string::npos) << texts[1];
    EXPECT_EQ(shown, dir);

    // The save dialog will not name a file that cannot be written.
    std::ofstream(dir + "/kept.txt") << "kept";
    // Readable but not writable, so a check for reading would pass and the message must come from
    // the check for writing.
    fs::permissions(dir + "/kept.txt", fs::perms::owner_read);
    OPENFILENAME save = structure(OFN_OVERWRITEPROMPT);
    thenEnter("kept.txt");
    thenMessage(texts);
    thenEnter("other.txt");
    ASSERT_TRUE(GetSaveFileName(&save));
    // texts carries on from the first dialog, so the save dialog's message is the third, at index
    // 2.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[2].find("read-only"), std::string::npos) << texts[2];
    EXPECT_EQ(std::string(file), dir + "/other.txt");
}

TEST_F(FileDialogTest, SaveAsAddsTheDefaultExtensionAndAsksBeforeReplacingAFile) {
    OPENFILENAME ofn = structure(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
    ofn.lpstrDefExt = "txt";
    ofn.lpstrTitle = "Keep As";
    std::vector<std::string> texts;
    std::string caption;
    thenLook([&](HWND dialog) {
        char text[64] = {};
        GetWindowText(dialog, text, sizeof text);
        caption = text;
        // The default extension turns "a" into a.txt, which exists, and that brings up the
        // question about replacing it.
        type("a");
        press(VK_RETURN);
    });
    thenMessage(texts); // Enter answers No, the default
    thenLook([&](HWND dialog) {
        // After No the edit control still holds what was typed, without the added extension.
        EXPECT_EQ(itemText(dialog, edt1), "a");
        type("new");
        press(VK_RETURN);
    });
    ASSERT_TRUE(GetSaveFileName(&ofn));
    EXPECT_EQ(caption, "Keep As");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("already exists"), std::string::npos) << texts[0];
    EXPECT_EQ(std::string(file), dir + "/new.txt");
    EXPECT_FALSE(fs::exists(dir + "/new.txt")) << "the dialog only names the file";

    OPENFILENAME again = structure(OFN_OVERWRITEPROMPT);
    thenEnter("a.txt");
    // Y with its character picks Yes by its mnemonic, so the call succeeds with the name of the
    // existing file.
    thenMessage(texts, 'Y', "y");
    ASSERT_TRUE(GetSaveFileName(&again));
    EXPECT_EQ(std::string(file), dir + "/a.txt");
}

TEST_F(FileDialogTest, TheHookSeesTheDialogsMessagesAndMayKeepItOpen) {
    OPENFILENAME ofn = structure();
    hookKeepsOk() = true;
    thenEnter("a.txt");
    thenLook([&](HWND dialog) {
        // Turned off before Enter is pressed again. The first OK was swallowed by the hook; this
        // one gets through with the same name still in the edit control.
        hookKeepsOk() = false;
        EXPECT_TRUE(IsWindow(dialog));
        press(VK_RETURN);
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(std::string(file), dir + "/a.txt");
    // The hook hears nothing before WM_INITDIALOG, so it can rely on having seen the structure's
    // address first.
    EXPECT_EQ(hookMessages().front(), UINT(WM_INITDIALOG));
}

TEST_F(FileDialogTest, ACallersTemplateWithOnlySomeOfTheControlsKeepsItsCaptionAndStillWorks) {
    user::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.cx = 160;
    t.cy = 80;
    t.caption = "Pick One";
    // The controls share their left edge and size; class, id, row and extra styles are what vary.
    auto control = [](const char* cls, WORD id, INT y, DWORD style) {
        user::DialogItemTemplate item;
        item.className = cls;
        item.id = id;
        item.x = 4;
        item.y = y;
        item.cx = 100;
        item.cy = 12;
        item.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | style;
        return item;
    };
    // There is no directory list, no type list and no static text for the path, so the dialog has
    // to work without finding those controls.
    t.items = {control("edit", edt1, 4, WS_BORDER | ES_AUTOHSCROLL),
               control("listbox", lst1, 20, LBS_SORT | LBS_NOTIFY), control("button", IDOK, 60, BS_DEFPUSHBUTTON)};
    const std::vector<uint8_t> bytes = user::writeDialogTemplate(t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(bytes.size()));
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);

    OPENFILENAME ofn = structure();
    ofn.Flags |= OFN_ENABLETEMPLATEHANDLE;
    // With OFN_ENABLETEMPLATEHANDLE, hInstance carries the handle of the memory block holding the
    // template, not a module.
    ofn.hInstance = HINSTANCE(block);
    std::string caption;
    std::vector<std::string> files;
    std::vector<std::string> texts;
    thenLook([&](HWND dialog) {
        char text[64] = {};
        GetWindowText(dialog, text, sizeof text);
        caption = text;
        files = listLines(dialog, lst1);
        type("gone.txt");
        press(VK_RETURN);
    });
    thenMessage(texts);
    thenEnter("b.txt");
    ASSERT_TRUE(GetOpenFileName(&ofn));
    // The caller still owns the block after the call and frees it once the dialog is done with it.
    GlobalFree(block);
    EXPECT_EQ(caption, "Pick One");
    EXPECT_EQ(files, (std::vector<std::string>{"a.txt", "b.TXT"}));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("File not found."), std::string::npos);
    EXPECT_EQ(std::string(file), dir + "/b.TXT") << "the file is found without case";
}

TEST_F(FileDialogTest, AStructureTheDialogCannotUseIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        // Breaks one thing in an otherwise usable structure, so the error reported can be traced
        // to that change. For "instance" and "template" it is the flag alone, as hInstance is
        // still zero.
        std::function<void(OPENFILENAME&)> spoil;
        DWORD error;
    };
    const std::vector<Case> cases = {
        {"size", [](OPENFILENAME& o) { o.lStructSize = 12; }, CDERR_STRUCTSIZE},
        {"no buffer", [](OPENFILENAME& o) { o.lpstrFile = nullptr; }, CDERR_INITIALIZATION},
        {"one byte", [](OPENFILENAME& o) { o.nMaxFile = 1; }, FNERR_BUFFERTOOSMALL},
        {"hook", [](OPENFILENAME& o) { o.lpfnHook = nullptr; }, CDERR_NOHOOK},
        {"instance", [](OPENFILENAME& o) { o.Flags |= OFN_ENABLETEMPLATE; }, CDERR_NOHINSTANCE},
        {"template", [](OPENFILENAME& o) { o.Flags |= OFN_ENABLETEMPLATEHANDLE; }, CDERR_NOTEMPLATE},
    };
    for (const Case& c : cases) {
        OPENFILENAME ofn = structure();
        c.spoil(ofn);
        // No steps are queued: a refusal has to come before any dialog opens, and one that did
        // open would be caught by the check in TearDown.
        EXPECT_FALSE(GetOpenFileName(&ofn)) << c.what;
        EXPECT_EQ(CommDlgExtendedError(), c.error) << c.what;
    }
    EXPECT_FALSE(GetSaveFileName(nullptr));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_INITIALIZATION));

    char name[8];
    // When the buffer is too small the result is the size needed: "report.txt" has 10 characters,
    // and the 0 byte makes 11. Success gives 0, and a path ending in a slash has no file name and
    // gives -1.
    EXPECT_EQ(GetFileTitle("/a/b/report.txt", name, 4), 11);
    EXPECT_EQ(GetFileTitle("/a/b/", name, sizeof name), -1);
    char wide[16];
    EXPECT_EQ(GetFileTitle("/a/b/report.txt", wide, sizeof wide), 0);
    EXPECT_STREQ(wide, "report.txt");
}
