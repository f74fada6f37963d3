// CComboBox against the drop-down list it works: lines, texts, searches,
// item data, the selection shown in the field, and the dropped list.
#include "tests/framework/controls/ControlFixture.h"

namespace {

using ComboBoxClassTest = fwtest::ControlFixture;

// The steps build on one list, so changing a line or its place early on shifts the indexes
// expected further down.
TEST_F(ComboBoxClassTest, LinesSelectionAndTheField) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS,
                             CRect(10, 10, 150, 120), &m_parent, 8));
    // CBS_SORT picks the place: "A4" goes before "Legal", and "Letter" after both, at 2.
    EXPECT_EQ(combo.AddString("Legal"), 0);
    EXPECT_EQ(combo.AddString("A4"), 0);
    EXPECT_EQ(combo.AddString("Letter"), 2);
    // InsertString ignores the sorting. The order is now Envelope, A4, Legal, Letter, and the
    // indexes below count on it.
    EXPECT_EQ(combo.InsertString(0, "Envelope"), 0);
    EXPECT_EQ(combo.GetCount(), 4);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "nothing chosen at first";
    EXPECT_EQ(textOf(combo.m_hWnd), "");

    char buffer[16] = {};
    EXPECT_EQ(combo.GetLBTextLen(3), 6);
    EXPECT_EQ(combo.GetLBText(3, buffer), 6);
    EXPECT_STREQ(buffer, "Letter");
    EXPECT_EQ(combo.GetLBText(4, buffer), CB_ERR);
    CString text = "old";
    combo.GetLBText(1, text);
    EXPECT_STREQ(text, "A4");
    // An index out of range empties the string, so the caller never sees the earlier "A4" as if it
    // were the answer.
    combo.GetLBText(-1, text);
    EXPECT_STREQ(text, "");

    // A search starts after the line given, -1 meaning from the first, and matches a prefix in
    // either case: Legal at 2, then Letter at 3. The exact search wants the whole text.
    EXPECT_EQ(combo.FindString(-1, "le"), 2);
    EXPECT_EQ(combo.FindString(2, "le"), 3);
    EXPECT_EQ(combo.FindStringExact(-1, "LEGAL"), 2);
    EXPECT_EQ(combo.FindStringExact(-1, "Leg"), CB_ERR);
    EXPECT_EQ(combo.SelectString(-1, "a"), 1);
    EXPECT_EQ(textOf(combo.m_hWnd), "A4") << "the field shows the line chosen";
    EXPECT_EQ(combo.SetCurSel(3), 3);
    EXPECT_EQ(combo.GetCurSel(), 3);
    EXPECT_EQ(textOf(combo.m_hWnd), "Letter");

    EXPECT_EQ(combo.SetItemData(0, 42), CB_OKAY);
    EXPECT_EQ(combo.GetItemData(0), 42u);
    int record = 7;
    EXPECT_EQ(combo.SetItemDataPtr(1, &record), CB_OKAY);
    EXPECT_EQ(combo.GetItemDataPtr(1), &record);
    // Out of range gives null, not the error code dressed up as a pointer.
    EXPECT_EQ(combo.GetItemDataPtr(9), nullptr);

    // Index -1 means the selection field; 0 and up mean lines of the list.
    EXPECT_GT(combo.GetItemHeight(-1), 0) << "the field's height";
    EXPECT_EQ(combo.SetItemHeight(0, 20), CB_OKAY);
    EXPECT_EQ(combo.GetItemHeight(0), 20);
    // A drop-down list has no edit control to select in or limit.
    EXPECT_EQ((int)(LONG)combo.GetEditSel(), CB_ERR);
    // CB_ERR is -1, which counts as true, so the test compares the value itself.
    EXPECT_EQ(combo.LimitText(3), (BOOL)CB_ERR);

    // The answer is the number of lines left, here 4 - 1 = 3.
    EXPECT_EQ(combo.DeleteString(0), 3);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(textOf(combo.m_hWnd), "");
}

// Both rectangles are in screen coordinates, so they compare directly. The window's own rectangle
// covers the field alone, and the height given to Create, 120 - 10 = 110, bounds field and list
// together.
TEST_F(ComboBoxClassTest, TheListDropsAndCloses) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, CRect(10, 10, 150, 120),
                             &m_parent, 8));
    combo.AddString("one");
    EXPECT_FALSE(combo.GetDroppedState());
    combo.ShowDropDown();
    EXPECT_TRUE(combo.GetDroppedState());
    CRect dropped;
    combo.GetDroppedControlRect(&dropped);
    CRect window;
    combo.GetWindowRect(&window);
    EXPECT_EQ(dropped.left, window.left);
    EXPECT_EQ(dropped.top, window.bottom) << "the list, below the field";
    EXPECT_GT(dropped.Height(), 0);
    EXPECT_LE(dropped.bottom, window.top + 110) << "within the height the combo box was made with";
    combo.ShowDropDown(FALSE);
    EXPECT_FALSE(combo.GetDroppedState());
}

} // namespace
