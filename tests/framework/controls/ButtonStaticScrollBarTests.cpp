// CButton, CStatic and CScrollBar against their controls.
#include "tests/framework/controls/ControlFixture.h"

namespace {

using SmallControlTest = fwtest::ControlFixture;

// Each step reads back through CButton what the step before it set, on two live buttons: one with
// three check states, one plain push button.
TEST_F(SmallControlTest, ButtonChecksStatesAndStyles) {
    CButton check;
    ASSERT_TRUE(check.Create("&Check", WS_VISIBLE | BS_AUTO3STATE, CRect(10, 10, 110, 30), &m_parent, 5));
    EXPECT_EQ(textOf(check.m_hWnd), "&Check");
    EXPECT_EQ(check.GetButtonStyle(), (UINT)BS_AUTO3STATE);
    for (int state : {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}) {
        check.SetCheck(state);
        EXPECT_EQ(check.GetCheck(), state);
        // The low two bits hold the check: 1 for checked, 2 for indeterminate, 0 for unchecked.
        // BST_PUSHED is 4 and lies outside the mask.
        EXPECT_EQ(check.GetState() & 0x0003, (UINT)state) << "the state holds the check";
    }
    check.SetState(TRUE);
    EXPECT_TRUE(check.GetState() & BST_PUSHED);
    check.SetState(FALSE);
    EXPECT_FALSE(check.GetState() & BST_PUSHED);

    CButton push;
    ASSERT_TRUE(push.Create("Go", WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 40, 110, 60), &m_parent, 6));
    // The type can change after creation; WM_GETDLGCODE is how a dialog learns which button is the
    // default one, so it must follow the change.
    push.SetButtonStyle(BS_DEFPUSHBUTTON);
    EXPECT_EQ(push.GetButtonStyle(), (UINT)BS_DEFPUSHBUTTON);
    EXPECT_TRUE(push.SendMessage(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON);
}

TEST_F(SmallControlTest, StaticShowsTheIconItIsGiven) {
    CStatic label;
    ASSERT_TRUE(label.Create("Sum:", WS_VISIBLE | SS_LEFT, CRect(10, 10, 110, 30), &m_parent));
    EXPECT_EQ(label.GetDlgCtrlID(), -1) << "a static's id is -1 unless given";
    EXPECT_EQ(textOf(label.m_hWnd), "Sum:");

    CStatic icon;
    // No text is given because an SS_ICON static reads its text as the name of an icon resource.
    ASSERT_TRUE(icon.Create(nullptr, WS_VISIBLE | SS_ICON, CRect(10, 40, 50, 80), &m_parent, 9));
    const HICON hIcon = ::LoadIcon(0, IDI_HAND);
    ASSERT_NE(hIcon, 0);
    EXPECT_EQ(icon.SetIcon(hIcon), 0) << "none before";
    EXPECT_EQ(icon.GetIcon(), hIcon);
    // Setting 0 takes the icon away and hands back the previous one. An icon from LoadIcon is
    // shared, so nothing has to destroy it.
    EXPECT_EQ(icon.SetIcon(0), hIcon);
}

TEST_F(SmallControlTest, ScrollBarKeepsItsPositionInsideItsRange) {
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE | SBS_HORZ, CRect(10, 10, 210, 26), &m_parent, 11));
    bar.SetScrollRange(-10, 50);
    int nMin = 0, nMax = 0;
    bar.GetScrollRange(&nMin, &nMax);
    EXPECT_EQ(nMin, -10);
    EXPECT_EQ(nMax, 50);
    // A new bar stands at 0, which lies inside -10 to 50, so setting the range did not move it.
    EXPECT_EQ(bar.SetScrollPos(20), 0) << "the position before";
    EXPECT_EQ(bar.GetScrollPos(), 20);
    // 99 is past the end, so the position is held at the maximum, 50.
    bar.SetScrollPos(99);
    EXPECT_EQ(bar.GetScrollPos(), 50);
    bar.ShowScrollBar(FALSE);
    EXPECT_FALSE(bar.IsWindowVisible());
    bar.ShowScrollBar(TRUE);
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_TRUE(bar.EnableScrollBar(ESB_DISABLE_BOTH));
    EXPECT_TRUE(bar.EnableScrollBar(ESB_ENABLE_BOTH));
}

} // namespace
