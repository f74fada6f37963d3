// List boxes as a user and a program meet them: sorting, bad indexes, item
// data, the owner-draw messages and their order, keyboard, type-ahead,
// mouse, several selections, scrolling, the integral height, LB_DIR, tab
// stops and colours.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ListTestSupport.h"
#include "platform/os/user/controls/listbox/ListBox.h"

using namespace lbtest;

namespace {

using Lines = std::vector<std::string>;

// The helpers read the box back through its own messages, so a test sees what a program would see
// and never reaches into the box's data.
class ListBoxTest : public ListFixture {
protected:
    // Two-digit numbers keep the sorting order and the counting order the same up to 100 lines, so
    // a box with LBS_SORT gives the same list. Pending messages are pumped at the end, before the
    // caller starts to act.
    HWND filledList(DWORD style, int lines, int cy = 100) {
        HWND box = makeList(style, 10, 10, 150, cy);
        for (int i = 0; i < lines; ++i) {
            char text[16];
            std::snprintf(text, sizeof text, "Line %02d", i);
            addString(box, text);
        }
        pump();
        return box;
    }
    int top(HWND box) { return INT(SendMessage(box, LB_GETTOPINDEX, 0, 0)); }
    int curSel(HWND box) { return INT(SendMessage(box, LB_GETCURSEL, 0, 0)); }
    // A client rectangle starts at 0,0, so its bottom is the height.
    int clientHeight(HWND box) {
        RECT rc;
        GetClientRect(box, &rc);
        return rc.bottom;
    }
    int page(HWND box) { return clientHeight(box) / INT(SendMessage(box, LB_GETITEMHEIGHT, 0, 0)); }
    // Room for 64 indexes, which bounds the lines a test may select. A single-selection box
    // answers LB_ERR, which is -1; the max turns that into an empty list instead of an end before
    // the beginning.
    std::vector<int> selectedLines(HWND box) {
        std::vector<INT> buffer(64);
        LRESULT n = SendMessage(box, LB_GETSELITEMS, WPARAM(buffer.size()), user::paramFromPointer(buffer.data()));
        return std::vector<int>(buffer.begin(), buffer.begin() + std::max<LRESULT>(n, 0));
    }
    // The caller notes ownerEvents().size() before acting and passes it here, so draws from
    // earlier steps do not count. The events are copied out, and later ones do not change the
    // result.
    std::vector<OwnerEvent> drawsSince(size_t from) {
        std::vector<OwnerEvent> out;
        for (size_t i = from; i < ownerEvents().size(); ++i)
            if (ownerEvents()[i].message == WM_DRAWITEM)
                out.push_back(ownerEvents()[i]);
        return out;
    }
};

// Each expected index is the place at the moment of adding, so the order of the table matters.
// "SIZE" equals "Size" once folded and goes behind it, at 3. "\xC4pfel" goes last, at 5, because
// 0xC4 is above 'Z'; "zebra" then takes 5 from it, and "\xE4pfel", folded to the same text,
// follows at 7.
TEST_F(ListBoxTest, SortedBoxFilesEachLineWhereItSortsWithoutCase) {
    HWND box = makeList(LBS_SORT | LBS_NOTIFY);
    // Code page 1252 folded to upper case and compared byte by byte, lines
    // of the same text in the order they came.
    struct Add {
        const char* text;
        int index;
    } adds[] = {
        {"margins", 0},  {"Size", 1},  {"Source", 2},   {"apple", 0}, {"SIZE", 3},
        {"\xC4pfel", 5}, {"zebra", 5}, {"\xE4pfel", 7}, {"", 0},
    };
    for (const Add& a : adds)
        EXPECT_EQ(addString(box, a.text), a.index) << a.text;
    EXPECT_EQ(linesOf(box), (Lines{"", "apple", "margins", "Size", "SIZE", "Source", "zebra", "\xC4pfel", "\xE4pfel"}));
    // LB_INSERTSTRING puts a line where it is told, sorted box or not.
    EXPECT_EQ(addString(box, "zzz", LB_INSERTSTRING), 0);
    // "zzz" now stands at 0, with the empty line and "apple" behind it, so position 3 comes right
    // after "apple". Sorted, "aaa" would have gone before "apple".
    EXPECT_EQ(SendMessage(box, LB_INSERTSTRING, 3, user::paramFromPointer("aaa")), 3);
    EXPECT_EQ(linesOf(box)[0], "zzz");
    EXPECT_EQ(linesOf(box)[3], "aaa");
}

// Every message in the table must answer LB_ERR. The state is compared once, after the whole
// table, so a case that changed something shows up there and not beside its own name.
TEST_F(ListBoxTest, BadIndexesAnswerLbErrAndChangeNothing) {
    HWND single = filledList(LBS_NOTIFY, 3);
    HWND multi = filledList(LBS_MULTIPLESEL, 3);
    // Both boxes get a selection first; without one, a bad message that cleared the selection
    // would go unnoticed. LB_SETCURSEL takes the line in wParam, LB_SETSEL the flag in wParam and
    // the line in lParam.
    SendMessage(single, LB_SETCURSEL, 1, 0);
    SendMessage(multi, LB_SETSEL, TRUE, 2);
    RECT rect{};
    INT items[4];
    char buffer[32];
    struct Case {
        const char* what;
        HWND box;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        {"delete past the end", single, LB_DELETESTRING, 3, 0},
        {"delete -1", single, LB_DELETESTRING, WPARAM(-1), 0},
        {"insert past the end", single, LB_INSERTSTRING, 4, user::paramFromPointer("x")},
        {"insert below -1", single, LB_INSERTSTRING, WPARAM(-2), user::paramFromPointer("x")},
        {"text past the end", single, LB_GETTEXT, 3, user::paramFromPointer(buffer)},
        {"text without a buffer", single, LB_GETTEXT, 0, 0},
        {"length past the end", single, LB_GETTEXTLEN, 3, 0},
        {"length of -1", single, LB_GETTEXTLEN, WPARAM(-1), 0},
        {"selection past the end", single, LB_SETCURSEL, 3, 0},
        {"is selected past the end", single, LB_GETSEL, 3, 0},
        {"data past the end", single, LB_SETITEMDATA, 3, 7},
        {"get data past the end", single, LB_GETITEMDATA, 5, 0},
        {"top past the end", single, LB_SETTOPINDEX, 3, 0},
        {"rectangle past the end", single, LB_GETITEMRECT, 3, user::paramFromPointer(&rect)},
        {"rectangle without a buffer", single, LB_GETITEMRECT, 0, 0},
        {"caret past the end", single, LB_SETCARETINDEX, 3, 0},
        {"find after the end", single, LB_FINDSTRING, 3, user::paramFromPointer("Line")},
        {"select after the end", single, LB_SELECTSTRING, 7, user::paramFromPointer("Line")},
        {"height of 256", single, LB_SETITEMHEIGHT, 0, 256},
        {"height of 0", single, LB_SETITEMHEIGHT, 0, 0},
        {"setsel in a single box", single, LB_SETSEL, TRUE, 0},
        {"selcount in a single box", single, LB_GETSELCOUNT, 0, 0},
        {"selitems in a single box", single, LB_GETSELITEMS, 4, user::paramFromPointer(items)},
        {"range in a single box", single, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 1)},
        {"setsel past the end", multi, LB_SETSEL, TRUE, 3},
        {"range past the end", multi, LB_SELITEMRANGE, TRUE, MAKELPARAM(3, 5)},
        {"cursel in a multiple box", multi, LB_SETCURSEL, 0, 0},
        {"selectstring in a multiple box", multi, LB_SELECTSTRING, WPARAM(-1), user::paramFromPointer("Line")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(c.box, c.msg, c.wParam, c.lParam), LB_ERR) << c.what;
    const Lines three{"Line 00", "Line 01", "Line 02"};
    EXPECT_EQ(linesOf(single), three);
    EXPECT_EQ(linesOf(multi), three);
    EXPECT_EQ(curSel(single), 1);
    EXPECT_EQ(selectedLines(multi), std::vector<int>{2});
    // The refused heights 0 and 256 went to the single box alone, so the other box still has the
    // original height to compare with.
    EXPECT_EQ(SendMessage(single, LB_GETITEMHEIGHT, 0, 0), SendMessage(multi, LB_GETITEMHEIGHT, 0, 0));
    // -1 clears the selection, and still answers LB_ERR.
    EXPECT_EQ(SendMessage(single, LB_SETCURSEL, WPARAM(-1), 0), LB_ERR);
    EXPECT_EQ(curSel(single), LB_ERR);
}

TEST_F(ListBoxTest, ItemDataHoldsThirtyTwoBitsAndPointersLiveWithTheBox) {
    HWND box = filledList(0, 3);
    EXPECT_EQ(SendMessage(box, LB_SETITEMDATA, 0, LPARAM(0xDEADBEEF)), LB_OKAY);
    // The cast compares the low 32 bits without a sign; the value has its top bit set and could
    // otherwise come back as a negative number.
    EXPECT_EQ(DWORD(SendMessage(box, LB_GETITEMDATA, 0, 0)), 0xDEADBEEFu);
    EXPECT_EQ(SendMessage(box, LB_GETITEMDATA, 1, 0), 0) << "a new line's data is 0";

    // A pointer given with a plain token, which would expire once 2^20
    // newer pointers have passed, is kept for the box's life.
    std::string linked = "linked text";
    LPARAM token = user::paramFromPointer(&linked);
    // The token has to become item data before the newer pointers are made, since being held by
    // the box is what keeps it from expiring.
    SendMessage(box, LB_SETITEMDATA, 2, token);
    // One char for each pointer: every element has its own address, so the loop hands in 2^20 + 16
    // different pointers, 16 more than a plain token outlives.
    std::vector<char> others((size_t(1) << 20) + 16);
    for (char& c : others)
        user::paramFromPointer(&c);
    EXPECT_EQ(user::pointerFromParam(SendMessage(box, LB_GETITEMDATA, 2, 0)), &linked);
    DestroyWindow(box);
    EXPECT_EQ(user::pointerFromParam(token), nullptr) << "no item data is read after the box is gone";
}

TEST_F(ListBoxTest, VariableOwnerDrawnBoxMeasuresEachLineWhileItIsAdded) {
    ownerAnswers().measure = [](const MEASUREITEMSTRUCT& mis) { return mis.itemData == 2 ? 30u : 20u; };
    HWND box = makeList(LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
    EXPECT_TRUE(eventsOf(WM_MEASUREITEM).empty()) << "nothing to measure before a line comes";
    // The data runs from 1 and the indexes from 0, so the answer to each add is the data less one.
    for (DWORD data : {1u, 2u, 3u})
        EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, LPARAM(data)), LRESULT(data - 1));
    auto measures = eventsOf(WM_MEASUREITEM);
    ASSERT_EQ(measures.size(), 3u);
    RECT client;
    GetClientRect(box, &client);
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_EQ(measures[i].ctlType, UINT(ODT_LISTBOX));
        EXPECT_EQ(measures[i].ctlId, 100u);
        EXPECT_EQ(measures[i].itemId, i);
        EXPECT_EQ(measures[i].data, i + 1) << "the line's data comes with the request";
        EXPECT_EQ(measures[i].rect.right, client.right) << "the width proposed";
    }
    EXPECT_EQ(SendMessage(box, LB_GETITEMHEIGHT, 1, 0), 30);
    RECT third{};
    SendMessage(box, LB_GETITEMRECT, 2, user::paramFromPointer(&third));
    EXPECT_EQ(third.top, 50);
    EXPECT_EQ(third.bottom, 70);
    // Without strings the line's "text" is its data.
    DWORD text = 0;
    // Four is the size of the DWORD that stands in for the text. LB_GETTEXT copies those four
    // bytes, so the buffer must hold a DWORD, and no terminating zero is counted.
    EXPECT_EQ(SendMessage(box, LB_GETTEXTLEN, 1, 0), 4);
    EXPECT_EQ(SendMessage(box, LB_GETTEXT, 1, user::paramFromPointer(&text)), 4);
    EXPECT_EQ(text, 2u);
    EXPECT_EQ(SendMessage(box, LB_FINDSTRING, WPARAM(-1), 3), 2);
}

TEST_F(ListBoxTest, FixedOwnerDrawnBoxMeasuresOnceAtCreation) {
    ownerAnswers().measure = [](const MEASUREITEMSTRUCT&) { return 18u; };
    HWND box = makeList(LBS_OWNERDRAWFIXED);
    // One height serves all lines, so the owner is asked before there are any. The count is taken
    // again after three adds to show that adding does not ask.
    ASSERT_EQ(eventsOf(WM_MEASUREITEM).size(), 1u);
    for (DWORD data : {5u, 6u, 7u})
        SendMessage(box, LB_ADDSTRING, 0, LPARAM(data));
    EXPECT_EQ(eventsOf(WM_MEASUREITEM).size(), 1u);
    EXPECT_EQ(SendMessage(box, LB_GETITEMHEIGHT, 2, 0), 18);
    EXPECT_EQ(clientHeight(box) % 18, 0) << "cut to whole lines of the owner's height";
}

TEST_F(ListBoxTest, OwnerDrawnLinesAreDrawnWithTheirStateAndTheFocusMovesInOrder) {
    ownerAnswers().measure = [](const MEASUREITEMSTRUCT&) { return 16u; };
    HWND box = makeList(LBS_OWNERDRAWFIXED | LBS_NOTIFY);
    for (DWORD data : {10u, 20u, 30u})
        SendMessage(box, LB_ADDSTRING, 0, LPARAM(data));
    // The mark is set just before UpdateWindow, so the three draws counted below belong to this
    // one painting.
    size_t from = ownerEvents().size();
    UpdateWindow(box);
    auto painted = drawsSince(from);
    ASSERT_EQ(painted.size(), 3u);
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_EQ(painted[i].itemId, i);
        EXPECT_EQ(painted[i].action, UINT(ODA_DRAWENTIRE));
        EXPECT_EQ(painted[i].state, 0u);
        EXPECT_EQ(painted[i].data, 10u * (i + 1));
        EXPECT_EQ(painted[i].item, box);
        EXPECT_NE(painted[i].dc, 0);
        EXPECT_EQ(painted[i].rect.top, INT(16 * i));
    }

    // The three fields that tell the steps apart. With a comparison of its own, a whole sequence
    // can be checked at once, order and length included; an extra draw fails as surely as a
    // missing one.
    struct Draw {
        UINT item, action, state;
        bool operator==(const Draw&) const = default;
    };
    auto drawn = [&](size_t since) {
        std::vector<Draw> out;
        for (const OwnerEvent& e : drawsSince(since))
            out.push_back(Draw{e.itemId, e.action, e.state});
        return out;
    };
    from = ownerEvents().size();
    SetFocus(box);
    EXPECT_EQ(drawn(from), (std::vector<Draw>{{0, ODA_FOCUS, ODS_FOCUS}}));
    from = ownerEvents().size();
    press(VK_DOWN); // selects the caret line first
    pump();
    EXPECT_EQ(drawn(from), (std::vector<Draw>{{0, ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));
    from = ownerEvents().size();
    press(VK_DOWN);
    pump();
    // The frame comes off, the selections change, the frame goes on.
    EXPECT_EQ(drawn(from), (std::vector<Draw>{{0, ODA_FOCUS, ODS_SELECTED},
                                              {0, ODA_SELECT, 0},
                                              {1, ODA_SELECT, ODS_SELECTED},
                                              {1, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS}}));
    // Read before the focus is given back, since losing it would add a notification of its own.
    // The two LBN_SELCHANGE are the two Down keys.
    EXPECT_EQ(notificationsFrom(100), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE}));
    from = ownerEvents().size();
    SetFocus(owner);
    EXPECT_EQ(drawn(from), (std::vector<Draw>{{1, ODA_FOCUS, ODS_SELECTED}}));
    // A repainted line of a box with the focus says so in its state.
    SetFocus(box);
    EnableWindow(box, FALSE);
    from = ownerEvents().size();
    UpdateWindow(box);
    auto again = drawn(from);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[1].state, UINT(ODS_SELECTED | ODS_DISABLED)) << "a disabled box has no focus";
}

// With no line to carry the frame, the box sends one draw for each of three occasions: the focus
// arriving, a painting while it is there, and the focus leaving. The states are checked in that
// order.
TEST_F(ListBoxTest, EmptyOwnerDrawnBoxShowsItsFocusAsLineMinusOne) {
    HWND box = makeList(LBS_OWNERDRAWVARIABLE);
    size_t from = ownerEvents().size();
    SetFocus(box);
    // UpdateWindow paints only when something is invalid, so the box is invalidated first to get
    // the second draw.
    InvalidateRect(box, nullptr, TRUE);
    UpdateWindow(box);
    SetFocus(owner);
    auto draws = drawsSince(from);
    ASSERT_EQ(draws.size(), 3u);
    for (const OwnerEvent& e : draws) {
        EXPECT_EQ(e.itemId, UINT(-1));
        EXPECT_EQ(e.action, UINT(ODA_FOCUS));
    }
    EXPECT_EQ(draws[0].state, UINT(ODS_FOCUS));
    EXPECT_EQ(draws[1].state, UINT(ODS_FOCUS)) << "painted with the focus";
    EXPECT_EQ(draws[2].state, 0u) << "the focus gone";
}

TEST_F(ListBoxTest, OwnerHearsOfEveryDeletedLineOfAnOwnerDrawnBox) {
    HWND box = makeList(LBS_OWNERDRAWFIXED);
    for (DWORD data : {1u, 2u, 3u, 4u})
        SendMessage(box, LB_ADDSTRING, 0, LPARAM(data));
    // Collects all deletions since the test began, so each expectation below repeats the earlier
    // ones and adds what the last step brought.
    auto deletes = [] {
        std::vector<std::pair<UINT, DWORD>> out;
        for (const OwnerEvent& e : eventsOf(WM_DELETEITEM))
            out.emplace_back(e.itemId, e.data);
        return out;
    };
    using Deleted = std::vector<std::pair<UINT, DWORD>>;
    // The answer is the number of lines left, 3 of 4. The owner is told index 1 with data 2.
    EXPECT_EQ(SendMessage(box, LB_DELETESTRING, 1, 0), 3);
    EXPECT_EQ(deletes(), (Deleted{{1, 2}}));
    // The lines left hold 1, 3 and 4 and are reported from the first to the last with the indexes
    // they had in the full list: 0, 1, 2. They are not renumbered as each one goes.
    SendMessage(box, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(deletes(), (Deleted{{1, 2}, {0, 1}, {1, 3}, {2, 4}}));
    SendMessage(box, LB_ADDSTRING, 0, 8);
    SendMessage(box, LB_ADDSTRING, 0, 9);
    DestroyWindow(box);
    EXPECT_EQ(deletes(), (Deleted{{1, 2}, {0, 1}, {1, 3}, {2, 4}, {0, 8}, {1, 9}}));
    for (const OwnerEvent& e : eventsOf(WM_DELETEITEM)) {
        EXPECT_EQ(e.ctlType, UINT(ODT_LISTBOX));
        EXPECT_EQ(e.item, box);
    }
    // A plain box frees its strings itself.
    HWND plain = filledList(0, 3);
    DestroyWindow(plain);
    // Still the six from the owner-drawn box: one deleted, three reset and two destroyed with the
    // window. The plain box added none.
    EXPECT_EQ(eventsOf(WM_DELETEITEM).size(), 6u);
}

TEST_F(ListBoxTest, SortedOwnerDrawnBoxWithoutStringsAsksTheOwnerToCompare) {
    ownerAnswers().compare = [](const COMPAREITEMSTRUCT& cis) {
        return cis.itemData1 < cis.itemData2 ? -1 : cis.itemData1 > cis.itemData2 ? 1 : 0;
    };
    HWND box = makeList(LBS_OWNERDRAWFIXED | LBS_SORT);
    // Added out of order: 30 lands at 0, then 10 goes before it, 20 between them, and 40 at the
    // end at 3. The data read back must therefore be 10, 20, 30, 40.
    EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, 30), 0);
    EXPECT_TRUE(eventsOf(WM_COMPAREITEM).empty()) << "nothing to compare with";
    EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, 10), 0);
    EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, 20), 1);
    EXPECT_EQ(SendMessage(box, LB_ADDSTRING, 0, 40), 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(SendMessage(box, LB_GETITEMDATA, WPARAM(i), 0), 10 * (i + 1));
    for (const OwnerEvent& e : eventsOf(WM_COMPAREITEM)) {
        EXPECT_EQ(e.ctlType, UINT(ODT_LISTBOX));
        EXPECT_EQ(e.item, box);
        // At most three lines are in the box when the last one is added, so an index in the list
        // is below 3.
        EXPECT_LT(e.itemId, 3u) << "a line of the list as the second item";
    }
    // A box with strings sorts by its text, without asking.
    size_t asked = eventsOf(WM_COMPAREITEM).size();
    HWND texts = makeList(LBS_OWNERDRAWFIXED | LBS_SORT | LBS_HASSTRINGS, 10, 10, 100, 100, 101);
    addString(texts, "b");
    addString(texts, "a");
    EXPECT_EQ(linesOf(texts), (Lines{"a", "b"}));
    EXPECT_EQ(eventsOf(WM_COMPAREITEM).size(), asked);
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndScrollItIntoView) {
    HWND box = filledList(LBS_NOTIFY, 20);
    SetFocus(box);
    const int p = page(box);
    // With a page of two lines the first Page Down would already find the caret on the last line
    // shown and would scroll, and the expected values in the table would no longer hold.
    ASSERT_GT(p, 2);
    struct Step {
        WORD key;
        int selection;
        int top;
    } steps[] = {
        {VK_DOWN, 0, 0}, // a fresh box selects its first line
        {VK_DOWN, 1, 0},
        {VK_NEXT, p - 1, 0},         // to the last line shown
        {VK_NEXT, 2 * p - 2, p - 1}, // then a page on
        {VK_END, 19, 20 - p},
        {VK_DOWN, 19, 20 - p},      // no further
        {VK_PRIOR, 20 - p, 20 - p}, // to the first line shown
        {VK_UP, 19 - p, 19 - p},
        {VK_HOME, 0, 0},
        {VK_UP, 0, 0},
    };
    int changes = 0, last = -1;
    for (const Step& step : steps) {
        press(step.key);
        pump();
        EXPECT_EQ(curSel(box), step.selection) << "key " << step.key;
        EXPECT_EQ(top(box), step.top) << "key " << step.key;
        if (step.selection != last)
            ++changes;
        last = step.selection;
    }
    auto codes = notificationsFrom(100);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), LBN_SELCHANGE), changes) << "one LBN_SELCHANGE per move";
}

TEST_F(ListBoxTest, TypingALetterGoesToTheNextLineBeginningWithIt) {
    HWND box = makeList(LBS_SORT | LBS_NOTIFY);
    for (const char* text : {"Apple", "banana", "Blueberry", "cherry", "Beet"})
        addString(box, text);
    SetFocus(box);
    // Sorted, the lines are Apple, banana, Beet, Blueberry, cherry. The search starts behind the
    // selected line, so "b" goes 1, 2, 3 and round to 1 again; "z" matches nothing and leaves the
    // selection at 1.
    struct Step {
        const char* typed;
        int selection;
    } steps[] = {{"b", 1}, {"b", 2}, {"B", 3}, {"b", 1}, {"z", 1}, {"a", 0}, {"C", 4}};
    for (const Step& step : steps) {
        type(step.typed);
        pump();
        EXPECT_EQ(curSel(box), step.selection) << step.typed;
    }
}

TEST_F(ListBoxTest, MultipleSelectionTogglesWithSpaceAndClicks) {
    HWND box = filledList(LBS_MULTIPLESEL | LBS_NOTIFY, 6);
    SetFocus(box);
    press(VK_DOWN);
    press(VK_DOWN);
    pump();
    EXPECT_EQ(SendMessage(box, LB_GETSELCOUNT, 0, 0), 0) << "arrows move the caret alone";
    EXPECT_EQ(SendMessage(box, LB_GETCARETINDEX, 0, 0), 2);
    press(VK_SPACE);
    pump();
    clickLine(box, 4);
    EXPECT_EQ(selectedLines(box), (std::vector<int>{2, 4}));
    clickLine(box, 2);
    EXPECT_EQ(selectedLines(box), std::vector<int>{4});
    auto codes = notificationsFrom(100);
    // The Space and the two clicks, one notification each. The arrows sent none, having changed no
    // selection.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), LBN_SELCHANGE), 3);
    EXPECT_EQ(SendMessage(box, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 1)), LB_OKAY);
    EXPECT_EQ(SendMessage(box, LB_SETSEL, FALSE, 4), LB_OKAY);
    EXPECT_EQ(selectedLines(box), (std::vector<int>{0, 1}));
    // An index of -1 stands for all lines: 6 of 6.
    SendMessage(box, LB_SETSEL, TRUE, -1);
    EXPECT_EQ(SendMessage(box, LB_GETSELCOUNT, 0, 0), 6);
    EXPECT_EQ(SendMessage(box, LB_GETSEL, 3, 0), 1);
}

TEST_F(ListBoxTest, ExtendedSelectionFollowsShiftAndCtrl) {
    HWND box = filledList(LBS_EXTENDEDSEL | LBS_NOTIFY, 8);
    clickLine(box, 1);
    EXPECT_EQ(selectedLines(box), std::vector<int>{1});
    key(VK_SHIFT, true);
    clickLine(box, 4);
    key(VK_SHIFT, false);
    pump();
    EXPECT_EQ(selectedLines(box), (std::vector<int>{1, 2, 3, 4}));
    key(VK_CONTROL, true);
    clickLine(box, 2);
    key(VK_CONTROL, false);
    pump();
    EXPECT_EQ(selectedLines(box), (std::vector<int>{1, 3, 4}));
    pressWith(VK_SHIFT, VK_DOWN);
    pump();
    EXPECT_EQ(selectedLines(box), (std::vector<int>{2, 3})) << "from the anchor of the Ctrl click";
    pressWith(VK_CONTROL, VK_DOWN);
    pump();
    EXPECT_EQ(selectedLines(box), (std::vector<int>{2, 3})) << "Ctrl moves the caret alone";
    EXPECT_EQ(SendMessage(box, LB_GETCARETINDEX, 0, 0), 4);
    press(VK_DOWN);
    pump();
    EXPECT_EQ(selectedLines(box), std::vector<int>{5});
}

TEST_F(ListBoxTest, ClickSelectsAndDoubleClickNotifiesOnlyWithNotify) {
    HWND notifying = filledList(LBS_NOTIFY, 5);
    clickLine(notifying, 2);
    EXPECT_EQ(curSel(notifying), 2);
    EXPECT_EQ(GetFocus(), notifying);
    clickLine(notifying, 2); // the second click of a double click
    EXPECT_EQ(notificationsFrom(100), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}));

    // A box of its own id, 101, beside the first one, so that the notifications of the two can be
    // told apart.
    HWND quiet = makeList(0, 200, 10, 150, 100, 101);
    addString(quiet, "one");
    addString(quiet, "two");
    clickLine(quiet, 1);
    clickLine(quiet, 1);
    EXPECT_EQ(curSel(quiet), 1);
    EXPECT_EQ(notificationsFrom(101), std::vector<int>{LBN_SETFOCUS}) << "only the focus without LBS_NOTIFY";
    // Clicking the second box took the focus from the first, which reports this last.
    EXPECT_EQ(notificationsFrom(100).back(), LBN_KILLFOCUS);
}

TEST_F(ListBoxTest, DraggingPastTheBottomScrollsLineByLineUntilReleased) {
    HWND box = filledList(LBS_NOTIFY, 20);
    POINT first = lineCentre(box, 0);
    mouseMove(first.x, first.y);
    mouseButton(first.x, first.y, true);
    pump();
    RECT window;
    // The mouse is driven in screen coordinates, so the bottom edge is taken from the window
    // rectangle and not from the client one.
    GetWindowRect(box, &window);
    mouseMove(first.x, window.bottom + 20);
    pump();
    const int p = page(box);
    EXPECT_EQ(curSel(box), p) << "the line past the bottom";
    EXPECT_EQ(top(box), 1);
    // The mouse stays where it is, and only the clock moves. Three ticks bring the top from 1 to
    // 4, and the selection stays on the last line shown, 4 + p - 1 = p + 3.
    for (int tick = 0; tick < 3; ++tick) {
        host().advanceClock(100);
        pump();
    }
    EXPECT_EQ(top(box), 4) << "a line each tick while held there";
    EXPECT_EQ(curSel(box), p + 3);
    mouseButton(first.x, window.bottom + 20, false);
    pump();
    // Time for three more ticks. Had the release left the timer running, the top would have gone
    // past 4.
    host().advanceClock(300);
    pump();
    EXPECT_EQ(top(box), 4);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ListBoxTest, ScrollBarShowsOnlyWhileTheLinesDoNotFit) {
    HWND box = filledList(WS_VSCROLL, 3);
    // The box switches the style bit itself as lines come and go, so the bit tells whether the bar
    // is there, although the box was created with it.
    auto hasBar = [&] { return (DWORD(GetWindowLong(box, GWL_STYLE)) & WS_VSCROLL) != 0; };
    EXPECT_FALSE(hasBar());
    for (int i = 3; i < 20; ++i)
        addString(box, "more");
    EXPECT_TRUE(hasBar());
    const int p = page(box);
    INT lo = -1, hi = -1;
    GetScrollRange(box, SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    // The range ends at the last possible top line, not at the last line: with 20 lines and 6 in
    // view that is 14.
    EXPECT_EQ(hi, 20 - p);
    // The codes run one after another. With p = 6 the tops are 1, 6, 5, 4, 14, 14, 14, 0: a page
    // moves p - 1 lines so that one stays in view, and both a page at the end and a thumb position
    // of 99 stop at 20 - p. The position counts for the two thumb codes alone.
    struct Scroll {
        WPARAM code;
        INT position;
        int top;
    } scrolls[] = {
        {SB_LINEDOWN, 0, 1},    {SB_PAGEDOWN, 0, p},      {SB_THUMBTRACK, 5, 5},          {SB_LINEUP, 0, 4},
        {SB_BOTTOM, 0, 20 - p}, {SB_PAGEDOWN, 0, 20 - p}, {SB_THUMBPOSITION, 99, 20 - p}, {SB_TOP, 0, 0},
    };
    for (const Scroll& s : scrolls) {
        SendMessage(box, WM_VSCROLL, s.code, MAKELPARAM(s.position, 0));
        EXPECT_EQ(top(box), s.top) << "code " << s.code;
        EXPECT_EQ(GetScrollPos(box, SB_VERT), s.top);
    }
    // Starts from a scrolled box, so that deleting from the front down to three lines has to bring
    // the top back to 0 as well as hide the bar.
    SendMessage(box, LB_SETTOPINDEX, 9, 0);
    while (SendMessage(box, LB_GETCOUNT, 0, 0) > 3)
        SendMessage(box, LB_DELETESTRING, 0, 0);
    EXPECT_FALSE(hasBar());
    EXPECT_EQ(top(box), 0);
}

TEST_F(ListBoxTest, ClickingTheScrollBarsArrowScrollsTheBox) {
    HWND box = filledList(WS_VSCROLL | WS_BORDER, 20);
    RECT window;
    GetWindowRect(box, &window);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    // The middle of the bar in screen coordinates; the 1 steps over the border. The arrows are the
    // first and the last SM_CYVSCROLL pixels inside it.
    const INT x = INT(window.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2);
    click(x, INT(window.bottom - 1 - arrow / 2));
    pump();
    EXPECT_EQ(top(box), 1);
    EXPECT_EQ(GetScrollPos(box, SB_VERT), 1);
    click(x, INT(window.top + 1 + arrow / 2));
    pump();
    EXPECT_EQ(top(box), 0);
}

TEST_F(ListBoxTest, HeightIsCutToWholeLinesUnlessNoIntegralHeight) {
    HWND integral = filledList(WS_BORDER, 2, 101);
    HWND exact = makeList(WS_BORDER | LBS_NOINTEGRALHEIGHT, 200, 10, 150, 101, 101);
    const int line = INT(SendMessage(integral, LB_GETITEMHEIGHT, 0, 0));
    // With a line height of 1 any height would divide evenly and the checks below would show
    // nothing.
    ASSERT_GT(line, 1);
    EXPECT_EQ(clientHeight(integral) % line, 0);
    // The border leaves 99 of the 101 pixels. The cut must take less than one line: at a height of
    // 16 the client area becomes 96, which is above 83.
    EXPECT_GT(clientHeight(integral), 99 - line);
    RECT window;
    GetWindowRect(exact, &window);
    EXPECT_EQ(window.bottom - window.top, 101);
    // The same when the box is resized or its font changes.
    MoveWindow(integral, 10, 10, 150, 77, TRUE);
    EXPECT_EQ(clientHeight(integral) % line, 0);
}

TEST_F(ListBoxTest, WantKeyboardInputAsksTheOwnerFirst) {
    HWND box = filledList(LBS_WANTKEYBOARDINPUT | LBS_NOTIFY, 8);
    // The three answers are told apart by where the caret ends: Home puts it on 0, Down must not
    // move it, and End then asks for 0 + 5. Had the box acted on Down too, the result would be 6.
    ownerAnswers().keyToItem = [](UINT, WPARAM key, int caret) -> LRESULT {
        if (key == VK_DOWN)
            return -2; // done by the owner
        if (key == VK_END)
            return caret + 5; // go there
        return -1;            // the box's own way
    };
    SetFocus(box);
    press(VK_HOME);
    press(VK_DOWN);
    press(VK_END);
    pump();
    EXPECT_EQ(curSel(box), 5);
    auto asked = eventsOf(WM_VKEYTOITEM);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].key, WPARAM(VK_HOME));
    EXPECT_EQ(asked[0].item, box);

    // Without strings, characters go to the owner as WM_CHARTOITEM.
    HWND drawn = makeList(LBS_OWNERDRAWFIXED | LBS_WANTKEYBOARDINPUT, 200, 10, 150, 100, 101);
    for (DWORD data : {1u, 2u, 3u})
        SendMessage(drawn, LB_ADDSTRING, 0, LPARAM(data));
    ownerAnswers().keyToItem = [](UINT msg, WPARAM key, int) -> LRESULT {
        return msg == WM_CHARTOITEM && key == 'c' ? 2 : -1;
    };
    SetFocus(drawn);
    type("c");
    pump();
    EXPECT_EQ(SendMessage(drawn, LB_GETCURSEL, 0, 0), 2);
    ASSERT_EQ(eventsOf(WM_CHARTOITEM).size(), 1u);
}

TEST_F(ListBoxTest, WindowTextChangesNoLineAndNoSelection) {
    HWND box = filledList(LBS_SORT, 3);
    SendMessage(box, LB_SETCURSEL, 2, 0);
    // The window text is kept apart from the lines: neither an empty nor a filled one may touch
    // them, and the last one set must come back.
    SetWindowText(box, "");
    SetWindowText(box, "Saved text");
    EXPECT_EQ(linesOf(box), (Lines{"Line 00", "Line 01", "Line 02"}));
    EXPECT_EQ(curSel(box), 2);
    char text[32];
    GetWindowText(box, text, sizeof text);
    EXPECT_STREQ(text, "Saved text");
}

TEST_F(ListBoxTest, FullBoxRefusesWithErrSpaceAndStaysAsItWas) {
    ownerAnswers().measure = [](const MEASUREITEMSTRUCT&) { return 10u; };
    HWND box = makeList(LBS_OWNERDRAWVARIABLE | LBS_SORT | LBS_HASSTRINGS);
    // Redrawing is off so that filling the box with tens of thousands of lines does not bring
    // painting with it.
    SendMessage(box, WM_SETREDRAW, FALSE, 0);
    const int full = 32767;
    for (int i = 0; i < full; ++i)
        addString(box, i % 2 ? "b" : "a");
    SendMessage(box, LB_SETCURSEL, 5, 0);
    ASSERT_EQ(SendMessage(box, LB_GETCOUNT, 0, 0), full);
    // Taken after the filling, so that one measuring too many during the refused adds would show.
    size_t measured = eventsOf(WM_MEASUREITEM).size();
    EXPECT_EQ(addString(box, "a"), LB_ERRSPACE);
    EXPECT_EQ(addString(box, "c", LB_INSERTSTRING), LB_ERRSPACE);
    EXPECT_EQ(SendMessage(box, LB_GETCOUNT, 0, 0), full);
    EXPECT_EQ(curSel(box), 5);
    EXPECT_EQ(eventsOf(WM_MEASUREITEM).size(), measured) << "a refused line is not measured";
    // The box was made without LBS_NOTIFY, and the owner hears of both refusals all the same.
    EXPECT_EQ(notificationsFrom(100), (std::vector<int>{LBN_ERRSPACE, LBN_ERRSPACE}));
}

TEST_F(ListBoxTest, DirectoryListingShowsFilesAndFoldersByTheirAttributes) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder;
    // whatever an earlier process of the same id left there is removed first.
    fs::path dir = fs::temp_directory_path() / ("sixteen-lbdir-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    fs::create_directories(dir / ".cache");
    for (const char* name : {"b.txt", "A.TXT", "readme", ".hidden", "ro.txt"})
        std::ofstream(dir / name) << "x";
    ::chmod((dir / "ro.txt").c_str(), 0444);
    // Ordinary files are listed unless DDL_EXCLUSIVE is given; the other bits add hidden files,
    // read-only files or folders. A hidden folder such as .cache needs both its bits. Case does
    // not matter, and "*.*" and "readme.*" match a name without a dot. The box has no LBS_SORT, so
    // the order is the one LB_DIR gives.
    struct Case {
        const char* pattern;
        UINT attributes;
        Lines names;
    } cases[] = {
        {"*.*", DDL_READWRITE, {"A.TXT", "b.txt", "readme"}},
        {"*.TXT", DDL_READWRITE, {"A.TXT", "b.txt"}},
        {"*", DDL_READONLY, {"A.TXT", "b.txt", "readme", "ro.txt"}},
        {"?.txt", DDL_READWRITE, {"A.TXT", "b.txt"}},
        {"readme.*", DDL_READWRITE, {"readme"}},
        {"*.*", DDL_HIDDEN, {".hidden", "A.TXT", "b.txt", "readme"}},
        {"*.*", DDL_DIRECTORY, {"A.TXT", "b.txt", "readme", "[..]", "[sub]"}},
        {"*.*", DDL_DIRECTORY | DDL_EXCLUSIVE, {"[..]", "[sub]"}},
        {"*.*", DDL_DIRECTORY | DDL_HIDDEN | DDL_EXCLUSIVE, {".hidden", "[..]", "[.cache]", "[sub]"}},
        {"*.*", DDL_READONLY | DDL_EXCLUSIVE, {"ro.txt"}},
        {"*.none", DDL_DIRECTORY, {}},
    };
    HWND box = makeList(0);
    for (const Case& c : cases) {
        SendMessage(box, LB_RESETCONTENT, 0, 0);
        // Held in a variable because the message gets just a pointer to its characters, which must
        // be there until the call returns.
        std::string pathPattern = (dir / c.pattern).string();
        LRESULT last = SendMessage(box, LB_DIR, c.attributes, user::paramFromPointer(pathPattern.c_str()));
        EXPECT_EQ(linesOf(box), c.names) << c.pattern << " " << c.attributes;
        // LB_DIR answers the index of the last line, so three names give 2, and a pattern that
        // matches nothing gives LB_ERR.
        EXPECT_EQ(last, c.names.empty() ? LB_ERR : LRESULT(c.names.size() - 1));
    }
    SendMessage(box, LB_RESETCONTENT, 0, 0);
    std::string whole = dir.string();
    SendMessage(box, LB_DIR, DDL_READWRITE, user::paramFromPointer(whole.c_str()));
    EXPECT_EQ(linesOf(box).size(), 3u) << "a folder alone stands for all of it";
    std::string missing = (dir / "nowhere" / "*.*").string();
    EXPECT_EQ(SendMessage(box, LB_DIR, 0, user::paramFromPointer(missing.c_str())), LB_ERR);
    fs::remove_all(dir);
}

TEST_F(ListBoxTest, TabStopsPlaceTheTextAfterATab) {
    HWND plain = filledList(0, 1);
    INT stop = 20;
    EXPECT_FALSE(SendMessage(plain, LB_SETTABSTOPS, 1, user::paramFromPointer(&stop))) << "not without LBS_USETABSTOPS";
    HWND box = makeList(LBS_USETABSTOPS, 10, 120, 300, 40, 101);
    addString(box, "\tI");
    // Scans column by column from the left, so the first pixel that is not paper gives the left
    // edge of the letter behind the tab. Ten rows, starting 3 below the top, are looked at; -1
    // means nothing was drawn.
    auto firstInk = [&] {
        UpdateWindow(box);
        POINT origin{0, 0};
        ClientToScreen(box, &origin);
        const uint32_t paper = dlgtest::sysColor(COLOR_WINDOW);
        for (int x = 0; x < 300; ++x)
            for (int y = 0; y < 10; ++y)
                if (pixel(origin.x + x, origin.y + 3 + y) != paper)
                    return x;
        return -1;
    };
    EXPECT_TRUE(SendMessage(box, LB_SETTABSTOPS, 1, user::paramFromPointer(&stop)));
    InvalidateRect(box, nullptr, TRUE);
    int at20 = firstInk();
    stop = 40;
    SendMessage(box, LB_SETTABSTOPS, 1, user::paramFromPointer(&stop));
    // No InvalidateRect this time: setting the stops has to make the box repaint by itself, or
    // UpdateWindow would do nothing and the letter would be found at its old place.
    int at40 = firstInk();
    ASSERT_GT(at20, 0);
    const int baseX = LOWORD(GetDialogBaseUnits());
    // Taking the difference of two stops cancels the margin and the blank columns of the letter
    // itself. A horizontal dialog unit is a quarter of the base width: with a base of 8, 20 units
    // are 40 pixels.
    EXPECT_EQ(at40 - at20, 20 * baseX / 4) << "dialog units of the box's font";
}

TEST_F(ListBoxTest, LinesAreDrawnInTheOwnersColoursAndTheSelectionHighlighted) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    ownerAnswers().listColor = red;
    // Without the integral height the box keeps its full 100 pixels, which leaves room below the
    // three lines for the check of the background there.
    HWND box = filledList(LBS_NOINTEGRALHEIGHT, 3, 100);
    SendMessage(box, LB_SETCURSEL, 1, 0);
    UpdateWindow(box);
    POINT origin{0, 0};
    ClientToScreen(box, &origin);
    RECT second{};
    SendMessage(box, LB_GETITEMRECT, 1, user::paramFromPointer(&second));
    // Column 140 lies to the right of the short texts, so it shows the background. RGB() keeps red
    // in the low byte, while the pixel read back has it in the high one, hence 0xFF0000.
    EXPECT_EQ(pixel(origin.x + 140, origin.y + 2), 0xFF0000u) << "CTLCOLOR_LISTBOX's brush";
    EXPECT_EQ(pixel(origin.x + 140, origin.y + second.top + 2), dlgtest::sysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(pixel(origin.x + 140, origin.y + 90), 0xFF0000u) << "below the last line";
    bool highlightText = false;
    // Looks for one pixel of exactly the highlighted text colour in the part of the line where its
    // text stands; the shape of the letters does not matter.
    for (int x = 2; x < 60 && !highlightText; ++x)
        for (int y = second.top; y < second.bottom; ++y)
            if (pixel(origin.x + x, origin.y + y) == dlgtest::sysColor(COLOR_HIGHLIGHTTEXT))
                highlightText = true;
    EXPECT_TRUE(highlightText) << "the selected line's text";
    // The box goes first, since it paints with the brush; the brush may be deleted once nothing
    // uses it.
    DestroyWindow(box);
    DeleteObject(red);
}

TEST_F(ListBoxTest, FindingMatchesPrefixesWithoutCaseAndGoesRound) {
    HWND box = makeList(0);
    for (const char* text : {"Alpha", "beta", "Alphabet", "gamma"})
        addString(box, text);
    // The search begins behind the start line and comes back to it last. From 0, "alp" finds
    // Alphabet at 2; from 2 it goes round to Alpha at 0. An empty text matches whatever line comes
    // next, so from 3, the last line, it finds 0. The exact search wants the whole line, so "alp"
    // finds nothing.
    struct Find {
        UINT msg;
        int start;
        const char* text;
        LRESULT found;
    } finds[] = {
        {LB_FINDSTRING, -1, "alp", 0},
        {LB_FINDSTRING, 0, "alp", 2},
        {LB_FINDSTRING, 2, "ALP", 0},
        {LB_FINDSTRING, -1, "", 0},
        {LB_FINDSTRING, 3, "", 0},
        {LB_FINDSTRING, -1, "delta", LB_ERR},
        {LB_FINDSTRINGEXACT, -1, "ALPHABET", 2},
        {LB_FINDSTRINGEXACT, -1, "alp", LB_ERR},
        {LB_FINDSTRINGEXACT, 2, "alpha", 0},
    };
    for (const Find& f : finds)
        EXPECT_EQ(SendMessage(box, f.msg, WPARAM(f.start), user::paramFromPointer(f.text)), f.found)
            << f.text << " after " << f.start;
    EXPECT_EQ(SendMessage(box, LB_SELECTSTRING, WPARAM(-1), user::paramFromPointer("G")), 3);
    EXPECT_EQ(curSel(box), 3);
}

TEST_F(ListBoxTest, DumpListsTheLinesAndTheSelection) {
    HWND box = makeList(LBS_EXTENDEDSEL);
    addString(box, "first \"one\"");
    addString(box, "second");
    SendMessage(box, LB_SETSEL, TRUE, 1);
    // The second argument is the depth, two spaces for each level, so 2 gives four spaces and 0
    // none. Quotes inside a line are escaped, which keeps the end of the text recognisable.
    EXPECT_EQ(user::dumpListBox(box, 2), "    item 0 \"first \\\"one\\\"\"\n    item 1 \"second\" selected\n");
    HWND drawn = makeList(LBS_OWNERDRAWFIXED, 200, 10, 100, 100, 101);
    SendMessage(drawn, LB_ADDSTRING, 0, LPARAM(0x1234ABCD));
    // A box without strings has no text to show, so its item data is written in hexadecimal
    // instead.
    EXPECT_EQ(user::dumpListBox(drawn, 0), "item 0 data=1234ABCD\n");
}

} // namespace
