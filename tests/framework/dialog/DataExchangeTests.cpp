// Dialog data exchange and validation against the controls they read and
// write: each routine both ways, the framework's refusals with their
// messages, and where the focus goes when an exchange fails.
#include "tests/framework/FrameworkFixture.h"

#include <functional>
#include <string>

namespace {

using DataExchangeTest = fwtest::FrameworkFixture;

// A modeless dialog of the controls whose exchange is whatever the test sets.
class CExchangeDlg : public CDialog {
public:
    // Empty until a test sets it, and kept after an exchange returns. A routine that captures a
    // test's locals by reference must therefore be replaced before the next UpdateData once those
    // locals are gone.
    std::function<void(CDataExchange*)> exchange;

    BOOL Create() { return CDialog::Create(IDD_CONTROLS); }
    HWND item(int nID) const { return ::GetDlgItem(m_hWnd, (INT)nID); }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // MFC loads a dialog's data from OnInitDialog as well, which is before a test has set a
        // routine. Calling an empty std::function throws, so that exchange has to do nothing.
        if (exchange)
            exchange(pDX);
    }
};

std::string textOf(HWND hWnd) {
    // Zeroed, so a window without text gives an empty string; a text of more than 255 characters
    // would come back cut off.
    char text[256] = {};
    ::GetWindowText(hWnd, text, (INT)sizeof text);
    return text;
}

class DataExchangeDialogTest : public DataExchangeTest {
protected:
    void SetUp() override {
        DataExchangeTest::SetUp();
        ASSERT_TRUE(m_dlg.Create());
        // The lines go in as Banana, Apricot, Apple, and the indices the tests expect hold only
        // because both controls sort them. Adding a line here shifts those indices.
        for (LPCSTR line : {"Banana", "Apricot", "Apple"}) {
            ::SendMessage(m_dlg.item(IDC_LIST), LB_ADDSTRING, 0, user::paramFromPointer(line));
            ::SendMessage(m_dlg.item(IDC_COMBO), CB_ADDSTRING, 0, user::paramFromPointer(line));
        }
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down, the reverse of the order in SetUp.
        m_dlg.DestroyWindow();
        DataExchangeTest::TearDown();
    }

    // Runs one exchange; a refusal's message box is answered first.
    BOOL exchange(BOOL bSave, std::function<void(CDataExchange*)> routine, bool expectRefusal = false) {
        m_dlg.exchange = std::move(routine);
        // UpdateData does not return until the message box is closed, so a key pressed after the
        // call would come too late. The key belongs only to a refusal: without a box to take it,
        // it would be left for whatever reads keys next.
        if (expectRefusal)
            press(VK_RETURN);
        return m_dlg.UpdateData(bSave);
    }

    CExchangeDlg m_dlg;
};

TEST_F(DataExchangeDialogTest, CheckAndRadioBothWays) {
    // BST_UNCHECKED comes last, so the load has to clear a box that the rounds before it had set.
    for (int state : {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}) {
        int value = state;
        ASSERT_TRUE(exchange(FALSE, [&](CDataExchange* pDX) { DDX_Check(pDX, IDC_CHECK, value); }));
        EXPECT_EQ(::SendMessage(m_dlg.item(IDC_CHECK), BM_GETCHECK, 0, 0), state);
        // No check state has this value, so the comparison below holds only if the save really
        // wrote to the variable.
        value = -1;
        ASSERT_TRUE(exchange(TRUE, [&](CDataExchange* pDX) { DDX_Check(pDX, IDC_CHECK, value); }));
        EXPECT_EQ(value, state);
    }

    const int radios[] = {IDC_RADIO1, IDC_RADIO2, IDC_RADIO3};
    // The value is a position counted from 0 within the group that starts at IDC_RADIO1, not a
    // control id: 1 stands for IDC_RADIO2. With -1 no i equals index, so all three buttons must be
    // clear, and it comes after 0 so that there is a checked button to clear.
    for (int index : {1, 2, 0, -1}) {
        SCOPED_TRACE(index);
        int value = index;
        ASSERT_TRUE(exchange(FALSE, [&](CDataExchange* pDX) { DDX_Radio(pDX, IDC_RADIO1, value); }));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(::SendMessage(m_dlg.item(radios[i]), BM_GETCHECK, 0, 0), i == index ? 1 : 0);
        // Outside the -1 to 2 that a save can give, so a variable left untouched is noticed.
        value = 99;
        ASSERT_TRUE(exchange(TRUE, [&](CDataExchange* pDX) { DDX_Radio(pDX, IDC_RADIO1, value); }));
        EXPECT_EQ(value, index);
    }
    // A click on a button of the group is what the next save reads.
    RECT rect;
    ::GetWindowRect(m_dlg.item(IDC_RADIO3), &rect);
    // GetWindowRect gives screen coordinates, and the point lies 4 pixels inside the left edge at
    // half the button's height.
    click(rect.left + 4, (rect.top + rect.bottom) / 2);
    // The click has to be handled before the save, or the group would still be read as it was.
    pump();
    int value = -1;
    ASSERT_TRUE(exchange(TRUE, [&](CDataExchange* pDX) { DDX_Radio(pDX, IDC_RADIO1, value); }));
    // The loop above ended with -1, no button checked, so a 2 can come only from the click.
    EXPECT_EQ(value, 2);
}

TEST_F(DataExchangeDialogTest, ListAndComboSelectionsBothWays) {
    enum Kind { LBString, LBStringExact, CBString, CBStringExact };
    struct Case {
        Kind kind;
        const char* value;
        int selected; // the sorted line chosen by loading, -1 for none
    };
    // Lines: 0 Apple, 1 Apricot, 2 Banana.
    const Case cases[] = {
        {LBString, "Ap", 0},        {LBString, "apr", 1},         {LBString, "Cherry", -1}, {LBString, "", -1},
        {LBStringExact, "Ap", -1},  {LBStringExact, "BANANA", 2}, {CBString, "Ban", 2},     {CBString, "x", -1},
        {CBStringExact, "Ban", -1}, {CBStringExact, "apple", 0},
    };
    const char* lines[] = {"Apple", "Apricot", "Banana"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.value);
        const bool isList = c.kind == LBString || c.kind == LBStringExact;
        const HWND hWndCtrl = m_dlg.item(isList ? IDC_LIST : IDC_COMBO);
        ::SendMessage(hWndCtrl, isList ? LB_SETCURSEL : CB_SETCURSEL, 1, 0); // a selection before
        CString value = c.value;
        // One routine serves both directions: the argument of UpdateData decides whether value
        // goes to the control or is filled from it. It captures value by reference, so the "stale"
        // set between the two calls is what the save has to overwrite.
        auto routine = [&](CDataExchange* pDX) {
            switch (c.kind) {
            case LBString:
                return DDX_LBString(pDX, IDC_LIST, value);
            case LBStringExact:
                return DDX_LBStringExact(pDX, IDC_LIST, value);
            case CBString:
                return DDX_CBString(pDX, IDC_COMBO, value);
            case CBStringExact:
                return DDX_CBStringExact(pDX, IDC_COMBO, value);
            }
        };
        ASSERT_TRUE(exchange(FALSE, routine));
        EXPECT_EQ(::SendMessage(hWndCtrl, isList ? LB_GETCURSEL : CB_GETCURSEL, 0, 0), c.selected);
        value = "stale";
        ASSERT_TRUE(exchange(TRUE, routine));
        EXPECT_STREQ(value, c.selected >= 0 ? lines[c.selected] : "") << "the whole text of the line chosen";
    }

    for (int index : {2, 0, -1}) {
        int value = index;
        ASSERT_TRUE(exchange(FALSE, [&](CDataExchange* pDX) {
            DDX_LBIndex(pDX, IDC_LIST, value);
            DDX_CBIndex(pDX, IDC_COMBO, value);
        }));
        EXPECT_EQ(::SendMessage(m_dlg.item(IDC_LIST), LB_GETCURSEL, 0, 0), index);
        // The combo box is checked by its window text, which must follow the selection: 2 shows
        // "Banana" and -1 empties it. The condition also keeps -1 from indexing the array.
        EXPECT_EQ(textOf(m_dlg.item(IDC_COMBO)), index >= 0 ? lines[index] : "");
        int list = 99, combo = 99;
        ASSERT_TRUE(exchange(TRUE, [&](CDataExchange* pDX) {
            DDX_LBIndex(pDX, IDC_LIST, list);
            DDX_CBIndex(pDX, IDC_COMBO, combo);
        }));
        EXPECT_EQ(list, index);
        EXPECT_EQ(combo, index);
    }
}

TEST_F(DataExchangeDialogTest, ScrollPositionBothWaysInsideTheRange) {
    const HWND hWndBar = m_dlg.item(IDC_SCROLL);
    ::SetScrollRange(hWndBar, SB_CTL, 0, 100, FALSE);
    // The bar holds positions inside its range of 0 to 100 only, so 500 ends at 100 and -3 at 0.
    // The save then returns the position held, not the value that was loaded.
    for (auto [loaded, shown] : {std::pair{40, 40}, std::pair{500, 100}, std::pair{-3, 0}}) {
        int value = loaded;
        ASSERT_TRUE(exchange(FALSE, [&](CDataExchange* pDX) { DDX_Scroll(pDX, IDC_SCROLL, value); }));
        EXPECT_EQ(::GetScrollPos(hWndBar, SB_CTL), shown);
        value = -1;
        ASSERT_TRUE(exchange(TRUE, [&](CDataExchange* pDX) { DDX_Scroll(pDX, IDC_SCROLL, value); }));
        EXPECT_EQ(value, shown);
    }
}

TEST_F(DataExchangeDialogTest, ControlIsSubclassedAtTheFirstExchangeOnly) {
    CListBox list;
    int exchanges = 0;
    auto routine = [&](CDataExchange* pDX) {
        ++exchanges;
        DDX_Control(pDX, IDC_LIST, list);
    };
    ASSERT_TRUE(exchange(FALSE, routine));
    EXPECT_EQ(list.m_hWnd, m_dlg.item(IDC_LIST));
    EXPECT_EQ(CWnd::FromHandlePermanent(list.m_hWnd), &list);
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_LIST), &list) << "the dialog's lookups find the member";
    EXPECT_EQ(list.GetCount(), 3) << "the member works the list box";
    // The second exchange finds the member already attached and must leave it so. The counter
    // below shows that the routine did run both times.
    ASSERT_TRUE(exchange(TRUE, routine));
    EXPECT_EQ(exchanges, 2);
    EXPECT_EQ(CWnd::FromHandlePermanent(list.m_hWnd), &list);

    // A control that another object has taken cannot be exchanged into a second.
    CListBox second;
    bool refused = false;
    // UpdateData turns a failed validation into FALSE but lets this exception through, so the test
    // has to catch it.
    try {
        m_dlg.exchange = [&](CDataExchange* pDX) { DDX_Control(pDX, IDC_LIST, second); };
        m_dlg.UpdateData(FALSE);
    } catch (CNotSupportedException* e) {
        refused = true;
        // MFC exceptions are thrown as pointers, and whoever catches one without rethrowing it has
        // to delete it.
        e->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(second.m_hWnd, 0);
    // The control lives until TearDown destroys the dialog, while this object ends with the test.
    // It has to let go of the window first.
    list.UnsubclassWindow();
}

// Every range check both inside and outside its range, with the message
// and its inserts; a failing check ends the exchange on the control that
// was exchanged before it.
TEST_F(DataExchangeDialogTest, RangeChecksRefuseWithTheirMessage) {
    struct Case {
        std::function<void(CDataExchange*)> check;
        const char* message; // nullptr: the value passes
    };
    // The limits belong to the range: 12 passes in 1 to 12 and 13 does not. Several rows sit on
    // the extremes of their type, and the lowest long is written as -2147483647L - 1 because
    // 2147483648 does not fit a 32-bit long before the sign is applied.
    const Case cases[] = {
        {[](CDataExchange* pDX) { DDV_MinMaxInt(pDX, 12, 1, 12); }, nullptr},
        {[](CDataExchange* pDX) { DDV_MinMaxInt(pDX, 13, 1, 12); }, "Please enter a whole number from 1 to 12."},
        {[](CDataExchange* pDX) { DDV_MinMaxInt(pDX, -32768, -32768, -1); }, nullptr},
        {[](CDataExchange* pDX) { DDV_MinMaxInt(pDX, 0, -32768, -1); },
         "Please enter a whole number from -32768 to -1."},
        {[](CDataExchange* pDX) { DDV_MinMaxUInt(pDX, 65535, 0, 65535); }, nullptr},
        {[](CDataExchange* pDX) { DDV_MinMaxUInt(pDX, 3, 4, 65535); }, "Please enter a whole number from 4 to 65535."},
        {[](CDataExchange* pDX) { DDV_MinMaxByte(pDX, 200, 0, 100); }, "Please enter a whole number from 0 to 100."},
        {[](CDataExchange* pDX) { DDV_MinMaxLong(pDX, -2147483647L - 1, -2147483647L - 1, 0); }, nullptr},
        {[](CDataExchange* pDX) { DDV_MinMaxLong(pDX, 1, -5, 0); }, "Please enter a whole number from -5 to 0."},
        {[](CDataExchange* pDX) { DDV_MinMaxDWord(pDX, 4294967295u, 0, 4000000000u); },
         "Please enter a whole number from 0 to 4000000000."},
        {[](CDataExchange* pDX) { DDV_MinMaxFloat(pDX, 2.5f, 0.5f, 2.5f); }, nullptr},
        {[](CDataExchange* pDX) { DDV_MinMaxFloat(pDX, 2.6f, 0.5f, 2.5f); }, "Please enter a number from 0.5 to 2.5."},
        {[](CDataExchange* pDX) { DDV_MinMaxFloat(pDX, 0.1f, 1e6f, 1e7f); },
         "Please enter a number from 1e+06 to 1e+07."},
        {[](CDataExchange* pDX) { DDV_MinMaxDouble(pDX, -0.1, 0, 1); }, "Please enter a number from 0 to 1."},
        {[](CDataExchange* pDX) { DDV_MinMaxDouble(pDX, 0.1, 0, 1); }, nullptr},
        {[](CDataExchange* pDX) { DDV_MaxChars(pDX, "abcd", 4); }, nullptr},
        {[](CDataExchange* pDX) { DDV_MaxChars(pDX, "abcde", 4); }, "Please enter at most 4 characters."},
    };
    // A message box is gone again by the time UpdateData returns, so its text can only be found in
    // a record begun beforehand.
    recordCreatedWindows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "passes");
        ::SetFocus(m_dlg.item(IDOK));
        // The record keeps growing over all the cases, so a passing case compares its size with
        // this one to show that no window was added.
        const size_t before = createdWindowTexts().size();
        int index = 2;
        bool checked = false;
        const BOOL ok = exchange(
            TRUE,
            [&](CDataExchange* pDX) {
                ::SendMessage(m_dlg.item(IDC_LIST), LB_SETCURSEL, 2, 0);
                // The checks name no control themselves. This exchange makes the list box the last
                // one prepared, and that is where a failing check puts the focus, away from the OK
                // button that had it.
                DDX_LBIndex(pDX, IDC_LIST, index);
                c.check(pDX);
                // A failing check leaves the routine by an exception, so this line is reached only
                // when the value passes.
                checked = true;
            },
            c.message != nullptr);
        EXPECT_EQ(ok, c.message == nullptr);
        EXPECT_EQ(checked, c.message == nullptr) << "a failed check ends the exchange";
        if (c.message) {
            EXPECT_TRUE(created(c.message));
            EXPECT_EQ(::GetFocus(), m_dlg.item(IDC_LIST)) << "on the control just exchanged";
        } else {
            EXPECT_EQ(createdWindowTexts().size(), before) << "no message";
            EXPECT_EQ(::GetFocus(), m_dlg.item(IDOK));
        }
    }
    // Loading checks nothing.
    ASSERT_TRUE(exchange(FALSE, [](CDataExchange* pDX) {
        // 13 lies outside 1 to 12, and 5 below lies outside 0 to 1, yet both pass because the
        // direction is FALSE. No key is waiting here to close a message box.
        DDV_MinMaxInt(pDX, 13, 1, 12);
        DDV_MinMaxDouble(pDX, 5, 0, 1);
    }));
}

// A routine of the program's own fails without preparing a control: the
// focus stays where it is.
TEST_F(DataExchangeDialogTest, AFailureWithoutAPreparedControlLeavesTheFocus) {
    ::SetFocus(m_dlg.item(IDC_CHECK));
    recordCreatedWindows();
    int steps = 0;
    const BOOL ok = exchange(
        TRUE,
        [&](CDataExchange* pDX) {
            // Counted on entry, so a total of 1 shows that the routine is not run again after it
            // fails.
            ++steps;
            m_dlg.MessageBox("Month is not in the correct quarter");
            // Fail shows no message of its own, which is why the routine puts up its box first. It
            // leaves by an exception that UpdateData turns into FALSE.
            pDX->Fail();
        },
        true);
    EXPECT_FALSE(ok);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(created("Month is not in the correct quarter"));
    EXPECT_EQ(::GetFocus(), m_dlg.item(IDC_CHECK));

    // PrepareCtrl of a control that is not there ends the exchange with the
    // not-supported exception, which is no validation failure.
    bool thrown = false;
    try {
        exchange(TRUE, [](CDataExchange* pDX) { pDX->PrepareCtrl(999); });
    } catch (CNotSupportedException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

} // namespace
