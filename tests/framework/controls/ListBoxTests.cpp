// CListBox against the list box it works: lines, texts, searches, item
// data that stays good for the box's life, one and several selections,
// scrolling, and the destructor.
#include "tests/framework/controls/ControlFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

using ListBoxClassTest = fwtest::ControlFixture;

// Collects the texts in list order, so that a test can compare the whole list at once. It needs a
// box that stores strings; an empty box gives an empty vector.
std::vector<std::string> linesOf(const CListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        lines.push_back((LPCSTR)text);
    }
    return lines;
}

// The indexes expected below follow from the order Apple, zebra, pear, plum, which the first
// additions set up.
TEST_F(ListBoxClassTest, LinesTextsAndSearches) {
    CListBox list;
    ASSERT_TRUE(
        list.Create(WS_VISIBLE | WS_VSCROLL | LBS_SORT | LBS_HASSTRINGS, CRect(10, 10, 150, 120), &m_parent, 7));
    EXPECT_EQ(list.GetDlgCtrlID(), 7);
    EXPECT_EQ(::GetParent(list.m_hWnd), m_parent.m_hWnd);
    EXPECT_EQ(list.AddString("pear"), 0);
    EXPECT_EQ(list.AddString("Apple"), 0) << "the sorted place";
    EXPECT_EQ(list.AddString("plum"), 2);
    // InsertString does not sort, so "zebra" stays between "Apple" and "pear". Index 9 is past the
    // end, and the failed call adds nothing.
    EXPECT_EQ(list.InsertString(1, "zebra"), 1) << "inserting keeps the place given";
    EXPECT_EQ(list.InsertString(9, "x"), LB_ERR);
    EXPECT_EQ(linesOf(list), (std::vector<std::string>{"Apple", "zebra", "pear", "plum"}));
    EXPECT_EQ(list.GetCount(), 4);

    char buffer[16] = {};
    EXPECT_EQ(list.GetTextLen(2), 4);
    EXPECT_EQ(list.GetText(2, buffer), 4);
    EXPECT_STREQ(buffer, "pear");
    EXPECT_EQ(list.GetText(4, buffer), LB_ERR);
    EXPECT_EQ(list.GetTextLen(-1), LB_ERR);
    CString text = "old";
    list.GetText(4, text);
    EXPECT_STREQ(text, "") << "out of range: an empty string";

    EXPECT_EQ(list.FindString(-1, "P"), 2);
    EXPECT_EQ(list.FindString(2, "p"), 3) << "after the start, case aside";
    EXPECT_EQ(list.FindString(3, "p"), 2) << "round to the first line again";
    EXPECT_EQ(list.FindStringExact(-1, "PLUM"), 3);
    EXPECT_EQ(list.FindStringExact(-1, "pl"), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.SelectString(-1, "ze"), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.SetCurSel(3), 3);
    EXPECT_EQ(list.GetCurSel(), 3);
    // Here -1 takes the selection away, and LB_ERR is the normal answer to that, not a failure.
    EXPECT_EQ(list.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);

    EXPECT_EQ(list.DeleteString(1), 3) << "the lines left";
    // Three lines remain, at 0 to 2, so 3 is now out of range.
    EXPECT_EQ(list.DeleteString(3), LB_ERR);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

// A pointer kept with a line stays good while the list box lives, however
// many pointers travel meanwhile, and reads nothing once the box is gone.
TEST_F(ListBoxClassTest, ItemDataAndPointersLastWithTheBox) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_HASSTRINGS, CRect(10, 10, 150, 120), &m_parent, 7));
    list.AddString("a");
    list.AddString("b");
    EXPECT_EQ(list.SetItemData(0, 0xDEADBEEF), LB_OKAY);
    EXPECT_EQ(list.GetItemData(0), 0xDEADBEEFu);
    EXPECT_EQ(list.SetItemData(2, 1), LB_ERR);
    // The error comes back as 0xFFFFFFFF, which a line's own data could equally hold, so the value
    // alone does not prove a bad index.
    EXPECT_EQ(list.GetItemData(2), (DWORD)LB_ERR);

    CString linked = "linked";
    // The line stores a number standing for the pointer, which user::pointerFromParam turns back
    // into the address.
    EXPECT_EQ(list.SetItemDataPtr(1, &linked), LB_OKAY);
    EXPECT_EQ(list.GetItemDataPtr(1), &linked);
    EXPECT_EQ(list.SetItemDataPtr(5, &linked), LB_ERR);
    EXPECT_EQ(list.GetItemDataPtr(5), nullptr) << "out of range";
    EXPECT_EQ(list.GetItemDataPtr(0), nullptr) << "a line whose data is no pointer";

    // More pointers than the table keeps pass through it.
    const size_t kPassing = (size_t(1) << 20) + 16;
    // Only the addresses matter, so the characters are never set. One array gives 1,048,592
    // different pointers, all valid while it lives.
    std::unique_ptr<char[]> others(new char[kPassing]);
    for (size_t i = 0; i < kPassing; ++i)
        user::paramFromPointer(&others[i]);
    EXPECT_EQ(list.GetItemDataPtr(1), &linked);
    EXPECT_EQ(list.SetItemDataPtr(1, nullptr), LB_OKAY);
    EXPECT_EQ(list.GetItemData(1), 0u) << "a null pointer is 0";

    list.SetItemDataPtr(0, &linked);
    // The number has to be read while the window exists. The string itself outlives the box, so
    // the null below comes from the box's end and not from the string's.
    const LPARAM token = (LPARAM)list.GetItemData(0);
    list.DestroyWindow();
    EXPECT_EQ(user::pointerFromParam(token), nullptr) << "the box took its pointers with it";
}

TEST_F(ListBoxClassTest, SeveralSelectionsTopLineAndHeights) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                            CRect(10, 10, 150, 90), &m_parent, 7));
    for (int i = 0; i < 20; ++i)
        list.AddString(std::to_string(i).c_str());
    const int height = list.GetItemHeight(0);
    ASSERT_GT(height, 0);
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_EQ(list.SetTopIndex(6), LB_OKAY);
    EXPECT_EQ(list.GetTopIndex(), 6);
    CRect rect;
    EXPECT_NE(list.GetItemRect(7, &rect), LB_ERR);
    EXPECT_EQ(rect.top, height) << "one line below the top line";
    EXPECT_EQ(rect.Height(), height);
    EXPECT_EQ(list.GetItemRect(20, &rect), LB_ERR);
    EXPECT_EQ(list.GetSelCount(), 0);
    // Index -1 means every line.
    EXPECT_EQ(list.SetSel(-1, TRUE), LB_OKAY);
    EXPECT_EQ(list.GetSelCount(), 20);
    EXPECT_EQ(list.SelItemRange(FALSE, 2, 17), LB_OKAY);
    EXPECT_EQ(list.SetSel(5, TRUE), LB_OKAY);
    EXPECT_EQ(list.GetSel(5), 1);
    EXPECT_EQ(list.GetSel(6), 0);
    EXPECT_EQ(list.GetSel(20), LB_ERR);
    int indexes[8] = {};
    EXPECT_EQ(list.GetSelItems(8, indexes), 5);
    EXPECT_EQ(std::vector<int>(indexes, indexes + 5), (std::vector<int>{0, 1, 5, 18, 19}));
    EXPECT_EQ(list.GetSelItems(2, indexes), 2) << "no more than the room given";

    // In a box whose lines share one height this changes them all, so it comes after the checks
    // that use the first height.
    EXPECT_EQ(list.SetItemHeight(0, 30), LB_OKAY);
    EXPECT_EQ(list.GetItemHeight(0), 30);
}

TEST_F(ListBoxClassTest, DirListsTheFilesOfAFolder) {
    const std::filesystem::path dir = std::filesystem::path(windowsDirectory()) / "listing";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the list reads the folder.
    for (const char* name : {"b.txt", "a.txt", "c.dat"})
        std::ofstream(dir / name) << "x";
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_SORT | LBS_HASSTRINGS, CRect(10, 10, 150, 120), &m_parent, 7));
    const std::string pathPattern = (dir / "*.txt").string();
    // The pattern leaves out "c.dat", and two names are added. Sorting puts "b.txt" at 1 although
    // it was created first.
    EXPECT_EQ(list.Dir(DDL_READWRITE, pathPattern.c_str()), 1) << "the index of the last line added";
    EXPECT_EQ(linesOf(list), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// Covers both orders of ending: the object before its window, and the window before its object.
TEST_F(ListBoxClassTest, TheObjectsEndAndTheWindowsEndGoTogether) {
    HWND hWnd = 0;
    {
        CListBox list;
        ASSERT_TRUE(list.Create(WS_VISIBLE, CRect(10, 10, 150, 120), &m_parent, 7));
        hWnd = list.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(hWnd)) << "the object's end destroys the window it made";

    // The parent's end destroys the box and lets go of the object.
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, CRect(10, 10, 150, 120), &m_parent, 7));
    // Destroying a parent destroys its child windows too. The list's handle must become 0, or its
    // destructor would go on to use a window that is gone. TearDown checks the parent's handle
    // before destroying it, so ending it early here fits the fixture.
    m_parent.DestroyWindow();
    EXPECT_EQ(list.m_hWnd, 0);
}

} // namespace
