// Selecting in an edit by keys and by mouse: the moves of the caret with
// and without Shift and Ctrl, clicks, drags that scroll past the edge while
// the mouse stands still, double clicks, and EM_SETSEL's scrolling.
#include "EditFixture.h"

using namespace dlgtest;

namespace {

class EditSelection : public EditFixture {
protected:
    // The client point of the boundary before character index of a line
    // that starts at the left of the formatting rectangle.
    POINT boundary(HWND edit, const std::string& lineText, size_t index, int line = 0) {
        RECT format{};
        SendMessage(edit, EM_GETRECT, 0, user::paramFromPointer(&format));
        HDC dc = GetDC(edit);
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        INT x = INT(format.left + LOWORD(GetTextExtent(dc, lineText.c_str(), INT(index))));
        ReleaseDC(edit, dc);
        return POINT{x, INT(format.top + line * tm.tmHeight + tm.tmHeight / 2)};
    }

    void pressAt(HWND edit, POINT client) {
        POINT p = screenOf(edit, client);
        mouseMove(p.x, p.y);
        mouseButton(p.x, p.y, true);
        pump();
    }
    void moveTo(HWND edit, POINT client) {
        POINT p = screenOf(edit, client);
        mouseMove(p.x, p.y);
        pump();
    }
    void releaseAt(HWND edit, POINT client) {
        POINT p = screenOf(edit, client);
        mouseButton(p.x, p.y, false);
        pump();
    }
    void clickAt(HWND edit, POINT client) {
        pressAt(edit, client);
        releaseAt(edit, client);
    }
    // Time passing with the mouse standing still, in steps of the timers.
    void holdFor(int milliseconds) {
        for (int t = 0; t < milliseconds; t += 50) {
            host().advanceClock(50);
            pump();
        }
    }
    INT firstVisible(HWND edit) { return INT(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0)); }
};

const char kThreeLines[] = "one two\r\nthree four\r\nfive"; // lines at 0, 9 and 21; 25 in all

} // namespace

TEST_F(EditSelection, KeysMoveAndExtendTheSelection) {
    struct Case {
        UINT anchor, caret;
        std::initializer_list<uint16_t> modifiers;
        uint16_t key;
        UINT start, end;
    };
    const Case cases[] = {
        {0, 0, {}, VK_RIGHT, 1, 1},
        {1, 1, {}, VK_LEFT, 0, 0},
        {0, 0, {}, VK_LEFT, 0, 0},
        {7, 7, {}, VK_RIGHT, 9, 9}, // over a line break at once
        {9, 9, {}, VK_LEFT, 7, 7},
        {25, 25, {}, VK_RIGHT, 25, 25},
        {0, 0, {VK_CONTROL}, VK_RIGHT, 4, 4},
        {4, 4, {VK_CONTROL}, VK_RIGHT, 9, 9},
        {12, 12, {VK_CONTROL}, VK_LEFT, 9, 9},
        {9, 9, {VK_CONTROL}, VK_LEFT, 4, 4},
        {11, 11, {}, VK_HOME, 9, 9},
        {11, 11, {}, VK_END, 19, 19},
        {2, 2, {VK_CONTROL}, VK_END, 25, 25},
        {12, 12, {VK_CONTROL}, VK_HOME, 0, 0},
        {0, 0, {VK_SHIFT}, VK_RIGHT, 0, 1},
        {0, 0, {VK_SHIFT}, VK_END, 0, 7},
        {3, 3, {VK_SHIFT, VK_CONTROL}, VK_END, 3, 25},
        {3, 3, {VK_SHIFT, VK_CONTROL}, VK_RIGHT, 3, 4},
        {9, 9, {VK_SHIFT}, VK_UP, 0, 9},
        {2, 5, {}, VK_LEFT, 2, 2}, // a selection gives way to its edge
        {2, 5, {}, VK_RIGHT, 5, 5},
        {5, 2, {VK_SHIFT}, VK_LEFT, 1, 5}, // the anchor stays where it was
    };
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, kThreeLines, 300, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " from " << c.anchor << "-" << c.caret);
        SendMessage(e, EM_SETSEL, 0, MAKELPARAM(c.anchor, c.caret));
        keyWith(c.modifiers, c.key);
        EXPECT_EQ(selStart(e), c.start);
        EXPECT_EQ(selEnd(e), c.end);
    }
}

TEST_F(EditSelection, UpAndDownKeepTheColumnTheyStartedIn) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, kThreeLines, 300, 80);
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(19, 19)); // the end of "three four"
    keyWith({}, VK_DOWN);
    EXPECT_EQ(selStart(e), 25u); // "five" is shorter: its end
    keyWith({}, VK_UP);
    EXPECT_EQ(selStart(e), 19u); // back in the column it came from
    keyWith({}, VK_UP);
    EXPECT_EQ(selStart(e), 7u);
    keyWith({}, VK_UP); // the first line stays
    EXPECT_EQ(selStart(e), 7u);

    // A single-line edit takes Up and Down as Left and Right.
    HWND single = makeEdit(WS_BORDER | ES_AUTOHSCROLL, "abc");
    SendMessage(single, EM_SETSEL, 0, MAKELPARAM(1, 1));
    keyWith({}, VK_DOWN);
    EXPECT_EQ(selStart(single), 2u);
    keyWith({VK_SHIFT}, VK_UP);
    keyWith({VK_SHIFT}, VK_UP);
    EXPECT_EQ(selStart(single), 0u);
    EXPECT_EQ(selEnd(single), 2u);
}

TEST_F(EditSelection, PagesMoveTheCaretAndTheLinesTogether) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, text.c_str(), 200, 80);
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0));
    keyWith({}, VK_NEXT);
    const INT top = firstVisible(e);
    EXPECT_GT(top, 0);
    EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, WPARAM(-1), 0), top);
    keyWith({VK_SHIFT}, VK_PRIOR);
    EXPECT_EQ(firstVisible(e), 0);
    EXPECT_EQ(selStart(e), 0u);
    EXPECT_EQ(selEnd(e), UINT(SendMessage(e, EM_LINEINDEX, top, 0)));
    // Ctrl+End brings the last line into view.
    keyWith({VK_CONTROL}, VK_END);
    EXPECT_GE(firstVisible(e), 35);
}

TEST_F(EditSelection, ClicksDragsAndDoubleClicksSelect) {
    const std::string text = "alpha beta gamma";
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL, text.c_str(), 250, 24);
    SetFocus(owner);
    pump();
    clickAt(e, boundary(e, text, 3));
    EXPECT_EQ(GetFocus(), e);
    EXPECT_EQ(selStart(e), 3u);
    EXPECT_EQ(selEnd(e), 3u);

    pressAt(e, boundary(e, text, 1));
    moveTo(e, boundary(e, text, 4));
    moveTo(e, boundary(e, text, 8));
    releaseAt(e, boundary(e, text, 8));
    EXPECT_EQ(selStart(e), 1u);
    EXPECT_EQ(selEnd(e), 8u);
    EXPECT_EQ(GetCapture(), 0);

    // Shift+click moves the end, the start staying.
    key(VK_SHIFT, true);
    clickAt(e, boundary(e, text, 13));
    key(VK_SHIFT, false);
    pump();
    EXPECT_EQ(selStart(e), 1u);
    EXPECT_EQ(selEnd(e), 13u);

    // A double click takes the word under it.
    POINT inBeta = boundary(e, text, 8);
    clickAt(e, inBeta);
    clickAt(e, inBeta);
    EXPECT_EQ(selStart(e), 6u);
    EXPECT_EQ(selEnd(e), 10u);
}

TEST_F(EditSelection, ADragPastTheEdgeScrollsWhileTheMouseStands) {
    std::string text(200, 'w');
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL, text.c_str(), 120, 24);
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0));
    RECT client{};
    GetClientRect(e, &client);
    pressAt(e, boundary(e, text, 1));
    moveTo(e, POINT{INT(client.right + 30), INT(client.bottom / 2)});
    const UINT reached = selEnd(e);
    EXPECT_EQ(firstVisible(e), 0); // the move alone selects to the edge
    holdFor(500);
    EXPECT_GT(firstVisible(e), 0);
    EXPECT_GT(selEnd(e), reached);
    EXPECT_EQ(selStart(e), 1u);
    releaseAt(e, POINT{INT(client.right + 30), INT(client.bottom / 2)});
    const UINT released = selEnd(e);
    holdFor(500);
    EXPECT_EQ(selEnd(e), released);

    // Below a multi-line edit, the lines come up one at a time.
    std::string lines;
    for (int i = 0; i < 30; ++i)
        lines += "row\r\n";
    HWND multi = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, lines.c_str(), 120, 60);
    SendMessage(multi, EM_SETSEL, 0, MAKELPARAM(0, 0));
    GetClientRect(multi, &client);
    pressAt(multi, POINT{5, 5});
    moveTo(multi, POINT{5, INT(client.bottom + 20)});
    holdFor(300);
    const INT after300 = firstVisible(multi);
    EXPECT_GE(after300, 2);
    holdFor(300);
    EXPECT_GT(firstVisible(multi), after300);
    EXPECT_EQ(SendMessage(multi, EM_LINEFROMCHAR, selEnd(multi), 0) >= after300, true);
    releaseAt(multi, POINT{5, INT(client.bottom + 20)});
}

TEST_F(EditSelection, SetSelScrollsTheCaretIntoViewUnlessAskedNotTo) {
    std::string text(200, 'm');
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL, text.c_str(), 100, 24);
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0));
    SendMessage(e, EM_SETSEL, TRUE, MAKELPARAM(0, 150));
    EXPECT_EQ(firstVisible(e), 0);
    SendMessage(e, EM_SETSEL, FALSE, MAKELPARAM(0, 150));
    EXPECT_GT(firstVisible(e), 100);
    SendMessage(e, EM_SETSEL, FALSE, MAKELPARAM(5, 5));
    EXPECT_LE(firstVisible(e), 5);
}
