// The edit as a user types into it: characters, Backspace and Delete, the
// limit, case and read-only styles, Enter and Tab in dialogs, a subclass
// that filters WM_CHAR, undo, and memory running out.
#include "EditFixture.h"

#include "platform/os/kernel/internal.h"

using namespace dlgtest;

namespace {

class EditTyping : public EditFixture {};

// floatedit's key filter: digits, one point, and control characters pass
// to the class; anything else beeps.
WNDPROC filteredClass = nullptr;
LRESULT numberFilter(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CHAR) {
        const unsigned c = unsigned(wParam & 0xFF);
        bool accepted = (c >= '0' && c <= '9') || c == '.' || c < 0x20;
        if (c == '.' && user::windowText(hwnd).find('.') != std::string::npos)
            accepted = false;
        if (!accepted) {
            MessageBeep(0xFFFF);
            return 0;
        }
    }
    return CallWindowProc(filteredClass, hwnd, msg, wParam, lParam);
}

} // namespace

TEST_F(EditTyping, TypingInsertsAtTheCaretAndReplacesTheSelection) {
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL, "world");
    typeText("Hello ");
    EXPECT_EQ(textOf(e), "Hello world");
    EXPECT_EQ(selStart(e), 6u);
    keyWith({}, VK_END);
    keyWith({VK_SHIFT}, VK_LEFT);
    keyWith({VK_SHIFT}, VK_LEFT);
    typeText("k!");
    EXPECT_EQ(textOf(e), "Hello work!");
    press(VK_BACK);
    pump();
    keyWith({}, VK_HOME);
    keyWith({}, VK_DELETE);
    EXPECT_EQ(textOf(e), "ello work");
    EXPECT_TRUE(SendMessage(e, EM_GETMODIFY, 0, 0));
    // Each change is announced before and after it is drawn.
    std::vector<WORD> codes = notifications();
    ASSERT_GE(codes.size(), 2u);
    for (size_t i = 0; i + 1 < codes.size(); i += 2) {
        EXPECT_EQ(codes[i], EN_UPDATE);
        EXPECT_EQ(codes[i + 1], EN_CHANGE);
    }
}

TEST_F(EditTyping, LineBreaksAreOneCharacterForTheKeys) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, "", 200, 80);
    typeText("ab");
    press(VK_RETURN);
    pump();
    typeText("cd");
    EXPECT_EQ(textOf(e), "ab\r\ncd");
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 2);
    keyWith({}, VK_HOME);
    EXPECT_EQ(selStart(e), 4u);
    press(VK_BACK);
    pump();
    EXPECT_EQ(textOf(e), "abcd");
    EXPECT_EQ(selStart(e), 2u);
    // Ctrl+Enter breaks the line too; Delete at a line's end joins it.
    keyWith({VK_CONTROL}, VK_RETURN);
    EXPECT_EQ(textOf(e), "ab\r\ncd");
    keyWith({}, VK_LEFT);
    EXPECT_EQ(selStart(e), 2u);
    keyWith({}, VK_DELETE);
    EXPECT_EQ(textOf(e), "abcd");
}

TEST_F(EditTyping, TheLimitCutsTypedAndPastedText) {
    struct Case {
        const char* start;
        UINT selFrom, selTo;
        const char* pasted;
        const char* result;
    };
    const Case cases[] = {
        {"abc", 3, 3, "defgh", "abcde"},  // cut to the room left
        {"abcde", 1, 3, "XYZW", "aXYde"}, // the selection's room counts
        {"abcde", 5, 5, "f", "abcde"},    // no room: nothing
        {"abc", 3, 3, "d\r\nef", "abcd"}, // a cut never leaves half a CR LF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, c.start, 200, 60);
        SendMessage(e, EM_LIMITTEXT, 5, 0);
        SendMessage(e, EM_SETSEL, 0, MAKELPARAM(c.selFrom, c.selTo));
        desktopClipboard(c.pasted);
        keyWith({VK_SHIFT}, VK_INSERT);
        EXPECT_EQ(textOf(e), c.result);
        EXPECT_EQ(countOf(EN_MAXTEXT), 1u);
        DestroyWindow(owner);
    }

    // Typed characters past the limit go the same way, with a beep each.
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL);
    SendMessage(e, EM_LIMITTEXT, 3, 0);
    size_t beeps = host().beeps().size();
    typeText("12345");
    EXPECT_EQ(textOf(e), "123");
    EXPECT_EQ(countOf(EN_MAXTEXT), 2u);
    EXPECT_EQ(host().beeps().size(), beeps + 2);
    // The program's own text is not held to it.
    SetWindowText(e, "a longer text");
    EXPECT_EQ(textOf(e), "a longer text");
}

TEST_F(EditTyping, AnEditThatDoesNotScrollTakesWhatItCanShow) {
    HWND single = makeEdit(WS_BORDER, "", 60, 24);
    typeText("a much longer text than fits");
    std::string kept = textOf(single);
    EXPECT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), 20u);
    EXPECT_GE(countOf(EN_MAXTEXT), 1u);
    RECT format{};
    SendMessage(single, EM_GETRECT, 0, user::paramFromPointer(&format));
    HDC dc = GetDC(single);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    EXPECT_LE(LOWORD(GetTextExtent(dc, kept.c_str(), INT(kept.size()))), format.right - format.left);
    ReleaseDC(single, dc);

    // A multi-line edit without vertical scrolling stops at its last row.
    HWND multi = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL, "", 100, 40);
    SendMessage(multi, EM_GETRECT, 0, user::paramFromPointer(&format));
    TEXTMETRIC tm{};
    dc = GetDC(multi);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    GetTextMetrics(dc, &tm);
    ReleaseDC(multi, dc);
    const int rows = (format.bottom - format.top) / tm.tmHeight;
    for (int i = 0; i < rows + 2; ++i) {
        typeText("x");
        press(VK_RETURN);
        pump();
    }
    EXPECT_EQ(SendMessage(multi, EM_GETLINECOUNT, 0, 0), rows);
}

TEST_F(EditTyping, CaseStylesConvertEveryInsertion) {
    struct Case {
        DWORD style;
        const char* typed;
        const char* pasted;
        const char* result;
    };
    const Case cases[] = {
        {ES_UPPERCASE, "ab\xE9", "Cd",
         "AB\xC9"
         "CD"},
        {ES_LOWERCASE, "AB\xC9", "cD",
         "ab\xE9"
         "cd"},
        {0, "aB", "Cd", "aBCd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL | c.style);
        typeText(c.typed);
        desktopClipboard(c.pasted);
        keyWith({VK_CONTROL}, 'V');
        EXPECT_EQ(textOf(e), c.result);
        DestroyWindow(owner);
    }
}

TEST_F(EditTyping, ReadOnlyRefusesTheUserButNotTheProgram) {
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, "fixed");
    size_t beeps = host().beeps().size();
    typeText("x");
    press(VK_BACK);
    keyWith({}, VK_DELETE);
    desktopClipboard("pasted");
    keyWith({VK_CONTROL}, 'V');
    EXPECT_EQ(textOf(e), "fixed");
    EXPECT_EQ(host().beeps().size(), beeps + 3);
    // Selecting and copying still work.
    keyWith({VK_SHIFT}, VK_END);
    keyWith({VK_CONTROL}, 'C');
    EXPECT_EQ(host().clipboard().value_or(""), "fixed");
    // The program may still change the text, and lift the style.
    SendMessage(e, EM_REPLACESEL, 0, user::paramFromPointer("set"));
    EXPECT_EQ(textOf(e), "set");
    EXPECT_TRUE(SendMessage(e, EM_SETREADONLY, FALSE, 0));
    typeText("!");
    EXPECT_EQ(textOf(e), "set!");
}

TEST_F(EditTyping, APasswordEditShowsItsCharacterAndGivesNothingAway) {
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL | ES_PASSWORD);
    typeText("secret");
    EXPECT_EQ(textOf(e), "secret");
    EXPECT_NE(host().desktop()->dump().find("text=\"******\" selection=6-6"), std::string::npos);
    desktopClipboard("before");
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    keyWith({VK_CONTROL}, 'C');
    keyWith({VK_CONTROL}, 'X');
    EXPECT_EQ(host().clipboard().value_or(""), "before");
    EXPECT_EQ(textOf(e), "secret");
    SendMessage(e, EM_SETPASSWORDCHAR, '#', 0);
    EXPECT_NE(host().desktop()->dump().find("text=\"######\""), std::string::npos);
    SendMessage(e, EM_SETPASSWORDCHAR, 0, 0);
    EXPECT_NE(host().desktop()->dump().find("text=\"secret\""), std::string::npos);
}

TEST_F(EditTyping, EnterGoesToTheDefaultButtonUnlessTheEditWantsIt) {
    HWND dialog = makeDialog({
        item("edit", "", 20, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 4, 4, 80, 13),
        item("edit", "", 21, WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL | ES_RIGHT, 4, 20, 80, 13),
        item("edit", "", 22, WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 4, 36, 80, 40),
        item("button", "&Add", 23, BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 4, 40, 14),
    });
    auto addClicks = [] {
        size_t n = 0;
        for (const Command& c : commands())
            n += c.id == 23 && c.code == BN_CLICKED ? 1 : 0;
        return n;
    };
    for (WORD id : {WORD(20), WORD(21)}) {
        SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, id), TRUE);
        pumpDialog(dialog);
        type("12");
        press(VK_RETURN);
        pumpDialog(dialog);
        EXPECT_EQ(textOf(GetDlgItem(dialog, id)), "12");
    }
    EXPECT_EQ(addClicks(), 2u);

    // Want-return takes Enter; Tab still moves on.
    HWND wants = GetDlgItem(dialog, 22);
    SendMessage(dialog, WM_NEXTDLGCTL, wants, TRUE);
    pumpDialog(dialog);
    type("a");
    press(VK_RETURN);
    type("b");
    pumpDialog(dialog);
    EXPECT_EQ(textOf(wants), "a\r\nb");
    EXPECT_EQ(addClicks(), 2u);
    press(VK_TAB);
    pumpDialog(dialog);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 23));

    // Tabbing into an edit selects its text, as the dialog manager does.
    SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, 20), TRUE);
    pumpDialog(dialog);
    EXPECT_EQ(selStart(GetDlgItem(dialog, 20)), 0u);
    EXPECT_EQ(selEnd(GetDlgItem(dialog, 20)), 2u);
    DestroyWindow(dialog);
}

TEST_F(EditTyping, ASubclassFiltersTypedCharactersButNotPastedText) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_RIGHT, "", 100, 24);
    LONG previous = SetWindowLong(e, GWL_WNDPROC, user::paramFromFunction(numberFilter));
    filteredClass = user::functionFromParam<WNDPROC>(previous);
    size_t beeps = host().beeps().size();
    typeText("1a2.5.x");
    EXPECT_EQ(textOf(e), "12.5");
    EXPECT_EQ(host().beeps().size(), beeps + 3);
    press(VK_BACK); // a control character: the class acts on it
    pump();
    EXPECT_EQ(textOf(e), "12.");
    // Ctrl+V reaches the filter as 0x16, which it passes on; the pasted
    // text itself is not filtered, and neither is Shift+Insert's.
    desktopClipboard("x9");
    keyWith({VK_CONTROL}, 'V');
    keyWith({VK_SHIFT}, VK_INSERT);
    EXPECT_EQ(textOf(e), "12.x9x9");
}

TEST_F(EditTyping, UndoTakesBackTheLastRunAndUndoesItself) {
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL, "keep ");
    keyWith({}, VK_END);
    typeText("typed");
    press(VK_BACK);
    pump();
    EXPECT_EQ(textOf(e), "keep type");
    EXPECT_TRUE(SendMessage(e, EM_CANUNDO, 0, 0));
    keyWith({VK_CONTROL}, 'Z');
    EXPECT_EQ(textOf(e), "keep ");
    keyWith({VK_MENU}, VK_BACK); // Alt+Backspace undoes the undo
    EXPECT_EQ(textOf(e), "keep type");
    EXPECT_EQ(selStart(e), 5u);
    EXPECT_EQ(selEnd(e), 9u);

    // Backspaces in a row are one change; so are Deletes.
    keyWith({}, VK_END);
    for (int i = 0; i < 3; ++i)
        press(VK_BACK);
    pump();
    EXPECT_EQ(textOf(e), "keep t");
    EXPECT_TRUE(SendMessage(e, EM_UNDO, 0, 0));
    EXPECT_EQ(textOf(e), "keep type");

    // A paste over a selection comes back as the selection.
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 4));
    desktopClipboard("give");
    keyWith({VK_CONTROL}, 'V');
    EXPECT_EQ(textOf(e), "give type");
    SendMessage(e, WM_UNDO, 0, 0);
    EXPECT_EQ(textOf(e), "keep type");

    SendMessage(e, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessage(e, EM_CANUNDO, 0, 0));
    EXPECT_FALSE(SendMessage(e, EM_UNDO, 0, 0));
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0));
    typeText("x");
    SetWindowText(e, "new");
    EXPECT_FALSE(SendMessage(e, EM_CANUNDO, 0, 0));
    EXPECT_FALSE(SendMessage(e, EM_GETMODIFY, 0, 0));
}

TEST_F(EditTyping, MemoryRunningOutKeepsTheText) {
    // The first block holds 31 characters; the 32nd needs a bigger one.
    const std::string full(31, 'a');
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL | ES_MULTILINE, full.c_str(), 200, 24);
    keyWith({VK_CONTROL}, VK_END);
    kernel::failNextAllocations(1);
    typeText("b");
    EXPECT_EQ(textOf(e), full);
    EXPECT_EQ(countOf(EN_ERRSPACE), 1u);
    EXPECT_EQ(countOf(EN_CHANGE), 0u);
    typeText("b");
    EXPECT_EQ(textOf(e), full + "b");

    // So with a paste, a new text and a copy, which leaves the clipboard
    // as it was.
    const std::string now = textOf(e);
    desktopClipboard(std::string(100, 'p'));
    OpenClipboard(0); // the clipboard's own block first
    GetClipboardData(CF_TEXT);
    CloseClipboard();
    kernel::failNextAllocations(1);
    keyWith({VK_CONTROL}, 'V');
    EXPECT_EQ(textOf(e), now);
    kernel::failNextAllocations(1);
    EXPECT_FALSE(SetWindowText(e, std::string(200, 's').c_str()));
    EXPECT_EQ(textOf(e), now);
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 3));
    kernel::failNextAllocations(1);
    keyWith({VK_CONTROL}, 'C');
    EXPECT_EQ(host().clipboard().value_or(""), std::string(100, 'p'));
    EXPECT_EQ(countOf(EN_ERRSPACE), 4u);
}
