// MessageBox: the buttons of each style, the layout, the default button and
// which keys answer.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.h"
#include "platform/os/user/msgbox/MessageBoxLayout.h"

using namespace dlgtest;

namespace {

class MessageBoxTest : public PlatformFixture {};

struct SeenButton {
    WORD id;
    std::string text;
    RECT rect;
    bool isDefault;
};

// Walks the box's child windows in z-order, and the caller compares that order with the
// left-to-right labels of a case. The default is read from the DLGC_DEFPUSHBUTTON bit of each
// button's own WM_GETDLGCODE answer, so this has to run while the box is still open.
std::vector<SeenButton> buttonsOf(HWND box) {
    std::vector<SeenButton> seen;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[16] = {}, text[32] = {};
        GetClassName(c, cls, sizeof cls);
        // The text and the icon are children too; only controls whose class name is exactly
        // "button" are kept.
        if (std::string(cls) != "button")
            continue;
        GetWindowText(c, text, sizeof text);
        bool isDefault = SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON;
        seen.push_back(SeenButton{WORD(GetDlgCtrlID(c)), text, controlRect(c), isDefault});
    }
    return seen;
}

} // namespace

TEST_F(MessageBoxTest, EachStyleShowsItsButtonsCentredWithTheDefaultAndAnswersEscape) {
    struct Case {
        UINT style;
        std::vector<std::string> labels;
        std::vector<WORD> ids;
        size_t defaultIndex;
        INT escapeAnswer; // 0: Escape does nothing
    };
    const Case cases[] = {
        {MB_OK, {"OK"}, {IDOK}, 0, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {"OK", "Cancel"}, {IDOK, IDCANCEL}, 1, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {"&Abort", "&Retry", "&Ignore"}, {IDABORT, IDRETRY, IDIGNORE}, 2, 0},
        {MB_YESNOCANCEL, {"&Yes", "&No", "Cancel"}, {IDYES, IDNO, IDCANCEL}, 0, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, {"&Yes", "&No"}, {IDYES, IDNO}, 0, 0},
        {MB_RETRYCANCEL, {"&Retry", "Cancel"}, {IDRETRY, IDCANCEL}, 0, IDCANCEL},
    };
    HWND owner = makeTopLevel();
    for (const Case& c : cases) {
        std::vector<SeenButton> seen;
        RECT client{};
        // Set before the call because MessageBox returns only once the box is answered. The action
        // runs inside that call, so the captured locals are still alive, and everything about the
        // box has to be read here, before a key closes it.
        onNextIdle([&](HWND box) {
            seen = buttonsOf(box);
            GetClientRect(box, &client);
            press(VK_ESCAPE);
            // Without an answer to Escape, Enter answers with the default.
            if (!c.escapeAnswer)
                press(VK_RETURN);
        });
        INT answer = MessageBox(owner, "Some text.", "Title", c.style);
        // With escapeAnswer 0 the answer comes from Enter: the abort, retry, ignore case has
        // default index 2, so ids[2], IDIGNORE, is expected. MB_YESNO with MB_DEFBUTTON3 names a
        // third button that does not exist, so the first stays the default and IDYES is expected.
        INT expected = c.escapeAnswer ? c.escapeAnswer : INT(c.ids[c.defaultIndex]);
        EXPECT_EQ(answer, expected) << c.style;
        // Stops the test on a wrong count, because the loop indexes labels and ids by seen and
        // front() and back() need at least one button.
        ASSERT_EQ(seen.size(), c.labels.size()) << c.style;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].text, c.labels[i]) << c.style;
            EXPECT_EQ(seen[i].id, c.ids[i]) << c.style;
            EXPECT_EQ(seen[i].isDefault, i == c.defaultIndex) << c.style << " " << i;
            EXPECT_EQ(seen[i].rect.top, seen[0].rect.top) << c.style;
        }
        // Compares the margin left of the first button with the margin right of the last. A row
        // two pixels off centre makes them differ by 4, the most that is accepted.
        INT left = seen.front().rect.left, right = client.right - seen.back().rect.right;
        EXPECT_LE(std::abs(left - right), 4) << "row not centred for " << c.style;
    }
    // A button type with no entry gives an empty list, and MessageBox then answers 0. No idle
    // action is set for this call, so it has to return without waiting for a key.
    EXPECT_EQ(user::messageBoxButtons(0x000F).size(), 0u);
    EXPECT_EQ(MessageBox(owner, "x", "y", 0x000F), 0);
}

TEST_F(MessageBoxTest, CaptionDefaultsToErrorTextWrapsAndTheIconBeeps) {
    HWND owner = makeTopLevel();
    // Sixty times five characters gives 300, far more than fits on one line of the box.
    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "word ";
    char caption[32] = {};
    RECT window{}, text{};
    bool hasIcon = false;
    onNextIdle([&](HWND box) {
        GetWindowText(box, caption, sizeof caption);
        GetWindowRect(box, &window);
        // The rectangles, the caption and the icon are copied out here because the box no longer
        // exists once MessageBox has returned.
        text = controlRect(GetDlgItem(box, INT(user::kMessageBoxTextId)));
        hasIcon = SendDlgItemMessage(box, INT(user::kMessageBoxIconId), STM_GETICON, 0, 0) != 0;
        press(VK_RETURN);
    });
    EXPECT_EQ(MessageBox(owner, longText.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION), IDOK);
    EXPECT_STREQ(caption, "Error");
    EXPECT_TRUE(hasIcon);
    INT screenW = INT(GetSystemMetrics(SM_CXSCREEN));
    // The 8 pixels are slack for rounding: a screen 640 wide would allow 400 + 8 = 408.
    EXPECT_LE(text.right - text.left, screenW * 5 / 8 + 8); // wrapped at about five eighths
    // The high word of the dialog base units is the height of a system font character, so the text
    // must be taller than two such heights, which one line could not be.
    EXPECT_GT(text.bottom - text.top, 2 * HIWORD(GetDialogBaseUnits()));
    EXPECT_NEAR((window.left + window.right) / 2, screenW / 2, 8); // centred on the screen
    ASSERT_FALSE(host().beeps().empty());
    EXPECT_EQ(host().beeps().back(), unsigned(MB_ICONEXCLAMATION));
    // The owner is disabled while the box is up and must accept input again afterwards.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(MessageBoxTest, AnyTextShowsAsGiven) {
    // A leading 0xFF byte marks an ordinal in a dialog template.
    HWND owner = makeTopLevel();
    // The literal is split after \xFF because a hex escape takes every hex digit that follows, and
    // "abc" would be read as part of it. The caption below is split for the same reason.
    for (const char* given : {"\xFF"
                              "abc def",
                              "\xFF", "plain"}) {
        char shown[32] = {};
        onNextIdle([&](HWND box) {
            GetDlgItemText(box, INT(user::kMessageBoxTextId), shown, sizeof shown);
            press(VK_RETURN);
        });
        EXPECT_EQ(MessageBox(owner, given,
                             "\xFF"
                             "caption",
                             MB_OK),
                  IDOK)
            << given;
        EXPECT_STREQ(shown, given);
    }
}

TEST_F(MessageBoxTest, MnemonicsAnswerAndCloseIsGrayedWithoutCancel) {
    HWND owner = makeTopLevel();
    UINT closeState = 0;
    onNextIdle([&](HWND box) {
        // Read while the box is open, since its system menu goes with it. MB_YESNO has no Cancel
        // button, so closing would have no answer to give.
        closeState = GetMenuState(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND);
        // A bare letter without Alt picks the button whose label marks it, here "&No".
        type("n");
    });
    EXPECT_EQ(MessageBox(owner, "Save?", "Q", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_TRUE(closeState & MF_GRAYED);
}
