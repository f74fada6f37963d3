// CEdit against the edit control it works: what each member packs into its
// message (pointers, -1 in a word, a buffer's room) and reads from the
// answer.
#include "tests/framework/controls/ControlFixture.h"

#include <cstring>

namespace {

using EditClassTest = fwtest::ControlFixture;

// Without ES_AUTOHSCROLL a multi-line edit wraps lines too wide for it. The texts below are narrow
// enough that their lines follow the CR LF pairs alone.
constexpr DWORD kMultiLine = WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;

// One edit goes through all the steps, each starting from the text and flags that the step before
// left behind.
TEST_F(EditClassTest, SelectionReplacementUndoAndTheModifiedFlag) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 200, 34), &m_parent, 5));
    edit.SetWindowText("sum 12");
    EXPECT_FALSE(edit.GetModify()) << "text set by the program is no change";

    edit.SetSel(0, -1);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6) << "-1 selects to the end";
    edit.SetSel(4, 6);
    // The one-value form packs the start in the low word and the end in the high word.
    EXPECT_EQ(edit.GetSel(), (DWORD)MAKELONG(4, 6));
    // Characters 4 and 5, the "12", give way to "3.5". Unlike SetWindowText this counts as a
    // change and can be undone.
    edit.ReplaceSel("3.5");
    EXPECT_EQ(textOf(edit.m_hWnd), "sum 3.5");
    EXPECT_TRUE(edit.GetModify());
    EXPECT_TRUE(edit.CanUndo());
    EXPECT_TRUE(edit.Undo());
    EXPECT_EQ(textOf(edit.m_hWnd), "sum 12");
    // This drops only the undo record; the modified flag is separate and has to be cleared by its
    // own call.
    edit.EmptyUndoBuffer();
    EXPECT_FALSE(edit.CanUndo());
    edit.SetModify(FALSE);
    EXPECT_FALSE(edit.GetModify());

    edit.SetSel(-1, 0);
    edit.GetSel(start, end);
    EXPECT_EQ(start, end) << "-1 as the start takes the selection away";

    // The whole text is selected first, so all 8 places are free and the first 8 of the 10
    // characters go in. Without the selection, the old text would use up part of the limit.
    edit.LimitText(8);
    edit.SetSel(0, -1);
    edit.ReplaceSel("0123456789");
    EXPECT_EQ(textOf(edit.m_hWnd), "01234567") << "as far as the limit lets it";

    EXPECT_TRUE(edit.SetReadOnly());
    EXPECT_NE(edit.GetStyle() & ES_READONLY, 0u);
    EXPECT_TRUE(edit.SetReadOnly(FALSE));
    EXPECT_EQ(edit.GetStyle() & ES_READONLY, 0u);

    // The character only changes what is drawn, so the style bit appears while the text reads back
    // unmasked.
    edit.SetPasswordChar('*');
    EXPECT_NE(edit.GetStyle() & ES_PASSWORD, 0u);
    EXPECT_EQ(textOf(edit.m_hWnd), "01234567") << "the text itself stays";
    EXPECT_EQ(edit.GetHandle(), 0) << "a single-line edit gives out no block";
}

TEST_F(EditClassTest, LinesOfAMultiLineEdit) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(kMultiLine, CRect(10, 10, 200, 60), &m_parent, 6));
    edit.SetWindowText("first\r\nsecond line\r\n\r\nlast");
    EXPECT_EQ(edit.GetLineCount(), 4);
    EXPECT_EQ(edit.LineIndex(1), 7);
    EXPECT_EQ(edit.LineIndex(9), -1);
    EXPECT_EQ(edit.LineFromChar(8), 1);
    EXPECT_EQ(edit.LineLength(8), 11) << "the line of a character index";
    edit.SetSel(9, 9);
    EXPECT_EQ(edit.LineIndex(), 7) << "-1: the caret's line";
    EXPECT_EQ(edit.LineFromChar(), 1);

    char buffer[32];
    // The filling shows which bytes GetLine leaves alone. As it writes no terminator, the count it
    // returns is the only sign of where the text ends.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(edit.GetLine(1, buffer, (int)sizeof buffer), 11);
    EXPECT_EQ(std::string(buffer, 11), "second line");
    EXPECT_EQ(buffer[11], '#') << "no terminator";
    EXPECT_EQ(edit.GetLine(2, buffer, (int)sizeof buffer), 0) << "an empty line";
    // An empty line and a missing one both answer 0; telling them apart takes GetLineCount or
    // LineIndex.
    EXPECT_EQ(edit.GetLine(7, buffer, (int)sizeof buffer), 0) << "past the last line";

    // The room travels in the buffer's first word; a buffer too small to
    // hold one still gets exactly what fits, and nothing past it.
    struct Case {
        int room;
        int copied;
    };
    // A word takes two bytes, so rooms 0 and 1 cannot hold it. With room 1 only 'f' may arrive,
    // and guarded[1] must still be '#'.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.room);
        char guarded[8];
        std::memset(guarded, '#', sizeof guarded);
        EXPECT_EQ(edit.GetLine(0, guarded, c.room), c.copied);
        EXPECT_EQ(std::string(guarded, (size_t)c.copied), std::string("first", (size_t)c.copied));
        for (size_t i = (size_t)c.copied; i < sizeof guarded; ++i)
            EXPECT_EQ(guarded[i], '#') << i;
    }
    EXPECT_EQ(edit.GetLine(0, nullptr, 8), 0);

    // The answer repeats the setting asked for, so FALSE on the next line is no failure.
    EXPECT_TRUE(edit.FmtLines(TRUE));
    EXPECT_FALSE(edit.FmtLines(FALSE));

    // A new block for the text: the edit reads it from then on, and the
    // old one is the program's to free.
    const HLOCAL hOld = edit.GetHandle();
    ASSERT_NE(hOld, 0);
    const char replacement[] = "new\r\ntext";
    // The size, 10 bytes, includes the terminator, by which the edit finds the end of its text.
    const HGLOBAL hNew = ::GlobalAlloc(GMEM_MOVEABLE, sizeof replacement);
    ASSERT_NE(hNew, 0);
    std::memcpy(::GlobalLock(hNew), replacement, sizeof replacement);
    ::GlobalUnlock(hNew);
    // The old handle had to be fetched before this call, because GetHandle gives the new one
    // afterwards. The new block stays in use by the edit, so only the old one is freed below.
    edit.SetHandle(hNew);
    EXPECT_EQ(edit.GetHandle(), hNew);
    EXPECT_EQ(edit.GetLineCount(), 2);
    EXPECT_EQ(textOf(edit.m_hWnd), "new\r\ntext");
    ::GlobalFree(hOld);
}

TEST_F(EditClassTest, FormattingRectangleScrollingAndTabStops) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(kMultiLine, CRect(10, 10, 200, 60), &m_parent, 7));
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    // Thirty lines are far more than a box 50 pixels high can show, which leaves room for the
    // scrolling below.
    edit.SetWindowText(text.c_str());

    CRect rect;
    edit.GetRect(&rect);
    EXPECT_GT(rect.Width(), 0);
    const CRect narrower(rect.left + 4, rect.top, rect.right - 4, rect.bottom);
    edit.SetRectNP(&narrower);
    CRect got;
    edit.GetRect(&got);
    EXPECT_EQ(got, narrower);
    // A null rectangle restores the default, so the result must equal the one read before the
    // change.
    edit.SetRect(nullptr);
    edit.GetRect(&got);
    EXPECT_EQ(got, rect) << "back to the client area's";

    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
    edit.LineScroll(5);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 5);
    edit.LineScroll(-2);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 3) << "a negative count scrolls back";
    // The high word tells whether the edit scrolled and the low word by how many lines, here from
    // 3 to 4.
    const DWORD scrolled = edit.Scroll(SB_LINEDOWN);
    EXPECT_EQ(HIWORD(scrolled), TRUE);
    EXPECT_EQ(LOWORD(scrolled), 1);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 4);
    EXPECT_EQ(HIWORD(edit.Scroll(SB_THUMBTRACK)), FALSE) << "not a code it takes";

    INT stops[] = {10, 20};
    EXPECT_TRUE(edit.SetTabStops(2, stops));
    // A single number sets evenly spaced stops, a count with an array sets each one, and no
    // argument at all goes back to the default spacing.
    EXPECT_TRUE(edit.SetTabStops(16));
    EXPECT_FALSE(edit.SetTabStops(2, nullptr)) << "a count without its list";
    EXPECT_FALSE(edit.SetTabStops(-1, stops));
    edit.SetTabStops();
}

} // namespace
