// The tool bar: buttons and gaps from the id table, the idle update of
// their states, clicks as commands with the prompt while held, and the
// raised, pressed and disabled looks.
#include "tests/framework/DocViewFixture.h"

#include <string>
#include <vector>

namespace {

using fwtest::commandLog;
using fwtest::CTestFrame;
using ToolBarTest = fwtest::DocViewFixture;

CRect buttonRect(const CToolBar& bar, int nIndex) {
    CRect rect;
    bar.GetItemRect(nIndex, &rect);
    return rect;
}

bool isDisabled(const CToolBar& bar, int nIndex) { return (bar.GetButtonStyle(nIndex) & TBBS_DISABLED) != 0; }

TEST_F(ToolBarTest, ButtonsTakeTheImagesInOrderWithGapsForSeparators) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CToolBar& bar = pFrame->m_wndToolBar;
    EXPECT_EQ(bar.m_nCount, 10);
    const int expectedImages[10] = {0, 1, 2, -1, 3, 4, 5, -1, 6, 7};
    for (int i = 0; i < 10; ++i) {
        UINT nID, nStyle;
        int iImage;
        bar.GetButtonInfo(i, nID, nStyle, iImage);
        EXPECT_EQ(nID, CTestFrame::buttons[i]);
        EXPECT_EQ(iImage, expectedImages[i]) << i;
        EXPECT_EQ((nStyle & TBBS_SEPARATOR) != 0, nID == ID_SEPARATOR);
        if (i > 0) {
            EXPECT_EQ(buttonRect(bar, i).left, buttonRect(bar, i - 1).right) << i;
        }
    }
    EXPECT_LT(buttonRect(bar, 3).Width(), buttonRect(bar, 2).Width()) << "a gap is narrower than a button";
    EXPECT_EQ(bar.CommandToIndex(ID_EDIT_CUT), 4);
}

TEST_F(ToolBarTest, IdleTimeDisablesButtonsWithoutAHandler) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CToolBar& bar = pFrame->m_wndToolBar;
    idle();
    const struct {
        UINT nID;
        bool disabled;
    } cases[] = {
        {ID_FILE_NEW, false},                       // the application's
        {ID_FILE_SAVE, false},                      // the document's
        {ID_EDIT_CUT, true},                        // nobody's
        {ID_TEST_ALL, false},  {ID_TEST_DOC, true}, // the document's update handler disables it
        {ID_TEST_VIEW, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isDisabled(bar, bar.CommandToIndex(c.nID)), c.disabled) << c.nID;

    // Asked not to disable what has no handler, the bar leaves it alone.
    bar.SetButtonStyle(bar.CommandToIndex(ID_EDIT_CUT), TBBS_BUTTON);
    bar.SendMessage(WM_IDLEUPDATECMDUI, FALSE);
    EXPECT_FALSE(isDisabled(bar, bar.CommandToIndex(ID_EDIT_CUT)));
}

TEST_F(ToolBarTest, AClickSendsTheCommandAndShowsThePromptWhileHeld) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CToolBar& bar = pFrame->m_wndToolBar;
    idle();
    const CPoint center = buttonRect(bar, bar.CommandToIndex(ID_TEST_ALL)).CenterPoint();
    const LPARAM at = MAKELPARAM(center.x, center.y);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    EXPECT_TRUE(bar.GetButtonStyle(5) & TBBS_PRESSED);
    EXPECT_EQ(statusText(), "Run the test command");
    // Out of the button and back: released, then pressed again.
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1, 1));
    EXPECT_FALSE(bar.GetButtonStyle(5) & TBBS_PRESSED);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, at);
    bar.SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_FALSE(bar.GetButtonStyle(5) & TBBS_PRESSED);
    EXPECT_EQ(statusText(), "Ready");
    pump();
    EXPECT_EQ(commandLog(), (std::vector<std::string>{"view all"}));

    // Let go outside the button: nothing. A disabled button takes no click.
    commandLog().clear();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    const CPoint cut = buttonRect(bar, bar.CommandToIndex(ID_EDIT_CUT)).CenterPoint();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cut.x, cut.y));
    EXPECT_FALSE(bar.GetButtonStyle(4) & TBBS_PRESSED);
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cut.x, cut.y));
    pump();
    EXPECT_TRUE(commandLog().empty());
}

TEST_F(ToolBarTest, ButtonsAreDrawnRaisedPressedAndEtched) {
    CTestFrame* pFrame = startSingleDocument();
    ASSERT_NE(pFrame, nullptr);
    CToolBar& bar = pFrame->m_wndToolBar;
    const int nIndex = bar.CommandToIndex(ID_TEST_ALL);
    const CRect rect = buttonRect(bar, nIndex);
    // The image's black square starts at (4, 3) and the image sits at (4, 3) in the button.
    const CPoint corner(rect.left + 8, rect.top + 6);
    const COLORREF black = RGB(0, 0, 0), face = ::GetSysColor(COLOR_BTNFACE), shadow = ::GetSysColor(COLOR_BTNSHADOW),
                   highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const struct {
        UINT nStyle;
        COLORREF atCorner;       // the square's top-left pixel
        COLORREF belowCorner;    // one pixel right and down of it
        COLORREF pastFarCorner;  // one pixel right and down of its bottom-right pixel
        COLORREF topLeftOfFrame; // just inside the button's outline
    } looks[] = {
        {TBBS_BUTTON, black, black, face, highlight},
        {TBBS_PRESSED, face, black, black, shadow},
        {TBBS_DISABLED, shadow, shadow, highlight, highlight},
    };
    CClientDC dc(&bar);
    for (const auto& look : looks) {
        bar.SetButtonStyle(nIndex, look.nStyle);
        bar.UpdateWindow();
        EXPECT_EQ(dc.GetPixel(corner.x, corner.y), look.atCorner) << look.nStyle;
        EXPECT_EQ(dc.GetPixel(corner.x + 1, corner.y + 1), look.belowCorner) << look.nStyle;
        EXPECT_EQ(dc.GetPixel(corner.x + 8, corner.y + 9), look.pastFarCorner) << look.nStyle;
        EXPECT_EQ(dc.GetPixel(rect.left + 1, rect.top + 1), look.topLeftOfFrame) << look.nStyle;
        EXPECT_EQ(dc.GetPixel(rect.left, rect.top + 5), ::GetSysColor(COLOR_WINDOWFRAME));
    }
}

} // namespace
