// A dialog's controls through its window object: lookups by id, the item
// helpers, dialog units, moving the focus, and dialog-initialisation data
// sent to controls a program made.
#include "tests/framework/FrameworkFixture.h"

#include "platform/os/api/dialogtemplate.h"
#include "platform/os/user/dialog/DialogTemplateWriter.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using DialogItemTest = fwtest::FrameworkFixture;

std::vector<std::string> comboLines(HWND combo) {
    std::vector<std::string> lines;
    const int count = (int)::SendMessage(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is given no buffer size, so the lines read here must be shorter than 64
        // characters.
        char text[64] = {};
        ::SendMessage(combo, CB_GETLBTEXT, (WPARAM)i, user::paramFromPointer(text));
        lines.push_back(text);
    }
    return lines;
}

TEST_F(DialogItemTest, LookupsGiveThePermanentObjectOrAStandIn) {
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    const HWND hWndList = ::GetDlgItem(dlg.m_hWnd, IDC_LIST);
    // No object has been attached to the list box yet, so the lookup makes a temporary one around
    // the handle. That one is not in the permanent map, as the check below shows.
    CWnd* temp = dlg.GetDlgItem(IDC_LIST);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, hWndList);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWndList), nullptr) << "a stand-in only";
    EXPECT_EQ(dlg.GetDlgItem(999), nullptr);

    CListBox list;
    // Attaching fails with FALSE, not with an exception, for an id the dialog lacks, for a missing
    // parent and, further down, for a control that already has an object. A failed attempt leaves
    // list free for the one that succeeds.
    EXPECT_FALSE(list.SubclassDlgItem(999, &dlg)) << "no such control";
    EXPECT_FALSE(list.SubclassDlgItem(IDC_LIST, nullptr));
    ASSERT_TRUE(list.SubclassDlgItem(IDC_LIST, &dlg));
    EXPECT_EQ(dlg.GetDlgItem(IDC_LIST), &list) << "the permanent object once there is one";
    CListBox second;
    EXPECT_FALSE(second.SubclassDlgItem(IDC_LIST, &dlg)) << "a control has one object";
    // Destroying the dialog destroys its controls too, and list is detached on the way, so it
    // holds no stale handle when it goes out of scope.
    dlg.DestroyWindow();
    EXPECT_EQ(list.m_hWnd, 0);
}

TEST_F(DialogItemTest, ItemHelpersWorkTheControls) {
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    // The parameter is unsigned, but the number is written as signed unless the last argument is
    // FALSE, so the control shows "-5". The cast to INT undoes the conversion when it is read
    // back.
    dlg.SetDlgItemInt(IDC_VALUE, (UINT)-5);
    BOOL translated = FALSE;
    EXPECT_EQ((INT)dlg.GetDlgItemInt(IDC_VALUE, &translated), -5);
    EXPECT_TRUE(translated);
    dlg.SetDlgItemInt(IDC_VALUE, 65535, FALSE);
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_VALUE, &translated, FALSE), 65535u);
    dlg.SetDlgItemText(IDC_VALUE, "text");
    CString text;
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE, text), 4);
    EXPECT_STREQ(text, "text");
    // 0 is also a valid number, so only the translated flag tells a text that is no number from a
    // real 0.
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_VALUE, &translated), 0u);
    EXPECT_FALSE(translated);

    dlg.CheckDlgButton(IDC_CHECK, BST_INDETERMINATE);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_CHECK), (UINT)BST_INDETERMINATE);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_RADIO1, IDC_RADIO3), 0) << "none checked";
    dlg.CheckRadioButton(IDC_RADIO1, IDC_RADIO3, IDC_RADIO2);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_RADIO1, IDC_RADIO3), IDC_RADIO2);
    // IDC_RADIO2 is still checked from the call before, so this one has to clear it as well as
    // check the third button.
    dlg.CheckRadioButton(IDC_RADIO1, IDC_RADIO3, IDC_RADIO3);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_RADIO1, IDC_RADIO3), IDC_RADIO3);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO2), 0u) << "checking one unchecks the others";

    // LB_ADDSTRING returns the index of the new line, so 0 also shows that the list box was empty.
    EXPECT_EQ(dlg.SendDlgItemMessage(IDC_LIST, LB_ADDSTRING, 0, user::paramFromPointer("line")), 0);
    EXPECT_EQ(dlg.SendDlgItemMessage(IDC_LIST, LB_GETCOUNT), 1);

    // Dialog units of the dialog's own font: the check box is 60 x 10 of
    // them at (5, 30).
    CRect rect(5, 30, 65, 40);
    // The corners follow from the position and size: 5 + 60 = 65 and 30 + 10 = 40. The call
    // converts all four numbers in place.
    dlg.MapDialogRect(&rect);
    CRect check;
    dlg.GetDlgItem(IDC_CHECK)->GetWindowRect(&check);
    // GetWindowRect gives screen coordinates, while the mapped rectangle is relative to the
    // dialog's client area.
    dlg.ScreenToClient(&check);
    EXPECT_TRUE(rect == check) << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    EXPECT_GT(rect.Width(), 60) << "larger than pixels";
    dlg.DestroyWindow();
}

TEST_F(DialogItemTest, TheFocusMovesInTabOrderAndTheDefaultButtonFollows) {
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    // Only the handle is kept: the object GetDlgItem returns for an unattached control is
    // temporary and must not be held for later use.
    const HWND ok = dlg.GetDlgItem(IDOK)->m_hWnd;
    const HWND cancel = dlg.GetDlgItem(IDCANCEL)->m_hWnd;
    dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_LIST));
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, IDC_LIST));
    dlg.NextDlgCtrl();
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, IDC_COMBO));
    dlg.PrevDlgCtrl();
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, IDC_LIST));
    dlg.GotoDlgCtrl(dlg.GetDlgItem(IDCANCEL));
    EXPECT_EQ(::GetFocus(), cancel);
    // The default style moves with the focus: Cancel reports it while it has the focus, and OK
    // must have lost it, or two buttons would claim the Return key.
    EXPECT_TRUE(::SendMessage(cancel, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) << "the focused push button";
    EXPECT_FALSE(::SendMessage(ok, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
    dlg.GotoDlgCtrl(nullptr);
    EXPECT_EQ(::GetFocus(), cancel) << "nowhere to go: the focus stays";
    dlg.DestroyWindow();
}

// A template in memory: the dialog manager applies no data then, and a
// program sends it to the controls it chooses.
std::vector<uint8_t> templateWithCombo() {
    user::DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
    t.cx = 120;
    t.cy = 80;
    t.caption = "In memory";
    // Fills in what both controls share. Their ids have to be those that the IDD_INITDATA resource
    // addresses, since the data finds its controls by id.
    auto item = [](const char* cls, WORD id, DWORD style, INT y) {
        user::DialogItemTemplate i;
        i.className = cls;
        i.id = id;
        i.style = WS_CHILD | WS_VISIBLE | style;
        i.x = 5;
        i.y = y;
        i.cx = 60;
        i.cy = 40;
        return i;
    };
    t.items = {item("combobox", IDC_COMBO, CBS_DROPDOWNLIST | CBS_HASSTRINGS, 5),
               item("listbox", IDC_LIST, LBS_HASSTRINGS, 30)};
    return user::writeDialogTemplate(t);
}

TEST_F(DialogItemTest, ExecuteDlgInitFillsControlsOfADialogMadeWithoutAResource) {
    const std::vector<uint8_t> bytes = templateWithCombo();
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, (DWORD)bytes.size());
    // The block is movable, so it stays locked for as long as the template pointer is in use, and
    // is unlocked and freed only after the dialog is destroyed.
    void* lpTemplate = ::GlobalLock(block);
    std::memcpy(lpTemplate, bytes.data(), bytes.size());
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(lpTemplate));
    const HWND combo = ::GetDlgItem(dlg.m_hWnd, IDC_COMBO);
    EXPECT_TRUE(comboLines(combo).empty());

    // Creating the dialog from memory left the combo box empty, so these lines come from this call
    // alone. The resource brings two lines for the combo box and one for the list box.
    EXPECT_TRUE(dlg.ExecuteDlgInit(MAKEINTRESOURCE(IDD_INITDATA)));
    EXPECT_EQ(comboLines(combo), (std::vector<std::string>{"Letter", "A4"}));
    EXPECT_EQ(dlg.SendDlgItemMessage(IDC_LIST, LB_GETCOUNT), 1);

    // Missing data counts as success, and the combo box keeps its 2 lines.
    EXPECT_TRUE(dlg.ExecuteDlgInit(MAKEINTRESOURCE(999))) << "no data: nothing to do";
    EXPECT_EQ(comboLines(combo).size(), 2u);

    // A control the program added later under the same id is the one meant.
    const HWND added = ::CreateWindow("combobox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 80, 5,
                                      60, 60, dlg.m_hWnd, (HMENU)IDC_COMBO, AfxGetInstanceHandle(), nullptr);
    ASSERT_NE(added, 0);
    EXPECT_TRUE(dlg.ExecuteDlgInit(MAKEINTRESOURCE(IDD_INITDATA)));
    // Two controls now share the id, and the data goes to the later one alone: it receives both
    // lines, while the first stays at 2 instead of growing to 4.
    EXPECT_EQ(comboLines(added), (std::vector<std::string>{"Letter", "A4"}));
    EXPECT_EQ(comboLines(combo).size(), 2u);
    dlg.DestroyWindow();
    ::GlobalUnlock(block);
    ::GlobalFree(block);
}

TEST_F(DialogItemTest, ADialogFromAResourceGetsItsOwnDataOnce) {
    // The two ways of opening are separate paths to the same initialisation, so each gets a fresh
    // dialog.
    for (bool modal : {false, true}) {
        SCOPED_TRACE(modal);
        class CInitDlg : public CDialog {
        public:
            CInitDlg() : CDialog(IDD_WITHINIT) {}
            std::vector<std::string> lines;
            BOOL OnInitDialog() override {
                CDialog::OnInitDialog();
                // Copied while the window exists, because after DoModal or DestroyWindow there is
                // no combo box left to ask. The base call comes first, so the copy shows what the
                // framework's own initialisation leaves behind.
                lines = comboLines(::GetDlgItem(m_hWnd, IDC_COMBO));
                return TRUE;
            }
        } dlg;
        if (modal) {
            // DoModal returns only when the dialog closes, so the key that closes it has to be
            // waiting already.
            press(VK_ESCAPE);
            EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        } else {
            ASSERT_TRUE(dlg.Create(IDD_WITHINIT));
            dlg.DestroyWindow();
        }
        // Data applied a second time would show up here as repeated lines.
        EXPECT_EQ(dlg.lines, (std::vector<std::string>{"First", "Second"}));
    }
}

} // namespace
