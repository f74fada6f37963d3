// Accelerator tables: reading, matching keys with their shift states, and
// TranslateAccelerator's commands.
#include <gtest/gtest.h>

#include "../dialog/PlatformFixture.h"
#include "platform/os/user/menu/AcceleratorTable.h"

using dlgtest::Bytes;

namespace {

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

class AcceleratorTest : public dlgtest::PlatformFixture {};

} // namespace

TEST(AcceleratorTable, ReadsEntriesToTheLastAndRefusesAnUnendedTable) {
    Bytes a = acceleratorResource();
    std::vector<user::Accelerator> entries;
    ASSERT_TRUE(user::parseAccelerators(a.data.data(), a.data.size(), entries));
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[6].flags, FVIRTKEY); // the end mark is not kept
    EXPECT_EQ(entries[6].command, SC_CLOSE);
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
        EXPECT_EQ(a ? int(a->command) : -1, c.command) << c.message << " " << c.key;
    }
}

TEST_F(AcceleratorTest, TranslateSendsCommandsSystemCommandsAndSkipsDisabledItems) {
    HINSTANCE module = addModule({{9, 1, acceleratorResource().data}});
    HACCEL table = LoadAccelerators(module, MAKEINTRESOURCE(1));
    ASSERT_NE(table, 0);
    EXPECT_EQ(LoadAccelerators(module, MAKEINTRESOURCE(1)), table);
    EXPECT_EQ(LoadAccelerators(module, MAKEINTRESOURCE(2)), 0);

    HWND hwnd = makeTopLevel();
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING | MF_GRAYED, 57680, "Next");
    SetMenu(hwnd, bar);
    dlgtest::recorded().clear();

    MSG f6{hwnd, WM_KEYDOWN, VK_F6, 0, 0, {0, 0}};
    EXPECT_TRUE(TranslateAccelerator(hwnd, table, &f6)); // consumed, but grayed: no command
    EXPECT_TRUE(dlgtest::recordedOf(WM_COMMAND).empty());
    EXPECT_EQ(dlgtest::recordedOf(WM_INITMENU).size(), 1u);

    MSG a{hwnd, WM_CHAR, 'a', 0, 0, {0, 0}};
    EXPECT_TRUE(TranslateAccelerator(hwnd, table, &a));
    auto commands = dlgtest::recordedOf(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 300);
    EXPECT_EQ(HIWORD(commands[0].lParam), 1); // from an accelerator

    MSG f4{hwnd, WM_KEYDOWN, VK_F4, 0, 0, {0, 0}};
    EXPECT_TRUE(TranslateAccelerator(hwnd, table, &f4));
    auto system = dlgtest::recordedOf(WM_SYSCOMMAND);
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0].wParam, SC_CLOSE);

    MSG other{hwnd, WM_KEYDOWN, 'Q', 0, 0, {0, 0}};
    EXPECT_FALSE(TranslateAccelerator(hwnd, table, &other));
    DestroyWindow(hwnd);
}
