// Buttons: clicks by mouse and Space with their notifications, check and
// radio kinds, state messages, and the push button's frame.
#include <gtest/gtest.h>

#include "../dialog/DialogTestSupport.h"

using namespace dlgtest;

namespace {

class ButtonTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        commands().clear();
        user::DialogTemplate t = keyboardDialog(false);
        dialog = createDialogFrom(t, recordingDialogProc);
        pumpDialog(dialog);
        ASSERT_NE(dialog, 0);
    }

    std::vector<Command> clicksOf(WORD id) {
        std::vector<Command> out;
        for (const Command& c : commands())
            if (c.id == id && c.code == BN_CLICKED)
                out.push_back(c);
        return out;
    }

    HWND dialog = 0;
};

} // namespace

TEST_F(ButtonTest, MouseReleaseInsideClicksAndOutsideDoesNot) {
    HWND go = GetDlgItem(dialog, 15);
    POINT centre = screenCentre(go);
    click(centre.x, centre.y);
    pumpDialog(dialog);
    EXPECT_EQ(clicksOf(15).size(), 1u);
    EXPECT_EQ(GetFocus(), go);

    // Pressed, dragged off and released: no click, and the button is up again.
    mouseMove(centre.x, centre.y);
    mouseButton(centre.x, centre.y, true);
    pumpDialog(dialog);
    EXPECT_TRUE(SendMessage(go, BM_GETSTATE, 0, 0) & BST_PUSHED);
    mouseMove(centre.x + 200, centre.y + 100);
    pumpDialog(dialog);
    EXPECT_FALSE(SendMessage(go, BM_GETSTATE, 0, 0) & BST_PUSHED);
    mouseButton(centre.x + 200, centre.y + 100, false);
    pumpDialog(dialog);
    EXPECT_EQ(clicksOf(15).size(), 1u);
    EXPECT_EQ(GetCapture(), 0);

    // A disabled button takes no clicks.
    EnableWindow(go, FALSE);
    click(centre.x, centre.y);
    pumpDialog(dialog);
    EXPECT_EQ(clicksOf(15).size(), 1u);
}

TEST_F(ButtonTest, SpaceClicksOnRelease) {
    SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, 15), TRUE);
    key(VK_SPACE, true);
    pumpDialog(dialog);
    EXPECT_TRUE(clicksOf(15).empty());
    EXPECT_TRUE(SendDlgItemMessage(dialog, 15, BM_GETSTATE, 0, 0) & BST_PUSHED);
    key(VK_SPACE, false);
    pumpDialog(dialog);
    EXPECT_EQ(clicksOf(15).size(), 1u);
}

TEST_F(ButtonTest, AutomaticKindsChangeTheirCheckWhenClicked) {
    struct Case {
        WORD id;
        UINT check; // after the click
    };
    for (const Case& c : {Case{11, 1}, Case{11, 0}, Case{13, 1}, Case{12, 1}}) {
        POINT centre = screenCentre(GetDlgItem(dialog, c.id));
        click(centre.x, centre.y);
        pumpDialog(dialog);
        EXPECT_EQ(IsDlgButtonChecked(dialog, c.id), c.check) << c.id;
    }
    EXPECT_EQ(IsDlgButtonChecked(dialog, 13), 0); // the group's other radio went out
    EXPECT_EQ(clicksOf(12).size(), 1u);
    // A plain radio button is checked only by its program.
    HWND plain = CreateWindow("button", "plain", WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON, 0, 200, 80, 14, dialog,
                              HMENU(20), 0, nullptr);
    SendMessage(plain, BM_SETCHECK, 1, 0);
    EXPECT_EQ(SendMessage(plain, BM_GETCHECK, 0, 0), 1);
    EXPECT_TRUE(GetWindowLong(plain, GWL_STYLE) & WS_TABSTOP); // a checked radio is a tab stop
    SendMessage(plain, BM_SETCHECK, 0, 0);
    EXPECT_FALSE(GetWindowLong(plain, GWL_STYLE) & WS_TABSTOP);
}

TEST_F(ButtonTest, PushButtonFrameHasRoundedCornersAndTheDefaultIsThicker) {
    HWND ok = GetDlgItem(dialog, IDOK), cancel = GetDlgItem(dialog, IDCANCEL);
    SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, 11), TRUE);
    pumpDialog(dialog);
    auto at = [&](HWND button, int dx, int dy) {
        RECT r;
        GetWindowRect(button, &r);
        return pixel(r.left + dx, r.top + dy);
    };
    const uint32_t black = sysColor(COLOR_WINDOWFRAME);
    const uint32_t white = sysColor(COLOR_BTNHIGHLIGHT);
    const uint32_t background = sysColor(COLOR_WINDOW);
    EXPECT_EQ(at(ok, 0, 0), background); // the rounded corner shows the dialog
    EXPECT_EQ(at(ok, 1, 0), black);
    EXPECT_EQ(at(ok, 1, 1), black); // the second frame of the default button
    EXPECT_EQ(at(ok, 2, 2), white);
    EXPECT_EQ(at(cancel, 0, 0), background);
    EXPECT_EQ(at(cancel, 1, 1), white);
    RECT r;
    GetWindowRect(cancel, &r);
    EXPECT_EQ(pixel(r.right - 2, r.bottom - 2), sysColor(COLOR_BTNSHADOW));
}
