// The dialog keyboard through IsDialogMessage: Tab order, arrow keys in
// groups, Enter, Escape, mnemonics and the default button's highlight.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"

using namespace dlgtest;

namespace {

class DialogKeyboardTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        commands().clear();
        dialog = createDialogFrom(keyboardDialog(true), recordingDialogProc);
        pumpDialog(dialog);
        ASSERT_NE(dialog, 0);
    }

    WORD focusId() { return WORD(GetDlgCtrlID(GetFocus())); }
    void focus(WORD id) { SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, id), TRUE); }
    bool looksDefault(WORD id) { return SendDlgItemMessage(dialog, id, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON; }
    std::vector<WORD> commandIds() {
        std::vector<WORD> ids;
        for (const Command& c : commands())
            ids.push_back(c.id);
        return ids;
    }

    HWND dialog = 0;
};

} // namespace

TEST_F(DialogKeyboardTest, TabAndShiftTabVisitTheTabStopsInOrder) {
    std::vector<WORD> order;
    for (int i = 0; i < 5; ++i) {
        press(VK_TAB);
        pumpDialog(dialog);
        order.push_back(focusId());
    }
    EXPECT_EQ(order, (std::vector<WORD>{12, 15, IDOK, IDCANCEL, 11}));
    pressWith(VK_SHIFT, VK_TAB);
    pumpDialog(dialog);
    EXPECT_EQ(focusId(), IDCANCEL);
    EXPECT_TRUE(commands().empty());
}

TEST_F(DialogKeyboardTest, ArrowsMoveWithinTheGroupAndCheckAutoRadioButtons) {
    focus(12);
    std::vector<WORD> visited;
    for (uint16_t k : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}) {
        press(k);
        pumpDialog(dialog);
        visited.push_back(focusId());
    }
    EXPECT_EQ(visited, (std::vector<WORD>{13, 14, 12, 14}));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 14), 1);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 12), 0);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 13), 0);
    // The checked radio button is where Tab enters the group.
    focus(11);
    press(VK_TAB);
    pumpDialog(dialog);
    EXPECT_EQ(focusId(), 14);
}

TEST_F(DialogKeyboardTest, EnterPressesTheDefaultOrTheFocusedPushButton) {
    struct Case {
        const char* name;
        WORD focusOn;
        WORD defaultId; // 0 keeps the template's
        WORD command;
    };
    const Case cases[] = {
        {"default button", 11, 0, IDOK},
        {"focused push button", 15, 0, 15},
        {"changed default", 11, 15, 15},
    };
    for (const Case& c : cases) {
        commands().clear();
        SendMessage(dialog, DM_SETDEFID, c.defaultId ? c.defaultId : WORD(IDOK), 0);
        focus(c.focusOn);
        press(VK_RETURN);
        pumpDialog(dialog);
        EXPECT_EQ(commandIds(), (std::vector<WORD>{c.command})) << c.name;
        if (!IsWindow(dialog))
            break;
    }
}

TEST_F(DialogKeyboardTest, EscapeAndCloseSendCancelWithoutACancelButtonOrWithADisabledOne) {
    // A dialog that disables its Cancel button to close itself still hears
    // the user's cancel request from the keyboard and the system menu.
    struct Case {
        const char* name;
        bool withCancel;
        bool byClose;
        bool nothingFocused; // every control disabled, the focused one with them
    };
    for (const Case c :
         {Case{"no Cancel, Escape", false, false, false}, Case{"disabled Cancel, Escape", true, false, false},
          Case{"disabled Cancel, Close", true, true, false}, Case{"nothing focused, Escape", true, false, true}}) {
        SCOPED_TRACE(c.name);
        DestroyWindow(dialog);
        commands().clear();
        user::DialogTemplate t = keyboardDialog(true);
        if (!c.withCancel)
            t.items.pop_back();
        dialog = createDialogFrom(t, recordingDialogProc);
        ASSERT_EQ(GetDlgItem(dialog, IDCANCEL) != 0, c.withCancel);
        EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
        if (c.nothingFocused) {
            for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                EnableWindow(child, FALSE);
            ASSERT_EQ(GetFocus(), HWND(0));
        }
        const size_t beeps = host().beeps().size();
        if (c.byClose)
            SendMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        else
            press(VK_ESCAPE);
        pumpDialog(dialog);
        ASSERT_EQ(commands().size(), 1u);
        EXPECT_EQ(commands()[0].id, IDCANCEL);
        EXPECT_EQ(host().beeps().size(), beeps);
    }
}

TEST_F(DialogKeyboardTest, MnemonicsReachTheirControls) {
    // Alt+letter clicks a check box; a label's letter goes to the next control.
    pressWith(VK_MENU, 'C');
    pumpDialog(dialog);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 11), 1);
    focus(15);
    pressWith(VK_MENU, 'L');
    pumpDialog(dialog);
    EXPECT_EQ(focusId(), 11);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 11), 0);
    // A plain letter works where the focus takes no characters: "&Go" is pressed.
    commands().clear();
    type("g");
    pumpDialog(dialog);
    EXPECT_EQ(commandIds(), (std::vector<WORD>{15}));
    // The radio button "Radio &2" gets the focus and its check.
    pressWith(VK_MENU, '2');
    pumpDialog(dialog);
    EXPECT_EQ(focusId(), 13);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 13), 1);
}

TEST_F(DialogKeyboardTest, TheDefaultHighlightMovesWithTheFocus) {
    EXPECT_TRUE(looksDefault(IDOK));
    focus(15);
    EXPECT_TRUE(looksDefault(15));
    EXPECT_FALSE(looksDefault(IDOK));
    press(VK_TAB); // to OK
    press(VK_TAB); // to Cancel
    pumpDialog(dialog);
    EXPECT_TRUE(looksDefault(IDCANCEL));
    EXPECT_FALSE(looksDefault(IDOK));
    EXPECT_FALSE(looksDefault(15));
    press(VK_TAB); // to the check box: the default button shows again
    pumpDialog(dialog);
    EXPECT_TRUE(looksDefault(IDOK));
    EXPECT_FALSE(looksDefault(IDCANCEL));
}
