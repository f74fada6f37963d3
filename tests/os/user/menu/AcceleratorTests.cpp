// Accelerator tables: reading, matching keys with their shift states, and
// TranslateAccelerator's commands.
#include <gtest/gtest.h>

#include "../dialog/PlatformFixture.h"
#include "platform/os/user/menu/AcceleratorTable.h"
#include "platform/os/user/menu/MenuBar.h"

using dlgtest::Bytes;

namespace {

// Accelerator tables are tested at three levels: parsing the resource bytes, matching one message
// against the entries, and TranslateAccelerator acting on a window with menus. This table of seven
// entries serves the first three tests; each entry is a flag byte followed by a key word and a
// command word, and 0x80 in the flags marks the end, so that entry has to come last. The final
// test builds its own table and two frames, whose procedure writes to a shared log that is emptied
// before each case.
Bytes acceleratorResource() {
    Bytes a;
    a.b(FVIRTKEY | FCONTROL).w('N').w(57600);
    a.b(FVIRTKEY | FALT).w(VK_BACK).w(57643);
    a.b(FVIRTKEY | FSHIFT).w(VK_DELETE).w(57635);
    a.b(FVIRTKEY).w(VK_F6).w(57680);
    a.b(0).w('a').w(300);
    a.b(FALT).w('b').w(301);
    a.b(0x80 | FVIRTKEY).w(VK_F4).w(SC_CLOSE);
    return a;
}

// Only the tests that call TranslateAccelerator need windows and modules; parsing and matching
// work on plain data and use TEST.
class AcceleratorTest : public dlgtest::PlatformFixture {};

} // namespace

TEST(AcceleratorTable, ReadsEntriesToTheLastAndRefusesAnUnendedTable) {
    Bytes a = acceleratorResource();
    std::vector<user::Accelerator> entries;
    ASSERT_TRUE(user::parseAccelerators(a.data.data(), a.data.size(), entries));
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[6].flags, FVIRTKEY); // the end mark is not kept
    EXPECT_EQ(entries[6].command, SC_CLOSE);
    // Each shorter length must fail, even one that falls between entries: seven entries of 5 bytes
    // make 35, and the first 30 hold six whole entries but no end mark.
    for (size_t n = 0; n < a.data.size(); ++n)
        EXPECT_FALSE(user::parseAccelerators(a.data.data(), n, entries)) << n;
}

TEST(AcceleratorTable, MatchesKeysWithExactlyTheirShiftStates) {
    Bytes a = acceleratorResource();
    std::vector<user::Accelerator> entries;
    ASSERT_TRUE(user::parseAccelerators(a.data.data(), a.data.size(), entries));
    struct Case {
        UINT message;
        WPARAM key;
        user::KeyShifts shifts;
        int command; // -1: no match
    };
    // The shifts are Shift, Control, Alt in that order. A match needs the exact set: Ctrl+N finds
    // 57600, while N alone or Ctrl+Shift+N finds nothing. Virtual-key entries answer key-down
    // messages and character entries answer character messages.
    const Case cases[] = {
        {WM_KEYDOWN, 'N', {false, true, false}, 57600},
        {WM_KEYDOWN, 'N', {false, false, false}, -1},
        {WM_KEYDOWN, 'N', {true, true, false}, -1},
        {WM_SYSKEYDOWN, VK_BACK, {false, false, true}, 57643},
        {WM_KEYDOWN, VK_DELETE, {true, false, false}, 57635},
        {WM_KEYDOWN, VK_F6, {false, false, false}, 57680},
        {WM_KEYUP, VK_F6, {false, false, false}, -1},
        {WM_CHAR, 'a', {false, false, false}, 300},
        {WM_CHAR, 'A', {true, false, false}, -1},
        {WM_SYSCHAR, 'b', {false, false, true}, 301},
        {WM_CHAR, 'b', {false, false, false}, -1},
        {WM_KEYDOWN, 'A', {false, false, false}, -1}, // a character entry does not match a key
    };
    for (const Case& c : cases) {
        const user::Accelerator* a = user::matchAccelerator(entries, c.message, c.key, c.shifts);
        // A null result becomes -1, which no command can equal, since even the large ones such as
        // 57680 stay positive as int.
        EXPECT_EQ(a ? int(a->command) : -1, c.command) << c.message << " " << c.key;
    }
}

TEST_F(AcceleratorTest, TranslateSendsCommandsSystemCommandsAndSkipsDisabledItems) {
    // The middle number is the resource's id: LoadAccelerators finds 1 here and returns 0 for 2.
    HINSTANCE module = addModule({{9, 1, acceleratorResource().data}});
    HACCEL table = LoadAccelerators(module, MAKEINTRESOURCE(1));
    ASSERT_NE(table, 0);
    // Loading the same resource again yields the same handle, not a second table.
    EXPECT_EQ(LoadAccelerators(module, MAKEINTRESOURCE(1)), table);
    EXPECT_EQ(LoadAccelerators(module, MAKEINTRESOURCE(2)), 0);

    HWND hwnd = makeTopLevel();
    HMENU bar = CreateMenu();
    // F6's command sits in the bar itself, grayed, so the key matches but its command is withheld.
    AppendMenu(bar, MF_STRING | MF_GRAYED, 57680, "Next");
    SetMenu(hwnd, bar);
    // The counts below are exact, so messages from creating the window and setting its menu must
    // go first.
    dlgtest::recorded().clear();

    MSG f6{hwnd, WM_KEYDOWN, VK_F6, 0, 0, {0, 0}};
    EXPECT_TRUE(TranslateAccelerator(hwnd, table, &f6)); // consumed, but grayed: no command
    EXPECT_TRUE(dlgtest::recordedOf(WM_COMMAND).empty());
    // WM_INITMENU goes out even though no command follows: the program gets its chance to update
    // the menu before the item's state decides.
    EXPECT_EQ(dlgtest::recordedOf(WM_INITMENU).size(), 1u);

    MSG a{hwnd, WM_CHAR, 'a', 0, 0, {0, 0}};
    EXPECT_TRUE(TranslateAccelerator(hwnd, table, &a));
    auto commands = dlgtest::recordedOf(WM_COMMAND);
    // The log has not been cleared since F6, so a count of one also confirms that F6 sent no
    // command. Command 300 is in no menu of the window and is sent all the same.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 300);
    EXPECT_EQ(HIWORD(commands[0].lParam), 1); // from an accelerator

    MSG f4{hwnd, WM_KEYDOWN, VK_F4, 0, 0, {0, 0}};
    EXPECT_TRUE(TranslateAccelerator(hwnd, table, &f4));
    // SC_CLOSE belongs to the window's system menu, so it arrives as WM_SYSCOMMAND rather than
    // WM_COMMAND.
    auto system = dlgtest::recordedOf(WM_SYSCOMMAND);
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0].wParam, SC_CLOSE);

    MSG other{hwnd, WM_KEYDOWN, 'Q', 0, 0, {0, 0}};
    // FALSE tells a message loop that the key is still its own to translate and dispatch.
    EXPECT_FALSE(TranslateAccelerator(hwnd, table, &other));
    DestroyWindow(hwnd);
}

namespace {

// A frame whose update handler grays Undo whenever a popup opens, as the
// class library grays commands that have no handler, and which notes the
// bar item shown selected while each command runs.
struct FrameLog {
    std::vector<dlgtest::RecordedMessage> messages;
    // One entry per WM_COMMAND, in order: the bar position shown selected at that moment, or -1
    // for none.
    std::vector<int> selectedDuringCommand;
};
// A window procedure gets no pointer to the test, so both reach the log through this function;
// assigning {} to it empties it.
FrameLog& frameLog() {
    static FrameLog log;
    return log;
}

// Logs the two menu-update messages and WM_COMMAND, and leaves the rest to DefWindowProc. Undo
// (57643) is grayed inside WM_INITMENUPOPUP, so the item has already changed when the sender goes
// on to check it. In the File popup, which lacks that id, the call changes nothing.
LRESULT updatingFrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
        frameLog().messages.push_back({hwnd, msg, wParam, lParam});
        if (msg == WM_INITMENUPOPUP)
            EnableMenuItem(HMENU(wParam), 57643, MF_BYCOMMAND | MF_GRAYED);
        return 0;
    case WM_COMMAND:
        frameLog().messages.push_back({hwnd, msg, wParam, lParam});
        // Has to be asked here, while the command runs: the selection is gone again once
        // TranslateAccelerator returns.
        frameLog().selectedDuringCommand.push_back(user::selectedMenuBarItem(hwnd));
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace

TEST_F(AcceleratorTest, TheMenusAreUpdatedFirstAndTheBarItemShowsSelectedWhileTheCommandRuns) {
    Bytes resource;
    resource.b(FVIRTKEY | FCONTROL).w('N').w(57600);
    resource.b(FVIRTKEY | FCONTROL).w('Z').w(57643);
    resource.b(FVIRTKEY | FCONTROL | FNOINVERT).w('C').w(57634);
    resource.b(0x80 | FVIRTKEY).w(VK_F6).w(57680);
    HINSTANCE module = addModule({{9, 2, resource.data}});

    WNDCLASS wc{};
    wc.lpfnWndProc = updatingFrameProc;
    wc.lpszClassName = "UpdatingFrame";
    RegisterClass(&wc);
    // Two frames with the same menus share the one table.
    HWND frames[2];
    HMENU files[2], edits[2];
    for (int i = 0; i < 2; ++i) {
        frames[i] = CreateWindow("UpdatingFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, INT(50 + 300 * i), 50, 280,
                                 200, 0, 0, 0, nullptr);
        HMENU bar = CreateMenu();
        files[i] = CreatePopupMenu();
        edits[i] = CreatePopupMenu();
        AppendMenu(files[i], MF_STRING, 57600, "&New\tCtrl+N");
        AppendMenu(edits[i], MF_STRING, 57643, "&Undo\tCtrl+Z");
        AppendMenu(edits[i], MF_STRING, 57634, "&Copy\tCtrl+C");
        // File is position 0 and Edit position 1; the cases expect these numbers both in
        // WM_INITMENUPOPUP's low word and as the selected item.
        AppendMenu(bar, MF_POPUP, files[i], "&File");
        AppendMenu(bar, MF_POPUP, edits[i], "&Edit");
        SetMenu(frames[i], bar);
    }
    pump();
    HACCEL table = LoadAccelerators(module, MAKEINTRESOURCE(2));
    ASSERT_NE(table, 0);
    EXPECT_EQ(LoadAccelerators(module, MAKEINTRESOURCE(2)), table);

    BYTE keys[256];
    GetKeyboardState(keys);
    // The high bit marks a key as down. Writing Ctrl into the keyboard state lets the hand-made
    // WM_KEYDOWN messages below match Ctrl entries without any Ctrl message being sent.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    struct Case {
        const char* name;
        int frame;
        WPARAM key;
        std::vector<dlgtest::RecordedMessage> messages; // hwnd filled in below
        std::vector<int> selected;
    };
    // The window stays 0 in these expected messages; the loop compares the recorded one with the
    // case's frame instead.
    auto init = [](UINT msg, WPARAM w, LPARAM l) { return dlgtest::RecordedMessage{0, msg, w, l}; };
    auto command = [](UINT id) { return dlgtest::RecordedMessage{0, WM_COMMAND, id, MAKELPARAM(0, 1)}; };
    // A full run is WM_INITMENU for the bar, WM_INITMENUPOPUP for the one popup holding the
    // command, then WM_COMMAND. Ctrl+Z stops after two messages because the handler has just
    // grayed Undo, so nothing is noted as selected. Ctrl+C does run its command, but FNOINVERT
    // leaves the bar unselected, hence -1.
    const Case cases[] = {
        {"a command of File",
         0,
         'N',
         {init(WM_INITMENU, GetMenu(frames[0]), 0), init(WM_INITMENUPOPUP, files[0], MAKELPARAM(0, 0)), command(57600)},
         {0}},
        {"the same key in the other frame",
         1,
         'N',
         {init(WM_INITMENU, GetMenu(frames[1]), 0), init(WM_INITMENUPOPUP, files[1], MAKELPARAM(0, 0)), command(57600)},
         {0}},
        {"a command its update grays sends nothing",
         0,
         'Z',
         {init(WM_INITMENU, GetMenu(frames[0]), 0), init(WM_INITMENUPOPUP, edits[0], MAKELPARAM(1, 0))},
         {}},
        {"FNOINVERT: the bar stays as it is",
         1,
         'C',
         {init(WM_INITMENU, GetMenu(frames[1]), 0), init(WM_INITMENUPOPUP, edits[1], MAKELPARAM(1, 0)), command(57634)},
         {-1}},
    };
    for (const Case& c : cases) {
        frameLog() = {};
        HWND hwnd = frames[c.frame];
        MSG msg{hwnd, WM_KEYDOWN, c.key, 0, 0, {0, 0}};
        EXPECT_EQ(TranslateAccelerator(hwnd, table, &msg), 1) << c.name;
        const auto& seen = frameLog().messages;
        // Stops the test on a different count, since the loop below indexes the expected messages
        // by the recorded ones.
        ASSERT_EQ(seen.size(), c.messages.size()) << c.name;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].hwnd, hwnd) << c.name << " " << i;
            EXPECT_EQ(seen[i].message, c.messages[i].message) << c.name << " " << i;
            EXPECT_EQ(seen[i].wParam, c.messages[i].wParam) << c.name << " " << i;
            EXPECT_EQ(seen[i].lParam, c.messages[i].lParam) << c.name << " " << i;
        }
        EXPECT_EQ(frameLog().selectedDuringCommand, c.selected) << c.name;
        EXPECT_EQ(user::selectedMenuBarItem(hwnd), -1) << c.name;
    }
    // Ctrl has to be up again before F6: its entry carries no FCONTROL and would not match with
    // Ctrl held.
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    // A key in no menu is still a command.
    frameLog() = {};
    MSG f6{frames[0], WM_KEYDOWN, VK_F6, 0, 0, {0, 0}};
    EXPECT_EQ(TranslateAccelerator(frames[0], table, &f6), 1);
    // WM_INITMENU and the command; no popup holds 57680, so no WM_INITMENUPOPUP comes between
    // them.
    ASSERT_EQ(frameLog().messages.size(), 2u);
    EXPECT_EQ(frameLog().messages[1].wParam, 57680);
    for (HWND frame : frames)
        DestroyWindow(frame);
}
