// CFontDialog: the object attached to the common dialog while it runs, the
// caller's LOGFONT as the start and the place of the choice.
#include "tests/framework/FrameworkFixture.h"

#include <cstring>
#include <string>

namespace {

using FontDialogTest = fwtest::FrameworkFixture;

// Picks Arial Bold 12 as a user would, once the dialog has filled its lists.
class CPickingFontDialog : public CFontDialog {
public:
    using CFontDialog::CFontDialog;

    std::string faceAtStart;
    bool attached = false;

    BOOL OnInitDialog() override {
        attached = CWnd::FromHandlePermanent(m_hWnd) == this;
        char text[LF_FACESIZE] = {};
        GetDlgItemText(cmb1, text, sizeof text);
        faceAtStart = text;
        pick(cmb1, "Arial");
        pick(cmb2, "Bold");
        pick(cmb3, "12");
        return CFontDialog::OnInitDialog();
    }

private:
    void pick(int id, const char* line) {
        const LRESULT index = SendDlgItemMessage(id, CB_FINDSTRINGEXACT, WPARAM(-1), user::paramFromPointer(line));
        SendDlgItemMessage(id, CB_SETCURSEL, WPARAM(index), 0);
        SendMessage(WM_COMMAND, WPARAM(id), MAKELPARAM(::GetDlgItem(m_hWnd, id), CBN_SELCHANGE));
    }
};

LOGFONT smallSansSerif() {
    LOGFONT lf{};
    lf.lfHeight = 6;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    return lf;
}

} // namespace

TEST_F(FontDialogTest, OkWritesTheChoiceIntoTheGivenLogFont) {
    LOGFONT lf = smallSansSerif();
    CPickingFontDialog dlg(&lf, CF_SCREENFONTS);
    press(VK_RETURN);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.attached);
    EXPECT_EQ(dlg.faceAtStart, "MS Sans Serif");
    EXPECT_EQ(dlg.m_hWnd, 0);
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfHeight, -16);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(dlg.GetFaceName(), CString("Arial"));
    EXPECT_EQ(dlg.GetSize(), 120);
    EXPECT_TRUE(dlg.IsBold());
    EXPECT_FALSE(dlg.IsItalic());
}

TEST_F(FontDialogTest, CancelLeavesTheGivenLogFontAsItWas) {
    LOGFONT lf = smallSansSerif();
    const LOGFONT before = lf;
    CPickingFontDialog dlg(&lf, CF_SCREENFONTS);
    press(VK_ESCAPE);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(std::memcmp(&lf, &before, sizeof lf), 0);

    // Without a LOGFONT the choice lands in the object's own.
    CPickingFontDialog own(nullptr, CF_SCREENFONTS);
    press(VK_RETURN);
    ASSERT_EQ(own.DoModal(), IDOK);
    LOGFONT chosen{};
    own.GetCurrentFont(&chosen);
    EXPECT_STREQ(chosen.lfFaceName, "Arial");
}
