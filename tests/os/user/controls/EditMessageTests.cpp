// The answers of an edit's messages, with bad indexes and small buffers,
// its text handle, scrolling, rectangle, tabs, font, dialog code, colours
// and its line in the window dump.
#include "EditFixture.h"

#include <cstring>

using namespace dlgtest;

namespace {

// Sends messages to real edits on the headless host and compares the answers, the text and the
// owner's notifications with fixed expectations. A test usually makes its edit with makeEdit,
// which gives it the focus and empties the message record, so notification counts start from that
// call. A further makeEdit replaces owner and clears the record again, while the earlier edit
// stays alive under its own parent. The expected numbers are mostly indexes into the text, where a
// hard break takes two characters.
class EditMessages : public EditFixture {
protected:
    LRESULT send(HWND e, UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessage(e, msg, w, l); }
    HWND manyLines(int count, INT height = 80) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        return makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, text.c_str(), 200, height);
    }
};

// Lines: "ab" at 0, "cdef" at 4, "" at 10, "g" at 12; 13 characters.
const char kLines[] = "ab\r\ncdef\r\n\r\ng";
constexpr WPARAM kMinusOne = WPARAM(-1);

} // namespace

TEST_F(EditMessages, LineMessagesAnswerEveryIndex) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, kLines, 200, 80);
    ASSERT_EQ(send(e, EM_GETLINECOUNT), 4);
    send(e, EM_SETSEL, 0, MAKELPARAM(5, 6));
    struct Case {
        UINT msg;
        WPARAM argument;
        LRESULT answer;
    };
    const Case cases[] = {
        {EM_LINEINDEX, 0, 0},
        {EM_LINEINDEX, 1, 4},
        {EM_LINEINDEX, 2, 10},
        {EM_LINEINDEX, 3, 12},
        {EM_LINEINDEX, 4, -1},
        {EM_LINEINDEX, 0x7FFF, -1},
        {EM_LINEINDEX, 0xFFFE, -1},
        {EM_LINEINDEX, kMinusOne, 4}, // the caret's line
        {EM_LINELENGTH, 0, 2},
        {EM_LINELENGTH, 2, 2},
        {EM_LINELENGTH, 5, 4},
        {EM_LINELENGTH, 10, 0},
        {EM_LINELENGTH, 13, 1},
        {EM_LINELENGTH, 14, 0},
        {EM_LINELENGTH, 0x7FFF, 0},
        {EM_LINELENGTH, kMinusOne, 3}, // outside the selection
        {EM_LINEFROMCHAR, 0, 0},
        {EM_LINEFROMCHAR, 3, 0},
        {EM_LINEFROMCHAR, 4, 1},
        {EM_LINEFROMCHAR, 11, 2},
        {EM_LINEFROMCHAR, 13, 3},
        {EM_LINEFROMCHAR, 0x7FFF, 3},
        {EM_LINEFROMCHAR, kMinusOne, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "message " << c.msg << " argument " << c.argument);
        EXPECT_EQ(send(e, c.msg, c.argument), c.answer);
    }
}

TEST_F(EditMessages, GetLineCopiesAtMostTheRoomAndNoTerminator) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, kLines, 200, 80);
    struct Case {
        WPARAM line;
        WORD room;
        const char* copied;
    };
    // The room may be larger than the buffer here, since no more than the line itself is copied:
    // "ab" with room 100 writes two characters. A missing line, an empty line and no room are
    // alike in the answer, 0.
    const Case cases[] = {
        {1, 10, "cdef"}, {1, 2, "cd"},        {0, 100, "ab"},   {2, 10, ""},
        {4, 10, ""},     {kMinusOne, 10, ""}, {0x8000, 10, ""}, {1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " room " << c.room);
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        // The caller passes the room in the buffer's first WORD, which the copied text then
        // overwrites.
        std::memcpy(buffer, &c.room, sizeof c.room);
        LRESULT n = send(e, EM_GETLINE, c.line, user::paramFromPointer(buffer));
        ASSERT_EQ(n, LRESULT(std::strlen(c.copied)));
        EXPECT_EQ(std::string(buffer, size_t(n)), c.copied);
        // With fewer than two characters copied, the byte after them is still part of the room
        // count and not '#', so the missing terminator can be checked just from two characters up.
        if (n >= 2) {
            EXPECT_EQ(buffer[n], '#');
        }
    }
    EXPECT_EQ(send(e, EM_GETLINE, 1, 0), 0);
    // A single-line edit has one line, whichever is asked for.
    HWND single = makeEdit(WS_BORDER | ES_AUTOHSCROLL, "only");
    // The bytes 8, 0 are the room as a WORD, low byte first.
    char buffer[8] = {8, 0};
    EXPECT_EQ(send(single, EM_GETLINE, 3, user::paramFromPointer(buffer)), 4);
    EXPECT_EQ(send(single, EM_LINELENGTH, 300), 4);
    EXPECT_EQ(send(single, EM_LINEINDEX, 1), -1);
    EXPECT_EQ(send(single, EM_GETLINECOUNT), 1);
}

TEST_F(EditMessages, SetSelKeepsIndexesInTheText) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, kLines, 200, 80);
    struct Case {
        WORD start, end;
        UINT gotStart, gotEnd;
    };
    // The rows run in order on one edit, and the last one needs the row before it. 0x8000 lies
    // past the text and counts as 13, which with an end of 0 is put in order as 0-13 but leaves
    // the caret at 0, the end that was given. Dropping the selection then answers 0, 0. Index 3
    // moves back to 2, in front of the CR LF, and 9 and 11 to 8 and 10 likewise.
    const Case cases[] = {
        {1, 5, 1, 5},       {5, 1, 1, 5},      {0, 0xFFFF, 0, 13},
        {20, 30, 13, 13},   {3, 3, 2, 2},      {9, 11, 8, 10}, // never inside a CR LF
        {0x8000, 0, 0, 13}, {0xFFFF, 4, 0, 0},                 // -1 drops the selection, the caret stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "-" << c.end);
        EXPECT_TRUE(send(e, EM_SETSEL, 0, MAKELPARAM(c.start, c.end)));
        EXPECT_EQ(selStart(e), c.gotStart);
        EXPECT_EQ(selEnd(e), c.gotEnd);
    }
    // Here the caret is at the far end, 7, so dropping the selection must leave 7 and not the
    // start.
    send(e, EM_SETSEL, 0, MAKELPARAM(2, 7));
    send(e, EM_SETSEL, 0, MAKELPARAM(0xFFFF, 0));
    EXPECT_EQ(selStart(e), 7u);
    EXPECT_EQ(selEnd(e), 7u);
}

TEST_F(EditMessages, WindowTextsFitTheirBuffers) {
    const std::string long300(300, 'x');
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL, long300.c_str());
    EXPECT_EQ(GetWindowTextLength(e), 300);
    char buffer[256];
    std::memset(buffer, '#', sizeof buffer);
    // The count includes the terminator: 255 gives 254 characters and a zero at index 254, and the
    // '#' at 255 stays.
    EXPECT_EQ(GetWindowText(e, buffer, 255), 254);
    EXPECT_EQ(std::string(buffer), std::string(254, 'x'));
    EXPECT_EQ(buffer[255], '#');
    // Room for one character takes just the terminator, so the answer is 0 but the buffer is made
    // empty.
    EXPECT_EQ(send(e, WM_GETTEXT, 1, user::paramFromPointer(buffer)), 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(send(e, WM_GETTEXT, 0, user::paramFromPointer(buffer)), 0);
    // The window's own text stays out of it: the edit keeps the text.
    EXPECT_TRUE(SetWindowText(e, "short"));
    EXPECT_EQ(textOf(e), "short");
    EXPECT_TRUE(SetWindowText(e, nullptr));
    EXPECT_EQ(GetWindowTextLength(e), 0);
    // More than an edit can hold is refused, the text kept.
    EXPECT_TRUE(SetWindowText(e, "kept"));
    EXPECT_FALSE(SetWindowText(e, std::string(40000, 'y').c_str()));
    EXPECT_EQ(textOf(e), "kept");
}

TEST_F(EditMessages, TheTextHandleIsTheEditsAndIsCheckedAtEveryUse) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, "first\r\ntext", 200, 80);
    // A multiline edit hands out the global block its text lives in. The lock taken to read it is
    // given back before the block is replaced and freed below.
    HGLOBAL held = HGLOBAL(send(e, EM_GETHANDLE));
    ASSERT_NE(held, 0);
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(held))), "first\r\ntext");
    GlobalUnlock(held);

    HGLOBAL given = GlobalAlloc(GMEM_MOVEABLE, 32);
    std::strcpy(static_cast<char*>(GlobalLock(given)), "one\r\ntwo\r\nthree");
    GlobalUnlock(given);
    send(e, EM_SETHANDLE, WPARAM(given));
    EXPECT_EQ(textOf(e), "one\r\ntwo\r\nthree");
    EXPECT_EQ(send(e, EM_GETLINECOUNT), 3);
    EXPECT_EQ(HGLOBAL(send(e, EM_GETHANDLE)), given);
    // GlobalFree answers 0 when it succeeds, which shows that EM_SETHANDLE did not free the block
    // it replaced.
    EXPECT_EQ(GlobalFree(held), 0); // the old block is the program's again
    // The new text starts with the caret at 0, so the character goes in front.
    typeText("x");
    EXPECT_EQ(textOf(e), "xone\r\ntwo\r\nthree");

    // The program shrinks the block under the text, without a terminator:
    // the edit reads no further than the block.
    HGLOBAL now = HGLOBAL(send(e, EM_GETHANDLE));
    // The three bytes left are "xon" with no zero after them. The edit answers "xo", keeping the
    // last byte as the terminator's place, and its lines are made again from that, so the count
    // falls to 1.
    HGLOBAL shrunk = GlobalReAlloc(now, 3, GMEM_MOVEABLE);
    ASSERT_EQ(shrunk, now);
    EXPECT_EQ(textOf(e), "xo");
    EXPECT_EQ(send(e, EM_GETLINECOUNT), 1);
    // ... or frees it: the edit starts again from nothing.
    GlobalFree(now);
    // After the free the edit must neither read the old handle nor stay unusable: the text is
    // empty and typing works again.
    EXPECT_EQ(textOf(e), "");
    typeText("ok");
    EXPECT_EQ(textOf(e), "ok");
    // A handle that is no block is refused.
    send(e, EM_SETHANDLE, WPARAM(owner));
    EXPECT_EQ(textOf(e), "ok");
    EXPECT_EQ(send(makeEdit(WS_BORDER, "single"), EM_GETHANDLE), 0);
}

TEST_F(EditMessages, FormatLinesMarksWrappedLinesInTheTextGivenOut) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, "aaa bbb ccc ddd\r\nnext", 60, 120);
    const LRESULT lines = send(e, EM_GETLINECOUNT);
    // The text has one hard break, so more than two lines means that at least one break comes from
    // wrapping; otherwise the counts below would prove nothing.
    ASSERT_GT(lines, 2);
    EXPECT_TRUE(send(e, EM_FMTLINES, TRUE));
    const std::string marked = textOf(e);
    size_t softBreaks = 0;
    for (size_t at = marked.find("\r\r\n"); at != std::string::npos; at = marked.find("\r\r\n", at + 1))
        ++softBreaks;
    // Between the lines there are lines - 1 breaks, and one of them is hard. Each soft break adds
    // the three characters CR CR LF to the 21 of the text.
    EXPECT_EQ(softBreaks, size_t(lines - 2));
    EXPECT_EQ(GetWindowTextLength(e), INT(21 + 3 * softBreaks));
    EXPECT_FALSE(send(e, EM_FMTLINES, FALSE));
    EXPECT_EQ(textOf(e), "aaa bbb ccc ddd\r\nnext");
    EXPECT_FALSE(send(makeEdit(WS_BORDER, "x"), EM_FMTLINES, TRUE));
}

TEST_F(EditMessages, ScrollMessagesAndTheScrollBar) {
    HWND e = manyLines(50);
    // The low word counts lines and the high word characters sideways, both signed, as the -3000
    // further down needs.
    EXPECT_TRUE(send(e, EM_LINESCROLL, 0, MAKELPARAM(5, 0)));
    EXPECT_EQ(send(e, EM_GETFIRSTVISIBLELINE), 5);
    // The low word is the number of lines scrolled, the high word tells that the request was
    // accepted.
    EXPECT_EQ(send(e, EM_SCROLL, SB_LINEDOWN), MAKELRESULT(1, TRUE));
    EXPECT_EQ(send(e, EM_GETFIRSTVISIBLELINE), 6);
    send(e, EM_SCROLL, SB_PAGEDOWN);
    EXPECT_GT(send(e, EM_GETFIRSTVISIBLELINE), 7);
    send(e, EM_SCROLL, SB_PAGEUP);
    EXPECT_EQ(send(e, EM_GETFIRSTVISIBLELINE), 6);
    EXPECT_FALSE(send(e, EM_SCROLL, SB_THUMBTRACK));
    send(e, EM_LINESCROLL, 0, MAKELPARAM(1000, 0));
    EXPECT_EQ(send(e, EM_GETFIRSTVISIBLELINE), 50); // the last line, empty, at the top
    send(e, EM_LINESCROLL, 0, MAKELPARAM(WORD(-3000), 0));
    EXPECT_EQ(send(e, EM_GETFIRSTVISIBLELINE), 0);

    // The bar's thumb runs from 0 to 100 over the lines, and moving it
    // scrolls, after EN_VSCROLL.
    INT low = -1, high = -1;
    GetScrollRange(e, SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    SendMessage(e, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(50, 0));
    EXPECT_EQ(send(e, EM_GETFIRSTVISIBLELINE), 25);
    EXPECT_EQ(GetScrollPos(e, SB_VERT), 50);
    SendMessage(e, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(send(e, EM_GETFIRSTVISIBLELINE), 26);
    SendMessage(e, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(GetScrollPos(e, SB_VERT), 100);
    // The three WM_VSCROLL messages were told to the owner; the EM_SCROLL and EM_LINESCROLL
    // requests before them were not.
    EXPECT_EQ(countOf(EN_VSCROLL), 3u);

    // Sideways: the horizontal bar runs over the widest line's width.
    HWND wide = makeEdit(WS_BORDER | ES_MULTILINE | WS_HSCROLL, std::string(300, 'w').c_str(), 200, 80);
    EXPECT_EQ(GetScrollPos(wide, SB_HORZ), 0);
    SendMessage(wide, WM_HSCROLL, SB_PAGERIGHT, 0);
    const INT afterPage = GetScrollPos(wide, SB_HORZ);
    EXPECT_GT(afterPage, 0);
    EXPECT_TRUE(send(wide, EM_LINESCROLL, 0, MAKELPARAM(0, 10)));
    EXPECT_GT(GetScrollPos(wide, SB_HORZ), afterPage);
    SendMessage(wide, WM_HSCROLL, SB_THUMBTRACK, MAKELPARAM(100, 0));
    EXPECT_EQ(GetScrollPos(wide, SB_HORZ), 100);
    SendMessage(wide, WM_HSCROLL, SB_LEFT, 0);
    EXPECT_EQ(GetScrollPos(wide, SB_HORZ), 0);
    EXPECT_EQ(countOf(EN_HSCROLL), 3u);
    EXPECT_EQ(send(wide, EM_GETLINECOUNT), 1); // a horizontal bar scrolls: no wrapping

    EXPECT_FALSE(send(makeEdit(WS_BORDER | ES_AUTOHSCROLL, "x"), EM_LINESCROLL, 0, MAKELPARAM(1, 0)));
}

TEST_F(EditMessages, TheFormattingRectangleDecidesTheWrap) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, "one two three four five six", 240, 100);
    RECT format{};
    send(e, EM_GETRECT, 0, user::paramFromPointer(&format));
    RECT client{};
    GetClientRect(e, &client);
    EXPECT_TRUE(format.left >= client.left && format.right <= client.right && format.top >= client.top);
    const LRESULT wide = send(e, EM_GETLINECOUNT);
    // Narrowing just the right edge to 50 pixels must wrap the text anew at once, without the
    // window being sized.
    RECT narrow{format.left, format.top, INT(format.left + 50), format.bottom};
    send(e, EM_SETRECT, 0, user::paramFromPointer(&narrow));
    EXPECT_GT(send(e, EM_GETLINECOUNT), wide);
    RECT got{};
    send(e, EM_GETRECT, 0, user::paramFromPointer(&got));
    EXPECT_TRUE(EqualRect(&got, &narrow));
    // The rectangle stays when the edit is sized; NULL gives the default.
    SetWindowPos(e, 0, 0, 0, 300, 100, SWP_NOMOVE | SWP_NOZORDER);
    send(e, EM_GETRECT, 0, user::paramFromPointer(&got));
    EXPECT_TRUE(EqualRect(&got, &narrow));
    // The default comes from the present size, 300 wide, where the text fits on one line. Had the
    // narrow rectangle stayed, the count would be higher.
    send(e, EM_SETRECTNP, 0, 0);
    EXPECT_EQ(send(e, EM_GETLINECOUNT), 1);
}

TEST_F(EditMessages, TabStopsAreInDialogUnitsOfTheFont) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, "", 300, 60);
    RECT format{};
    send(e, EM_GETRECT, 0, user::paramFromPointer(&format));
    TEXTMETRIC tm{};
    HDC dc = GetDC(e);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    GetTextMetrics(dc, &tm);
    ReleaseDC(e, dc);
    // Measured from the formatting rectangle's left edge, where the tab stops start, and not from
    // the window's.
    auto caretX = [&] {
        POINT p{};
        GetCaretPos(&p);
        return p.x - format.left;
    };
    typeText("\t");
    EXPECT_EQ(caretX(), 8 * tm.tmAveCharWidth);
    // A single value is an interval. Dialog units are quarters of the average character width, so
    // 16 units are four characters. The tab already typed moves without further typing.
    INT every[] = {16};
    EXPECT_TRUE(send(e, EM_SETTABSTOPS, 1, user::paramFromPointer(every)));
    EXPECT_EQ(caretX(), 16 * tm.tmAveCharWidth / 4);
    // Several values are positions: the first tab ends at 10 units and the second, typed next, at
    // 30.
    INT listed[] = {10, 30};
    send(e, EM_SETTABSTOPS, 2, user::paramFromPointer(listed));
    typeText("\t");
    EXPECT_EQ(caretX(), 30 * tm.tmAveCharWidth / 4);
    EXPECT_FALSE(send(e, EM_SETTABSTOPS, 2, 0));
    EXPECT_FALSE(send(makeEdit(WS_BORDER, ""), EM_SETTABSTOPS, 0, 0));
}

TEST_F(EditMessages, FontsModifyFlagAndReplaceSel) {
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL, "text");
    EXPECT_EQ(send(e, WM_GETFONT), 0); // the system font
    HWND dialog = makeDialog({item("edit", "", 20, WS_BORDER | WS_TABSTOP, 4, 4, 80, 13)});
    const LRESULT dialogFont = send(dialog, WM_GETFONT);
    EXPECT_NE(dialogFont, 0);
    EXPECT_EQ(send(GetDlgItem(dialog, 20), WM_GETFONT), dialogFont);
    DestroyWindow(dialog);

    EXPECT_FALSE(send(e, EM_GETMODIFY));
    // 1-3 is the "ex" of "text", so the replacement gives "tEXt". The null text sent after it must
    // leave that as it is.
    send(e, EM_SETSEL, 0, MAKELPARAM(1, 3));
    send(e, EM_REPLACESEL, 0, user::paramFromPointer("EX"));
    send(e, EM_REPLACESEL, 0, 0);
    EXPECT_EQ(textOf(e), "tEXt");
    EXPECT_TRUE(send(e, EM_GETMODIFY));
    EXPECT_TRUE(send(e, EM_CANUNDO));
    send(e, EM_SETMODIFY, FALSE);
    EXPECT_FALSE(send(e, EM_GETMODIFY));
}

TEST_F(EditMessages, DialogCodes) {
    HWND single = makeEdit(WS_BORDER, "");
    HWND plain = CreateWindow("edit", "", WS_CHILD | ES_MULTILINE, 0, 0, 50, 50, owner, 0, 0, nullptr);
    HWND wants = CreateWindow("edit", "", WS_CHILD | ES_MULTILINE | ES_WANTRETURN, 0, 0, 50, 50, owner, 0, 0, nullptr);
    const UINT base = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // With a key, the message carries a MSG that names it, as a dialog asks about a key press;
    // with 0 it carries nothing and the question is general.
    auto code = [&](HWND e, WPARAM key) {
        MSG msg{e, WM_KEYDOWN, key, 0, 0, {}};
        return UINT(send(e, WM_GETDLGCODE, 0, key ? user::paramFromPointer(&msg) : 0));
    };
    EXPECT_EQ(code(single, 0), base);
    EXPECT_EQ(code(single, VK_RETURN), base);
    EXPECT_EQ(code(plain, VK_RETURN), base);
    EXPECT_EQ(code(wants, 0), base | DLGC_WANTALLKEYS);
    EXPECT_EQ(code(wants, VK_RETURN), base | DLGC_WANTALLKEYS);
    // Tab and Escape stay with the dialog even when the edit wants Return, so that moving between
    // controls and cancelling still work.
    EXPECT_EQ(code(wants, VK_TAB), base);
    EXPECT_EQ(code(wants, VK_ESCAPE), base);
    // With Control held, Return is claimed even without ES_WANTRETURN. The key is released
    // afterwards so that it does not stay down.
    key(VK_CONTROL, true);
    pump();
    EXPECT_EQ(code(plain, VK_RETURN), base | DLGC_WANTALLKEYS);
    key(VK_CONTROL, false);
    pump();
}

namespace {
HBRUSH parentBrush = 0;
LPARAM askedWith = 0;
// Answers WM_CTLCOLOR with parentBrush and notes its lParam in askedWith. The test must set the
// brush before it creates the edit, because painting asks for it.
LRESULT colouringParent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CTLCOLOR) {
        askedWith = lParam;
        SetTextColor(HDC(wParam), RGB(255, 255, 255));
        return LRESULT(parentBrush);
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
} // namespace

TEST_F(EditMessages, TheParentColoursTheEdit) {
    WNDCLASS wc{};
    wc.lpfnWndProc = colouringParent;
    wc.lpszClassName = "EditColourParent";
    // The parent's own background is white, so green at the tested pixel can come only from the
    // brush the edit was given.
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    RegisterClass(&wc);
    parentBrush = CreateSolidBrush(RGB(0, 128, 0));
    HWND parent =
        CreateWindow("EditColourParent", "P", WS_OVERLAPPED | WS_VISIBLE, 100, 100, 200, 100, 0, 0, 0, nullptr);
    HWND e = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 24, parent, HMENU(5), 0, nullptr);
    // Paints now, so the colour question has been asked before askedWith is read.
    UpdateWindow(e);
    EXPECT_EQ(HIWORD(askedWith), CTLCOLOR_EDIT);
    EXPECT_EQ(HWND(LOWORD(askedWith)), e);
    POINT p{3, 3};
    ClientToScreen(e, &p);
    EXPECT_EQ(pixel(p.x, p.y), screenColor(RGB(0, 128, 0)));
    // The windows go first, so the brush is no longer in use when it is deleted.
    DestroyWindow(parent);
    DeleteObject(parentBrush);
}

TEST_F(EditMessages, TheDumpShowsTextSelectionAndReadOnly) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, "a \"b\"\r\nc", 200, 60);
    // 2-5 covers the quoted b with both its quotes, counted in the text and not in the escaped
    // form the dump shows.
    send(e, EM_SETSEL, 0, MAKELPARAM(2, 5));
    const std::string dump = host().desktop()->dump();
    // The window's own text is empty in the dump because the edit keeps its text itself; that text
    // stands on the line below, which the next lines cut out.
    const size_t line = dump.find(" edit id=100 \"\"");
    ASSERT_NE(line, std::string::npos);
    const size_t next = dump.find('\n', line) + 1;
    EXPECT_EQ(dump.substr(next, dump.find('\n', next) - next),
              "    text=\"a \\\"b\\\"\\r\\nc\" selection=2-5 read-only");
}
