// Combo boxes as a user meets them: a drop-down list dropped, chosen and
// closed by mouse and keyboard inside a dialog, its size from a template,
// the list above the field near the screen's bottom, window texts, bad
// indexes and the owner-draw messages in the combo's name.
#include <gtest/gtest.h>

#include "ListTestSupport.h"
#include "platform/os/user/controls/combobox/ComboBox.h"

using namespace dlgtest;
using namespace lbtest;

namespace {

constexpr WORD kCombo = 1003;

// Fixture around one dialog. makeDialog() sets dialog and combo, and the other helpers read those
// two handles, so a test calls it before them. Tests that need a combo box outside a dialog create
// their own under owner and leave both members at 0.
class ComboBoxTest : public ListFixture {
protected:
    // Builds the dialog from a template held in memory, fills the combo box with four lines and
    // answers its handle. A second call overwrites both handles without destroying the earlier
    // dialog, so a test that loops destroys it at the end of each pass.
    HWND makeDialog(DWORD comboStyle) {
        commands().clear();
        user::DialogTemplate t;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
        t.x = 10;
        t.y = 10;
        t.cx = 160;
        t.cy = 100;
        t.caption = "Page";
        t.hasFont = true;
        t.pointSize = 8;
        t.faceName = "MS Sans Serif";
        // The order here is the Tab order, so Tab from the combo box lands on OK. The height of 52
        // units covers the field and its dropped list together. OK starts at 100 units, to the
        // right of the list's edge at 5 + 85 = 90, so a click on it falls outside the dropped
        // list.
        t.items = {
            item("combobox", "", kCombo, comboStyle | WS_TABSTOP, 5, 15, 85, 52),
            item("button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 10, 50, 14),
            item("button", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 100, 30, 50, 14),
        };
        dialog = createDialogFrom(t, recordingDialogProc);
        combo = GetDlgItem(dialog, kCombo);
        // The lines get indexes 0 to 3 in this order when the style does not sort. Two of them
        // begin with L, which the test of typed letters needs.
        for (const char* size : {"Letter", "Legal", "A4", "Envelope"})
            addString(combo, size, CB_ADDSTRING);
        pumpDialog(dialog);
        // Cleared a second time, so that whatever creation, filling and the first painting
        // reported is not counted and tests can compare the whole list of codes.
        commands().clear();
        return combo;
    }
    // The combo box's notification codes, in order.
    std::vector<int> comboCodes() {
        std::vector<int> out;
        for (const Command& c : commands())
            if (c.id == kCombo)
                out.push_back(INT(c.code));
        return out;
    }
    // True if a command from that control arrived since the list was last cleared, whatever its
    // code.
    bool commanded(WORD id) {
        for (const Command& c : commands())
            if (c.id == id)
                return true;
        return false;
    }
    HWND list() {
        RECT r = dropped();
        POINT inside{INT(r.left + 5), INT(r.top + 5)};
        return WindowFromPoint(inside);
    }
    // Answers the list's rectangle alone, in screen coordinates, without the field. It can be
    // asked while the list is closed and then tells where the list would drop.
    RECT dropped() {
        RECT r{};
        SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, user::paramFromPointer(&r));
        return r;
    }
    bool isDropped() { return SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    int selection() { return INT(SendMessage(combo, CB_GETCURSEL, 0, 0)); }
    // The dropped list holds the mouse capture, which is how it is found here. Call this while the
    // list is dropped and after the messages are pumped; with the list closed there is no such
    // window to measure.
    POINT droppedLine(int index) {
        HWND l = GetCapture();
        return lineCentre(l, index);
    }
    void clickCombo() {
        POINT c = screenCentre(combo);
        click(c.x, c.y);
        pumpDialog(dialog);
    }

    HWND dialog = 0;
    HWND combo = 0;
};

// Runs once with the list's height left as given and once with it cut to whole lines. Both passes
// compare the rectangle foretold by the closed combo box with the template and with the list
// really shown.
TEST_F(ComboBoxTest, DropDownListIsAsHighAsItsFieldAndDropsToTheTemplatesHeight) {
    for (DWORD integral : {DWORD(CBS_NOINTEGRALHEIGHT), DWORD(0)}) {
        SCOPED_TRACE(integral);
        makeDialog(CBS_DROPDOWNLIST | WS_VSCROLL | integral);
        RECT window;
        GetWindowRect(combo, &window);
        const int field = window.bottom - window.top;
        EXPECT_EQ(field, SendMessage(combo, CB_GETITEMHEIGHT, WPARAM(-1), 0) + 6);
        EXPECT_FALSE(DWORD(GetWindowLong(combo, GWL_STYLE)) & WS_VSCROLL) << "the scroll bar is the list's";
        // Top and bottom are mapped from dialog units to pixels and then subtracted. The span
        // starts at the field's top, so full is the height of the field plus the list and not that
        // of the list alone.
        RECT units{0, 15, 0, 15 + 52};
        MapDialogRect(dialog, &units);
        const int full = units.bottom - units.top;
        RECT r = dropped();
        EXPECT_EQ(r.top, window.bottom) << "below the field";
        EXPECT_EQ(r.left, window.left);
        EXPECT_EQ(r.right, window.right);
        const int line = INT(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
        if (integral) {
            EXPECT_EQ(r.bottom - window.top, full) << "the template's 52 units, the list dropped";
        } else {
            // Cutting may take away less than one line: with full at 85 and lines of 13 pixels,
            // anything from 73 to 85 passes.
            EXPECT_LE(r.bottom - window.top, full);
            EXPECT_GT(r.bottom - window.top, full - line) << "cut to whole lines";
            // Without 2 pixels of its height the list holds a whole number of lines: a list 54
            // high with lines of 13 gives 52, which is four lines and no rest.
            EXPECT_EQ((r.bottom - r.top - 2) % line, 0);
        }
        // The list is really dropped now, to check that its window ends where the closed combo box
        // said it would.
        clickCombo();
        RECT shown;
        GetWindowRect(GetCapture(), &shown);
        EXPECT_EQ(shown.bottom, r.bottom);
        EXPECT_EQ(selection(), CB_ERR) << "nothing chosen at first";
        EXPECT_EQ(linesOf(combo, CB_GETCOUNT, CB_GETLBTEXT, CB_GETLBTEXTLEN),
                  (std::vector<std::string>{"Letter", "Legal", "A4", "Envelope"}))
            << "not sorted: in the order added";
        DestroyWindow(dialog);
    }
}

TEST_F(ComboBoxTest, MouseDropsTheListAndAClickOnALineChoosesIt) {
    makeDialog(CBS_DROPDOWNLIST | WS_VSCROLL);
    clickCombo();
    ASSERT_TRUE(isDropped());
    EXPECT_EQ(GetFocus(), combo);
    HWND shown = GetCapture();
    ASSERT_NE(shown, 0);
    EXPECT_TRUE(IsWindowVisible(shown));
    RECT listRect;
    GetWindowRect(shown, &listRect);
    EXPECT_EQ(listRect.top, dropped().top);
    // The line under the mouse is highlighted; nothing is chosen yet.
    POINT second = droppedLine(1);
    mouseMove(second.x, second.y);
    pumpDialog(dialog);
    // Two states are told apart here. LB_GETCURSEL answers the line highlighted in the list,
    // CB_GETCURSEL the combo box's choice, and moving the mouse changes the first while the second
    // waits for the click.
    EXPECT_EQ(SendMessage(shown, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(selection(), CB_ERR);
    EXPECT_EQ(comboCodes(), std::vector<int>{CBN_DROPDOWN});
    POINT fourth = droppedLine(3);
    click(fourth.x, fourth.y);
    pumpDialog(dialog);
    EXPECT_FALSE(isDropped());
    EXPECT_FALSE(IsWindowVisible(shown));
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(selection(), 3);
    EXPECT_EQ(comboCodes(), (std::vector<int>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    char text[16];
    GetWindowText(combo, text, sizeof text);
    EXPECT_STREQ(text, "Envelope");

    // Pressed on the field, dragged to a line and released there: one
    // gesture chooses.
    commands().clear();
    POINT c = screenCentre(combo);
    mouseMove(c.x, c.y);
    mouseButton(c.x, c.y, true);
    pumpDialog(dialog);
    POINT first = droppedLine(0);
    mouseMove(first.x, first.y);
    mouseButton(first.x, first.y, false);
    pumpDialog(dialog);
    EXPECT_FALSE(isDropped());
    EXPECT_EQ(selection(), 0);
}

TEST_F(ComboBoxTest, DroppedListScrollsByItsBarAndStaysDropped) {
    makeDialog(CBS_DROPDOWNLIST | WS_VSCROLL);
    // Six more lines make ten, too many for the height the template gives, so the list gets its
    // scroll bar.
    for (const char* size : {"B5", "C5", "Legal 13", "Tabloid", "Statement", "Folio"})
        addString(combo, size, CB_ADDSTRING);
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    clickCombo();
    HWND shown = GetCapture();
    ASSERT_NE(shown, 0);
    ASSERT_TRUE(DWORD(GetWindowLong(shown, GWL_STYLE)) & WS_VSCROLL) << "ten lines need the bar";
    EXPECT_EQ(SendMessage(shown, LB_GETTOPINDEX, 0, 0), 0) << "the chosen second line shows without scrolling";
    RECT window;
    GetWindowRect(shown, &window);
    // Aims at the middle of the bar's lower arrow, one pixel in for the list's border and then
    // half an arrow. With the right edge at 200 and a bar 16 wide, x is 200 - 1 - 8 = 191.
    const INT x = INT(window.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2);
    click(x, INT(window.bottom - 1 - GetSystemMetrics(SM_CYVSCROLL) / 2));
    pumpDialog(dialog);
    EXPECT_TRUE(isDropped());
    EXPECT_EQ(SendMessage(shown, LB_GETTOPINDEX, 0, 0), 1);
    // A scroll bar takes the capture while it is being worked. If the list did not have it back
    // afterwards, it would miss the next move or a press outside it, and droppedLine() would find
    // no list.
    EXPECT_EQ(GetCapture(), shown) << "the list follows the mouse again";
    POINT line = droppedLine(4);
    click(line.x, line.y);
    pumpDialog(dialog);
    EXPECT_FALSE(isDropped());
    EXPECT_EQ(selection(), 4);
}

TEST_F(ComboBoxTest, PressOutsideTheDroppedListClosesItWithoutChoosing) {
    makeDialog(CBS_DROPDOWNLIST | WS_VSCROLL);
    // A choice made by the program reports nothing: the exact list of codes checked below has no
    // CBN_SELCHANGE, although the commands were cleared before this message.
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    clickCombo();
    POINT third = droppedLine(2);
    mouseMove(third.x, third.y);
    pumpDialog(dialog);
    // On OK: the press only closes the list, OK is not clicked.
    POINT ok = screenCentre(GetDlgItem(dialog, IDOK));
    click(ok.x, ok.y);
    pumpDialog(dialog);
    EXPECT_FALSE(isDropped());
    EXPECT_EQ(selection(), 1) << "back to the line chosen before";
    // A cancelled list reports CBN_SELENDCANCEL where a chosen line gives CBN_SELENDOK, and no
    // CBN_SELCHANGE follows since the choice is what it was.
    EXPECT_EQ(comboCodes(), (std::vector<int>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_FALSE(commanded(IDOK));
    click(ok.x, ok.y);
    pumpDialog(dialog);
    EXPECT_TRUE(commanded(IDOK)) << "the next click is OK's";
}

TEST_F(ComboBoxTest, KeysChooseDropAndCloseWithoutReachingTheDialog) {
    makeDialog(CBS_DROPDOWNLIST | WS_VSCROLL);
    SetFocus(combo);
    pumpDialog(dialog);
    // Drops what the focus change reported, so that the counts after the table belong to the keys
    // alone.
    commands().clear();
    // One key and the state expected after it. The rows are one continuous session: each starts
    // from what the row before left, so adding or moving a row changes what the later ones must
    // expect and the counts of codes below them.
    struct Step {
        WORD modifier;
        WORD key;
        bool dropped;
        int selection;
    } steps[] = {
        {0, VK_DOWN, false, 0},                                // closed: the arrows choose
        {0, VK_DOWN, false, 1},      {0, VK_F4, true, 1},      // F4 drops
        {0, VK_DOWN, true, 2},                                 // the arrows choose in the dropped list too
        {0, VK_RETURN, false, 2},                              // Enter closes, OK is not pressed
        {VK_MENU, VK_DOWN, true, 2},                           // Alt+Down drops
        {0, VK_UP, true, 1},         {0, VK_ESCAPE, false, 1}, // Escape closes, Cancel is not pressed
        {0, VK_END, false, 3},       {0, VK_F4, true, 3},
        {0, VK_HOME, true, 0},       {0, VK_F4, false, 0}, // F4 closes again
    };
    for (const Step& step : steps) {
        if (step.modifier)
            pressWith(step.modifier, step.key);
        else
            press(step.key);
        // The key is handled before the state is read; without the pump the checks would see the
        // state left by the row before.
        pumpDialog(dialog);
        EXPECT_EQ(isDropped(), step.dropped) << "key " << step.key;
        EXPECT_EQ(selection(), step.selection) << "key " << step.key;
    }
    EXPECT_FALSE(commanded(IDOK));
    EXPECT_FALSE(commanded(IDCANCEL));
    auto codes = comboCodes();
    // The choice goes from none to 0, 1, 2, 1, 3 and 0, which makes six changes. F4, Enter, Escape
    // and Alt+Down add none, because they open or close the list without moving the choice.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELCHANGE), 6) << "one for each line gone to";
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_DROPDOWN), 3);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_CLOSEUP), 3);
    // Letters choose the next line that begins with them.
    type("l");
    pumpDialog(dialog);
    EXPECT_EQ(selection(), 1);
    // Tab in a dropped list takes the line and moves on.
    press(VK_F4);
    // F4, Down and Tab are sent without a pump between them and handled in that order: the list
    // drops, the choice goes from 1 to 2, then Tab closes the list and gives the focus to OK.
    press(VK_DOWN);
    press(VK_TAB);
    pumpDialog(dialog);
    EXPECT_FALSE(isDropped());
    EXPECT_EQ(selection(), 2);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
    SetFocus(combo);
    // Closed again, Enter is the dialog's.
    press(VK_RETURN);
    pumpDialog(dialog);
    EXPECT_TRUE(commanded(IDOK));
}

// The counterpart of Escape after an arrow key. A line gone to by key is already the choice and
// stays, but a line merely under the mouse is a highlight that Escape drops.
TEST_F(ComboBoxTest, EscapeAfterTheMouseWentOverTheListKeepsTheChoice) {
    makeDialog(CBS_DROPDOWNLIST | WS_VSCROLL);
    SendMessage(combo, CB_SETCURSEL, 2, 0);
    SetFocus(combo);
    press(VK_F4);
    pumpDialog(dialog);
    POINT first = droppedLine(0);
    mouseMove(first.x, first.y);
    pumpDialog(dialog);
    EXPECT_EQ(SendMessage(GetCapture(), LB_GETCURSEL, 0, 0), 0);
    press(VK_ESCAPE);
    pumpDialog(dialog);
    EXPECT_EQ(selection(), 2);
    EXPECT_FALSE(IsWindow(dialog) && commanded(IDCANCEL));
}

TEST_F(ComboBoxTest, ListShowsAboveTheFieldWhenItWouldNotFitBelow) {
    makeDialog(CBS_DROPDOWNLIST | WS_VSCROLL);
    // The dialog moved down so far that its combo box is near the screen's
    // bottom.
    RECT window, frame;
    GetWindowRect(combo, &window);
    GetWindowRect(dialog, &frame);
    // Moves the combo box's lower edge to 30 pixels above the screen's bottom. On a screen 480
    // high that edge ends at 450, which leaves less room than the list needs.
    const INT down = INT(GetSystemMetrics(SM_CYSCREEN) - 30 - window.bottom);
    MoveWindow(dialog, frame.left, INT(frame.top + down), INT(frame.right - frame.left), INT(frame.bottom - frame.top),
               TRUE);
    // The combo box moved with its dialog, so its rectangle is read again before anything is
    // compared with it.
    GetWindowRect(combo, &window);
    ASSERT_GT(window.bottom + 60, GetSystemMetrics(SM_CYSCREEN)) << "the dialog sits low enough";
    // The closed combo box already answers the place above the field, and the list dropped next
    // must agree with it.
    RECT r = dropped();
    EXPECT_EQ(r.bottom, window.top);
    clickCombo();
    RECT shown;
    GetWindowRect(GetCapture(), &shown);
    EXPECT_EQ(shown.bottom, window.top);
}

TEST_F(ComboBoxTest, WindowTextSetToEmptyAndBackKeepsTheLinesAndTheChoice) {
    makeDialog(CBS_DROPDOWNLIST | WS_VSCROLL);
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    char saved[64];
    GetWindowText(combo, saved, sizeof saved);
    EXPECT_STREQ(saved, "Legal") << "the text of the chosen line";
    // This kind has no edit, so setting the window text must touch neither the lines nor the
    // choice. The old text is put back afterwards, as a program does that saves and restores the
    // texts of its controls.
    SetWindowText(combo, "");
    SetWindowText(combo, saved);
    EXPECT_EQ(selection(), 1);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 4);
    ShowWindow(combo, SW_HIDE);
    ShowWindow(combo, SW_SHOW);
    EXPECT_EQ(selection(), 1);
}

TEST_F(ComboBoxTest, BadIndexesAnswerCbErr) {
    makeDialog(CBS_DROPDOWNLIST | WS_VSCROLL);
    SendMessage(combo, CB_SETCURSEL, 2, 0);
    char buffer[32];
    // Four lines make 0 to 3 the good indexes. Inserting also takes 4, the place after the last
    // line, so 5 is the first bad one there. The edit messages fail because a drop-down list has
    // no edit to ask.
    struct Case {
        const char* what;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        {"delete past the end", CB_DELETESTRING, 4, 0},
        {"text past the end", CB_GETLBTEXT, 4, user::paramFromPointer(buffer)},
        {"length past the end", CB_GETLBTEXTLEN, WPARAM(-1), 0},
        {"choose past the end", CB_SETCURSEL, 4, 0},
        {"data past the end", CB_GETITEMDATA, 4, 0},
        {"set data past the end", CB_SETITEMDATA, 9, 1},
        {"insert past the end", CB_INSERTSTRING, 5, user::paramFromPointer("x")},
        {"find after the end", CB_FINDSTRING, 4, user::paramFromPointer("L")},
        {"select what is not there", CB_SELECTSTRING, WPARAM(-1), user::paramFromPointer("Tabloid")},
        {"field height of 0", CB_SETITEMHEIGHT, WPARAM(-1), 0},
        {"line height of 300", CB_SETITEMHEIGHT, 0, 300},
        {"edit selection of a list", CB_GETEDITSEL, 0, 0},
        {"set edit selection of a list", CB_SETEDITSEL, 0, MAKELPARAM(0, 1)},
        {"limit of a list", CB_LIMITTEXT, 5, 0},
        {"dropped rectangle without a buffer", CB_GETDROPPEDCONTROLRECT, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(combo, c.msg, c.wParam, c.lParam), CB_ERR) << c.what;
    // None of the refused messages may leave a trace: the four lines are still there, and choosing
    // past the end did not clear the choice.
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(selection(), 2);
    // CB_ERR is the answer here even though the message works, so the return value cannot tell
    // success from failure and the choice has to be read back.
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, WPARAM(-1), 0), CB_ERR);
    EXPECT_EQ(selection(), CB_ERR) << "-1 clears the choice";
}

TEST_F(ComboBoxTest, SortedComboFilesLinesAndFindsThem) {
    HWND sorted = CreateWindow("combobox", "", CBS_DROPDOWNLIST | CBS_SORT | WS_CHILD | WS_VISIBLE, 10, 10, 100, 80,
                               owner, HMENU(7), 0, nullptr);
    // Each answer is the index at which the line was filed. "pear" gets 0, "Apple" goes before it
    // and gets 0 too, and "fig" goes between them at 1, which leaves "pear" at 2.
    EXPECT_EQ(addString(sorted, "pear", CB_ADDSTRING), 0);
    EXPECT_EQ(addString(sorted, "Apple", CB_ADDSTRING), 0);
    EXPECT_EQ(addString(sorted, "fig", CB_ADDSTRING), 1);
    // The exact search takes the whole text and ignores case, so "PEAR" finds "pear".
    // CB_SELECTSTRING below is content with a beginning, and "f" chooses "fig".
    EXPECT_EQ(SendMessage(sorted, CB_FINDSTRINGEXACT, WPARAM(-1), user::paramFromPointer("PEAR")), 2);
    EXPECT_EQ(SendMessage(sorted, CB_SELECTSTRING, WPARAM(-1), user::paramFromPointer("f")), 1);
    EXPECT_EQ(SendMessage(sorted, CB_GETCURSEL, 0, 0), 1);
    // CB_DELETESTRING answers how many lines are left, not an index. "Apple" stood before the
    // chosen "fig", so the choice must follow its line from 1 to 0.
    EXPECT_EQ(SendMessage(sorted, CB_DELETESTRING, 0, 0), 2);
    EXPECT_EQ(SendMessage(sorted, CB_GETCURSEL, 0, 0), 0) << "the chosen line moved up";
    EXPECT_EQ(user::dumpComboBox(sorted, 1), "  item 0 \"fig\" selected\n  item 1 \"pear\"\n");
    SendMessage(sorted, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(sorted, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessage(sorted, CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(ComboBoxTest, OwnerDrawnComboAsksItsParentInItsOwnName) {
    // The field and the lines get different heights, so that mixing up the two questions would
    // show in the heights read back.
    ownerAnswers().measure = [](const MEASUREITEMSTRUCT& mis) { return mis.itemID == UINT(-1) ? 20u : 14u; };
    HWND drawn = CreateWindow("combobox", "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_CHILD | WS_VISIBLE, 10, 10,
                              120, 90, owner, HMENU(7), 0, nullptr);
    auto measures = eventsOf(WM_MEASUREITEM);
    // Both questions come while the combo box is created, before it has a line. With
    // CBS_OWNERDRAWFIXED one answer serves all lines, so adding lines later asks nothing more.
    ASSERT_EQ(measures.size(), 2u);
    EXPECT_EQ(measures[0].itemId, UINT(-1)) << "the field first";
    EXPECT_EQ(measures[1].itemId, 0u) << "then the list's lines";
    for (const OwnerEvent& e : measures) {
        EXPECT_EQ(e.ctlType, UINT(ODT_COMBOBOX));
        EXPECT_EQ(e.ctlId, 7u);
    }
    EXPECT_EQ(SendMessage(drawn, CB_GETITEMHEIGHT, WPARAM(-1), 0), 20);
    EXPECT_EQ(SendMessage(drawn, CB_GETITEMHEIGHT, 0, 0), 14);
    // Without CBS_HASSTRINGS the LPARAM is not a text but the line's data, which comes back in the
    // draw and delete messages. The values 11 and 22 tell the two lines apart there.
    for (DWORD data : {11u, 22u})
        SendMessage(drawn, CB_ADDSTRING, 0, LPARAM(data));
    SendMessage(drawn, CB_SETCURSEL, 1, 0);
    size_t from = ownerEvents().size();
    InvalidateRect(drawn, nullptr, TRUE);
    UpdateWindow(drawn);
    auto field = eventsOf(WM_DRAWITEM);
    ASSERT_GT(field.size(), 0u);
    const OwnerEvent& last = field.back();
    EXPECT_EQ(last.itemId, 1u);
    EXPECT_EQ(last.data, 22u);
    EXPECT_EQ(last.item, drawn);
    EXPECT_TRUE(last.state & ODS_COMBOBOXEDIT);
    (void)from;
    // The dropped list's lines, drawn as the combo's.
    SendMessage(drawn, CB_SHOWDROPDOWN, TRUE, 0);
    // The list has the capture while dropped. Updating it paints at once, so its draw messages are
    // recorded before they are looked at.
    UpdateWindow(GetCapture());
    bool drewLine = false;
    for (const OwnerEvent& e : eventsOf(WM_DRAWITEM))
        if (!(e.state & ODS_COMBOBOXEDIT)) {
            // Shows that the loop met at least one line of the list; with no such message its
            // checks would pass without testing anything.
            drewLine = true;
            EXPECT_EQ(e.ctlType, UINT(ODT_COMBOBOX));
            EXPECT_EQ(e.item, drawn);
        }
    EXPECT_TRUE(drewLine);
    SendMessage(drawn, CB_SHOWDROPDOWN, FALSE, 0);
    DestroyWindow(drawn);
    auto deletes = eventsOf(WM_DELETEITEM);
    // Destroying the combo box reports each remaining line once, in the order of the lines, so the
    // second message carries 22.
    ASSERT_EQ(deletes.size(), 2u);
    EXPECT_EQ(deletes[1].data, 22u);
    EXPECT_EQ(deletes[1].ctlType, UINT(ODT_COMBOBOX));
    EXPECT_EQ(deletes[1].item, drawn);
}

} // namespace
