// Combo boxes with an edit, as a user meets them in a dialog: the simple
// kind (its list always shown) and the drop-down kind (a button drops the
// list), typed into, chosen from by keyboard and mouse, dropped by F4 and
// Alt+Down and closed; the window text, edit selection and limit that reach
// the edit; owner-drawn lines; and the dialog's letters, which only labels
// have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListTestSupport.h"
#include "platform/os/user/controls/edit/Edit.h"

using namespace dlgtest;
using namespace lbtest;

namespace {

constexpr WORD kLabel = 1002, kCombo = 1003, kOther = 1004;

// Fixture around a dialog whose combo box owns an edit. makeDialog() sets the three handles that
// the helpers use, so it comes first in a test; the owner-draw test creates its own combo box
// under owner instead. Typing goes to edit, while messages and window texts are mostly put to
// combo, to show that it passes them on.
class ComboEditTest : public ListFixture {
protected:
    // A "Page" dialog: the label "&Size:", the combo box, an edit holding
    // "&Fixed", OK and Cancel. The simple kind is made tall enough to show
    // its list below the edit.
    void makeDialog(DWORD comboStyle, DWORD extra = 0) {
        commands().clear();
        user::DialogTemplate t;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
        t.x = 10;
        t.y = 10;
        t.cx = 180;
        t.cy = 110;
        t.caption = "Page";
        t.hasFont = true;
        t.pointSize = 8;
        t.faceName = "MS Sans Serif";
        // The order matters twice. The label stands right before the combo box, so its letter
        // leads there, and the other edit comes right after, so Shift+Tab from it goes back to the
        // combo box. At full height the combo box ends at 15 + 70 = 85 units, above the other edit
        // at 90, so the simple kind's list covers nothing.
        t.items = {
            item("static", "&Size:", kLabel, SS_LEFT, 5, 5, 40, 8),
            item("combobox", "", kCombo, comboStyle | extra | WS_VSCROLL | WS_TABSTOP, 5, 15, 85, 70),
            item("edit", "&Fixed", kOther, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 5, 90, 85, 12),
            item("button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 120, 10, 50, 14),
            item("button", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 120, 30, 50, 14),
        };
        dialog = createDialogFrom(t, recordingDialogProc);
        combo = GetDlgItem(dialog, kCombo);
        // The edit is looked for by its class among the combo box's children, because the simple
        // kind has its list there as well. If none is found the handle ends as 0.
        edit = GetWindow(combo, GW_CHILD);
        while (edit && !classIs(edit, "edit"))
            edit = GetWindow(edit, GW_HWNDNEXT);
        for (const char* size : {"Letter", "Legal", "A4", "Envelope"})
            addString(combo, size, CB_ADDSTRING);
        pumpDialog(dialog);
        commands().clear();
    }
    static bool classIs(HWND hwnd, const char* name) {
        char cls[32] = {};
        GetClassName(hwnd, cls, sizeof cls);
        return std::string(cls) == name;
    }
    std::vector<int> comboCodes() {
        std::vector<int> out;
        // What happens in the edit is expected under the combo box's id, as CBN codes. The other
        // edit reports under its own id and is left out here.
        for (const Command& c : commands())
            if (c.id == kCombo)
                out.push_back(INT(c.code));
        return out;
    }
    bool commanded(WORD id) {
        for (const Command& c : commands())
            if (c.id == id)
                return true;
        return false;
    }
    // Reads up to 63 characters. The buffer starts as zeros, so a window without text gives an
    // empty string.
    std::string text(HWND hwnd) {
        char buffer[64] = {};
        GetWindowText(hwnd, buffer, sizeof buffer);
        return buffer;
    }
    int selection() { return INT(SendMessage(combo, CB_GETCURSEL, 0, 0)); }
    bool isDropped() { return SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    // The start is in the low word and the end in the high word, the form MAKELRESULT(start, end)
    // builds. Two equal numbers mean a caret with nothing selected.
    DWORD editSelection() { return DWORD(SendMessage(combo, CB_GETEDITSEL, 0, 0)); }
    // The list of the simple kind, below the edit.
    HWND simpleList() {
        // The edit and the list are the simple kind's children, so the first child that is not the
        // edit is the list.
        for (HWND c = GetWindow(combo, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if (c != edit)
                return c;
        return 0;
    }
    // Sends one key, with a modifier unless that is 0, and handles the messages it causes, so the
    // state can be checked right after the call.
    void keys(WORD modifier, WORD vk) {
        if (modifier)
            pressWith(modifier, vk);
        else
            press(vk);
        pumpDialog(dialog);
    }

    HWND dialog = 0;
    HWND combo = 0;
    HWND edit = 0;
};

// Runs the same typing through both kinds. The text in the edit and the chosen line are checked
// separately: typing moves the choice to a matching line but must not complete the text.
TEST_F(ComboEditTest, TypingSelectsTheFirstLineBeginningWithTheText) {
    for (DWORD kind : {DWORD(CBS_SIMPLE), DWORD(CBS_DROPDOWN)}) {
        SCOPED_TRACE(kind == CBS_SIMPLE ? "simple" : "drop-down");
        makeDialog(kind);
        ASSERT_NE(edit, 0) << "the combo box owns an edit";
        EXPECT_TRUE(IsChild(combo, edit));
        EXPECT_EQ(GetParent(edit), combo);
        // Starts from the control after the combo box, so that Shift+Tab enters it the way a user
        // would.
        SetFocus(GetDlgItem(dialog, kOther));
        pumpDialog(dialog);
        commands().clear();
        keys(VK_SHIFT, VK_TAB);
        EXPECT_EQ(GetFocus(), edit) << "the focus is the edit's";
        // One CBN_SETFOCUS in all: the focus passing through the combo box to its edit must not be
        // reported twice.
        EXPECT_EQ(comboCodes(), std::vector<int>{CBN_SETFOCUS});
        commands().clear();
        // The rows follow on from each other, and case does not count. "le" still fits "Letter",
        // but "leg" goes on to "Legal" at 1. "legx" fits nothing, and taking the x away finds
        // "Legal" again.
        struct Step {
            const char* typed;
            const char* shown;
            int selection;
        } steps[] = {
            {"l", "l", 0}, // Letter is the first line with L
            {"eg", "leg", 1}, {"x", "legx", CB_ERR},
            {"\b", "leg", 1}, {"\b\b\b", "", CB_ERR}, // an empty edit matches nothing
            {"a", "a", 2},
        };
        for (const Step& step : steps) {
            // Characters go in one at a time, with \b sent as the Backspace key, so that each one
            // is a change of its own.
            for (char c : std::string(step.typed)) {
                if (c == '\b')
                    press(VK_BACK);
                else
                    type(std::string(1, c));
            }
            pumpDialog(dialog);
            EXPECT_EQ(text(combo), step.shown) << "the edit keeps what was typed, not the line's text";
            EXPECT_EQ(selection(), step.selection) << "after " << step.typed;
        }
        EXPECT_EQ(editSelection(), DWORD(MAKELRESULT(1, 1))) << "the caret after the letter typed";
        auto codes = comboCodes();
        // The table makes nine changes: l, e, g, x, four times Backspace, and a. Each must bring
        // one CBN_EDITUPDATE and one CBN_EDITCHANGE.
        EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITUPDATE), 9);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 9);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELCHANGE), 0) << "typing is not choosing";
        ASSERT_GE(codes.size(), 2u);
        EXPECT_EQ(codes[0], CBN_EDITUPDATE) << "before the edit shows the change";
        EXPECT_EQ(codes[1], CBN_EDITCHANGE);
        commands().clear();
        keys(0, VK_TAB);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kOther));
        // Moving to the next control reports the loss of the focus and nothing else, although a
        // line matched the text.
        EXPECT_EQ(comboCodes(), std::vector<int>{CBN_KILLFOCUS});
        // Coming back by Tab selects the whole text, so that typing replaces it.
        keys(VK_SHIFT, VK_TAB);
        EXPECT_EQ(GetFocus(), edit);
        EXPECT_EQ(editSelection(), DWORD(MAKELRESULT(0, 1)));
        DestroyWindow(dialog);
    }
}

// Walks the keys through the drop-down kind, then mixes typing with a dropped list. The parts
// share one dialog, so each one relies on the text and choice the one before left.
TEST_F(ComboEditTest, DropDownKeysDropMoveAndCloseTheListAndTheEditShowsTheLine) {
    makeDialog(CBS_DROPDOWN);
    // The focus is given to the combo box itself, which hands it on; the table checks after each
    // key that the edit has it.
    SetFocus(combo);
    pumpDialog(dialog);
    commands().clear();
    // One key and the state expected after it, in one continuous session. An arrow key makes its
    // line the choice at once and puts its text in the edit, with the list closed or dropped,
    // which is why Escape has nothing to take back.
    struct Step {
        WORD modifier;
        WORD key;
        bool dropped;
        int selection;
        const char* shown;
    } steps[] = {
        {0, VK_DOWN, false, 0, "Letter"}, // closed, the arrows choose
        {0, VK_F4, true, 0, "Letter"},
        {0, VK_DOWN, true, 1, "Legal"},
        {0, VK_ESCAPE, false, 1, "Legal"}, // the line gone to by key stays; Cancel is not pressed
        {VK_MENU, VK_DOWN, true, 1, "Legal"},
        {0, VK_DOWN, true, 2, "A4"},
        {0, VK_RETURN, false, 2, "A4"}, // OK is not pressed
        {0, VK_F4, true, 2, "A4"},
        {0, VK_F4, false, 2, "A4"},
    };
    for (const Step& step : steps) {
        keys(step.modifier, step.key);
        EXPECT_EQ(isDropped(), step.dropped) << "key " << step.key;
        EXPECT_EQ(selection(), step.selection) << "key " << step.key;
        EXPECT_EQ(text(combo), step.shown) << "key " << step.key;
        EXPECT_EQ(GetFocus(), edit);
    }
    EXPECT_EQ(editSelection(), DWORD(MAKELRESULT(0, 2))) << "the line's whole text selected";
    keys(0, VK_END);
    // In the drop-down list without an edit, End goes to the last line. Here it moves the caret
    // behind the two characters of "A4", and the choice stays at 2.
    EXPECT_EQ(editSelection(), DWORD(MAKELRESULT(2, 2))) << "End is the edit's";
    EXPECT_EQ(selection(), 2);
    EXPECT_FALSE(commanded(IDOK));
    EXPECT_FALSE(commanded(IDCANCEL));
    auto codes = comboCodes();
    // F4, Alt+Down and F4 drop the list three times. It is closed by Enter, by Escape and by F4;
    // closing by F4 counts as accepting, so there are two CBN_SELENDOK to one CBN_SELENDCANCEL.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_DROPDOWN), 3);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_CLOSEUP), 3);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELENDCANCEL), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELENDOK), 2);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 0) << "a chosen line is not typing";

    // What the user typed survives a drop that is cancelled, the mouse
    // having gone over a line meanwhile.
    SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, 0xFFFF));
    type("Fo");
    keys(0, VK_F4);
    POINT first = lineCentre(GetCapture(), 0);
    mouseMove(first.x, first.y);
    pumpDialog(dialog);
    keys(0, VK_ESCAPE);
    EXPECT_FALSE(isDropped());
    EXPECT_EQ(text(combo), "Fo");
    EXPECT_EQ(selection(), CB_ERR);
    // Typed into while dropped, the list goes to the line that matches,
    // and Enter takes that line.
    keys(0, VK_F4);
    type("e");
    pumpDialog(dialog);
    // The new letter went behind "Fo", so dropping and cancelling moved no caret and selected
    // nothing. No line begins with "Foe", and the list stays without a choice.
    EXPECT_EQ(text(combo), "Foe");
    EXPECT_EQ(selection(), CB_ERR);
    SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, 0xFFFF));
    // Replaces the whole text by "e", which fits "Envelope" at 3. The edit still holds the one
    // letter until Enter takes the line and writes its full text.
    type("e");
    pumpDialog(dialog);
    EXPECT_TRUE(isDropped());
    EXPECT_EQ(selection(), 3);
    EXPECT_EQ(SendMessage(GetCapture(), LB_GETCURSEL, 0, 0), 3) << "the dropped list shows it";
    keys(0, VK_RETURN);
    EXPECT_FALSE(isDropped());
    EXPECT_EQ(text(combo), "Envelope");
    EXPECT_FALSE(commanded(IDOK));
    // Closed again, Enter and Escape are the dialog's.
    keys(0, VK_RETURN);
    EXPECT_TRUE(commanded(IDOK));
}

// With its list in view all the time this kind has nothing to drop or close, so F4 and Alt+Down do
// nothing and Escape is left to the dialog.
TEST_F(ComboEditTest, SimpleKindShowsItsListAndMovesThroughItByKeys) {
    makeDialog(CBS_SIMPLE);
    HWND list = simpleList();
    ASSERT_NE(list, 0);
    EXPECT_TRUE(IsWindowVisible(list)) << "always shown";
    RECT e, l;
    GetWindowRect(edit, &e);
    GetWindowRect(list, &l);
    EXPECT_EQ(l.top, e.bottom) << "below the edit";
    SetFocus(combo);
    pumpDialog(dialog);
    // F4 changes nothing, and the two arrows go from no choice to 0 and then to 1. Alt+Down
    // afterwards must not count as a third arrow, or the choice would be 2.
    for (WORD key : {WORD(VK_F4), WORD(VK_DOWN), WORD(VK_DOWN)})
        keys(0, key);
    pressWith(VK_MENU, VK_DOWN);
    pumpDialog(dialog);
    EXPECT_FALSE(isDropped()) << "nothing to drop";
    EXPECT_EQ(selection(), 1);
    EXPECT_EQ(text(combo), "Legal");
    keys(0, VK_ESCAPE);
    EXPECT_TRUE(commanded(IDCANCEL)) << "with nothing dropped, Escape is the dialog's";
}

TEST_F(ComboEditTest, MouseChoosesALineInBothKinds) {
    // The drop-down kind drops from its button, not from its edit.
    makeDialog(CBS_DROPDOWN);
    RECT window;
    GetWindowRect(combo, &window);
    POINT inEdit = screenCentre(edit);
    click(inEdit.x, inEdit.y);
    pumpDialog(dialog);
    EXPECT_FALSE(isDropped());
    EXPECT_EQ(GetFocus(), edit);
    commands().clear();
    // The button fills the right end of the combo box and is as wide as a scroll bar, so half that
    // width in from the right edge is its middle: 192 for an edge at 200 and a width of 16.
    const INT buttonX = INT(window.right - GetSystemMetrics(SM_CXVSCROLL) / 2);
    const INT buttonY = INT((window.top + window.bottom) / 2);
    click(buttonX, buttonY);
    pumpDialog(dialog);
    ASSERT_TRUE(isDropped());
    HWND shown = GetCapture();
    ASSERT_NE(shown, 0);
    // The dropped list takes the mouse but not the keyboard, so the user can go on typing in the
    // edit.
    EXPECT_EQ(GetFocus(), edit);
    POINT third = lineCentre(shown, 2);
    click(third.x, third.y);
    pumpDialog(dialog);
    EXPECT_FALSE(isDropped());
    EXPECT_EQ(selection(), 2);
    EXPECT_EQ(text(combo), "A4");
    EXPECT_EQ(comboCodes(), (std::vector<int>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    // A press outside closes without choosing, and the edit keeps its text.
    click(buttonX, buttonY);
    pumpDialog(dialog);
    POINT first = lineCentre(GetCapture(), 0);
    mouseMove(first.x, first.y);
    pumpDialog(dialog);
    POINT ok = screenCentre(GetDlgItem(dialog, IDOK));
    click(ok.x, ok.y);
    pumpDialog(dialog);
    EXPECT_FALSE(isDropped());
    EXPECT_EQ(selection(), 2);
    EXPECT_EQ(text(combo), "A4");
    // The button closes what it dropped.
    click(buttonX, buttonY);
    pumpDialog(dialog);
    ASSERT_TRUE(isDropped());
    // This press lands outside the list, which has the capture and closes. It must not count for
    // the button as well, or the list would drop again at once.
    click(buttonX, buttonY);
    pumpDialog(dialog);
    EXPECT_FALSE(isDropped());
    // A capture left behind would keep the mouse from the dialog's other controls.
    EXPECT_EQ(GetCapture(), 0);
    DestroyWindow(dialog);

    makeDialog(CBS_SIMPLE);
    HWND list = simpleList();
    // The list is already in view, so the line is clicked directly, with no drop before it and no
    // capture needed to find it.
    clickLine(list, 3);
    pumpDialog(dialog);
    EXPECT_EQ(selection(), 3);
    EXPECT_EQ(text(combo), "Envelope");
    EXPECT_EQ(GetFocus(), edit) << "the list leaves the focus to the edit";
    clickLine(list, 3); // the second click of a double click
    pumpDialog(dialog);
    // The first click changes the choice. The second falls on the same line, so it brings
    // CBN_DBLCLK without another CBN_SELCHANGE. Nothing was dropped, so no code speaks of closing.
    EXPECT_EQ(comboCodes(), (std::vector<int>{CBN_SELCHANGE, CBN_DBLCLK}));
}

TEST_F(ComboEditTest, WindowTextSelectionAndLimitAreTheEdits) {
    makeDialog(CBS_DROPDOWN);
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(text(combo), "Legal") << "a line chosen by the program shows in the edit";
    // Read from the edit as well as from the combo box, to show that there is one text and not two
    // copies that could drift apart.
    EXPECT_EQ(text(edit), "Legal");
    EXPECT_TRUE(SetWindowText(combo, ""));
    EXPECT_EQ(text(edit), "");
    EXPECT_TRUE(SetWindowText(combo, "Legal"));
    EXPECT_EQ(selection(), 1) << "text set and set back keeps the choice";
    EXPECT_EQ(GetWindowTextLength(combo), 5);
    // An edit reports changes when its text is set by a message too. The combo box must hold those
    // back when the program caused them, and nothing at all has been reported since the dialog was
    // made.
    EXPECT_EQ(comboCodes(), std::vector<int>{}) << "the program's text is not the user's typing";

    EXPECT_EQ(SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 3)), TRUE);
    EXPECT_EQ(editSelection(), DWORD(MAKELRESULT(1, 3)));
    // The edit itself is asked too, so a combo box that merely remembered the numbers would fail
    // here.
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), LRESULT(MAKELRESULT(1, 3)));
    EXPECT_EQ(SendMessage(combo, CB_LIMITTEXT, 6, 0), TRUE);
    SetFocus(edit);
    // Comes after the focus is set, because gaining the focus may select text. The caret stands
    // behind the five characters of "Legal", and with a limit of 6 just the S of "Size" fits.
    SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(5, 5));
    type("Size");
    pumpDialog(dialog);
    EXPECT_EQ(text(combo), "LegalS") << "six characters at most";

    char buffer[16];
    // Messages with an index outside 0 to 3 or a text no line has. Besides answering CB_ERR they
    // must leave the edit, the lines and their number as they were.
    struct Case {
        const char* what;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        {"choose past the end", CB_SETCURSEL, 4, 0},
        {"text past the end", CB_GETLBTEXT, 4, user::paramFromPointer(buffer)},
        {"length of -1", CB_GETLBTEXTLEN, WPARAM(-1), 0},
        {"delete past the end", CB_DELETESTRING, 7, 0},
        {"select what is not there", CB_SELECTSTRING, WPARAM(-1), user::paramFromPointer("Tabloid")},
        {"data past the end", CB_GETITEMDATA, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(combo, c.msg, c.wParam, c.lParam), CB_ERR) << c.what;
    EXPECT_EQ(text(combo), "LegalS") << "a failed choice leaves the edit alone";
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 4);
    // As with a failed choice the answer is CB_ERR, but this one takes effect, so the text has to
    // be looked at to tell them apart.
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, WPARAM(-1), 0), CB_ERR);
    EXPECT_EQ(text(combo), "") << "-1 empties the edit";
    // Chooses "Envelope" first, so that there is a text and a choice for the reset to clear.
    SendMessage(combo, CB_SETCURSEL, 3, 0);
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(text(combo), "") << "no lines, no text";
    EXPECT_EQ(selection(), CB_ERR);
}

TEST_F(ComboEditTest, OwnerDrawnLinesAreDrawnInTheCombosNameWhileTheEditShowsTheText) {
    for (DWORD kind : {DWORD(CBS_SIMPLE), DWORD(CBS_DROPDOWN)}) {
        SCOPED_TRACE(kind == CBS_SIMPLE ? "simple" : "drop-down");
        // Forgets the messages of the pass before; without this the two WM_DELETEITEM counted at
        // the end would be four in the second pass.
        clearOwner();
        ownerAnswers().measure = [](const MEASUREITEMSTRUCT& mis) { return mis.itemID == UINT(-1) ? 18u : 15u; };
        // CBS_HASSTRINGS keeps the lines' texts although the parent draws them. The edit needs
        // those texts, since it shows the chosen line itself.
        HWND drawn = CreateWindow("combobox", "", kind | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_CHILD | WS_VISIBLE,
                                  10, 10, 120, 100, owner, HMENU(7), 0, nullptr);
        ASSERT_NE(drawn, 0);
        EXPECT_EQ(SendMessage(drawn, CB_GETITEMHEIGHT, WPARAM(-1), 0), 18) << "the field's height asked first";
        EXPECT_EQ(SendMessage(drawn, CB_GETITEMHEIGHT, 0, 0), 15);
        for (const char* fruit : {"Apple", "Pear"})
            addString(drawn, fruit, CB_ADDSTRING);
        SendMessage(drawn, CB_SETCURSEL, 1, 0);
        char shown[16] = {};
        GetWindowText(drawn, shown, sizeof shown);
        EXPECT_STREQ(shown, "Pear");
        if (kind == CBS_DROPDOWN)
            SendMessage(drawn, CB_SHOWDROPDOWN, TRUE, 0);
        // A dropped list is found by its capture. The simple kind's list has none, so the loop
        // below looks among the children for the one that counts two lines.
        HWND list = kind == CBS_DROPDOWN ? GetCapture() : HWND(0);
        for (HWND c = GetWindow(drawn, GW_CHILD); !list && c; c = GetWindow(c, GW_HWNDNEXT))
            if (SendMessage(c, LB_GETCOUNT, 0, 0) == 2)
                list = c;
        ASSERT_NE(list, 0);
        InvalidateRect(list, nullptr, TRUE);
        UpdateWindow(list);
        // The combo box is repainted along with its list, so that a field it wrongly had its
        // parent draw would show among the messages.
        InvalidateRect(drawn, nullptr, TRUE);
        UpdateWindow(drawn);
        bool drewLine = false;
        for (const OwnerEvent& e : eventsOf(WM_DRAWITEM)) {
            EXPECT_FALSE(e.state & ODS_COMBOBOXEDIT) << "the edit draws the field";
            EXPECT_EQ(e.ctlType, UINT(ODT_COMBOBOX));
            EXPECT_EQ(e.ctlId, 7u);
            EXPECT_EQ(e.item, drawn);
            drewLine = true;
        }
        EXPECT_TRUE(drewLine);
        SendMessage(drawn, CB_SHOWDROPDOWN, FALSE, 0);
        DestroyWindow(drawn);
        EXPECT_EQ(eventsOf(WM_DELETEITEM).size(), 2u);
    }
}

// Looks at the pixels on the screen after the combo box has painted itself, because a frame or
// background drawn over the edit would show nowhere else.
TEST_F(ComboEditTest, TheComboDrawsAroundItsEditNeverOverIt) {
    for (DWORD kind : {DWORD(CBS_SIMPLE), DWORD(CBS_DROPDOWN)}) {
        SCOPED_TRACE(kind == CBS_SIMPLE ? "simple" : "drop-down");
        makeDialog(kind);
        SendMessage(combo, CB_SETCURSEL, 0, 0);
        // Takes the focus away first, so that giving it back is a real change that makes the combo
        // box paint.
        SetFocus(GetDlgItem(dialog, IDOK));
        SetFocus(combo); // the combo box draws itself as the focus comes
        pumpDialog(dialog);
        RECT e;
        GetWindowRect(edit, &e);
        const uint32_t frame = sysColor(COLOR_WINDOWFRAME);
        if (kind == CBS_SIMPLE) {
            // The edit's own border, all round.
            const INT midX = INT((e.left + e.right) / 2), midY = INT((e.top + e.bottom) / 2);
            EXPECT_EQ(pixel(midX, e.top), frame);
            // A rectangle's bottom and right lie one past its last pixel, so the border's lower
            // and right lines are found at minus 1.
            EXPECT_EQ(pixel(midX, e.bottom - 1), frame);
            EXPECT_EQ(pixel(e.left, midY), frame);
            EXPECT_EQ(pixel(e.right - 1, midY), frame);
        } else {
            // The combo's frame just outside the edit.
            EXPECT_EQ(pixel(INT((e.left + e.right) / 2), e.top - 1), frame);
            EXPECT_EQ(pixel(e.left - 1, INT((e.top + e.bottom) / 2)), frame);
        }
        // The selected text shows highlighted in the edit.
        int highlighted = 0;
        for (INT y = e.top; y < e.bottom; ++y)
            for (INT x = e.left; x < e.right; ++x)
                highlighted += pixel(x, y) == sysColor(COLOR_HIGHLIGHT);
        // The focus selected the whole of "Letter", so a good part of the edit must have the
        // highlight colour. If the combo box painted over its edit, those pixels would be gone.
        EXPECT_GT(highlighted, 20);
        DestroyWindow(dialog);
    }
}

// Each letter is tried with the focus on OK, so a letter that leads nowhere leaves it there and
// one that works is plain to see.
TEST_F(ComboEditTest, OnlyLabelsHaveLetters) {
    makeDialog(CBS_DROPDOWN);
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    SetFocus(GetDlgItem(dialog, IDOK));
    pumpDialog(dialog);
    // The edit's "&Fixed" is text, not a letter.
    pressWith(VK_MENU, 'F');
    pumpDialog(dialog);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
    // The label's letter goes to the combo box after it, whose edit takes
    // the focus with its whole text selected.
    pressWith(VK_MENU, 'S');
    pumpDialog(dialog);
    EXPECT_EQ(GetFocus(), edit);
    // The whole of "Letter", six characters, is selected, as when the combo box is reached by Tab.
    EXPECT_EQ(editSelection(), DWORD(MAKELRESULT(0, 6)));
    // Nor is the combo box's own text.
    SetWindowText(combo, "&Tabloid");
    // Back to OK before the last try; otherwise the focus would still be in the combo box and the
    // check could not tell whether T had led there.
    SetFocus(GetDlgItem(dialog, IDOK));
    pressWith(VK_MENU, 'T');
    pumpDialog(dialog);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
}

} // namespace
