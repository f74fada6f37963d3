// What an edit draws, pixel for pixel, against DrawText's layout of the
// same text in the formatting rectangle: wrapped and single lines, the
// three alignments, the selection's colours, and the caret where DrawText
// puts the character, blinking with the clock.
#include "EditFixture.h"

#include <cstring>

using namespace dlgtest;

namespace {

class EditPixels : public EditFixture {
protected:
    void TearDown() override {
        if (reference) {
            SelectObject(memory, previous);
            DeleteObject(reference);
            DeleteDC(memory);
        }
        EditFixture::TearDown();
    }

    RECT formatOf(HWND e) {
        RECT r{};
        SendMessage(e, EM_GETRECT, 0, user::paramFromPointer(&r));
        return r;
    }

    // DrawText of text, black on white in the system font, into a bitmap as
    // large as the rectangle, with the rectangle's right edge moved by
    // rightInset.
    void drawReference(const RECT& format, const char* text, UINT flags, INT rightInset = 0) {
        width = INT(format.right - format.left);
        height = INT(format.bottom - format.top);
        HDC screen = GetDC(0);
        memory = CreateCompatibleDC(screen);
        reference = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(0, screen);
        previous = SelectObject(memory, reference);
        RECT all{0, 0, width, height};
        FillRect(memory, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        SelectObject(memory, GetStockObject(SYSTEM_FONT));
        SetBkMode(memory, TRANSPARENT);
        SetTextColor(memory, RGB(0, 0, 0));
        RECT box{0, 0, INT(width - rightInset), height};
        DrawText(memory, text, -1, &box, flags | DT_NOPREFIX);
    }
    uint32_t referencePixel(int x, int y) { return screenColor(GetPixel(memory, x, y)); }

    // Pixels of the formatting rectangle that differ from the reference.
    int differences(HWND e, const RECT& format) {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                POINT p{INT(format.left + x), INT(format.top + y)};
                ClientToScreen(e, &p);
                n += pixel(p.x, p.y) != referencePixel(x, y) ? 1 : 0;
            }
        return n;
    }

    uint32_t edgePixel(HWND e, INT x, INT y) {
        POINT p{x, y};
        ClientToScreen(e, &p);
        return pixel(p.x, p.y);
    }

    // The caret's column as it shows now: how many of its pixels are
    // inverted from the reference.
    int invertedCaretPixels(HWND e, const RECT& format, POINT caret, int lineHeight) {
        int n = 0;
        for (int y = 0; y < lineHeight; ++y) {
            POINT p{caret.x, INT(caret.y + y)};
            ClientToScreen(e, &p);
            uint32_t want = referencePixel(caret.x - format.left, caret.y - format.top + y) ^ 0xFFFFFF;
            n += pixel(p.x, p.y) == want ? 1 : 0;
        }
        return n;
    }

    HDC memory = 0;
    HBITMAP reference = 0;
    HGDIOBJ previous = 0;
    INT width = 0, height = 0;
};

const char kParagraph[] = "The quick brown fox jumps over the lazy dog,\tand then\r\nit rests. Tabs\tstop here.";

} // namespace

TEST_F(EditPixels, LinesAreDrawnWhereDrawTextPutsThem) {
    struct Case {
        DWORD style;
        INT width, height;
        const char* text;
        UINT flags;
        INT rightInset; // the caret's pixel after right-aligned text
    };
    const Case cases[] = {
        {ES_MULTILINE | ES_AUTOVSCROLL, 180, 120, kParagraph, DT_WORDBREAK | DT_EXPANDTABS, 0},
        {ES_MULTILINE | ES_AUTOVSCROLL | ES_CENTER, 180, 120, kParagraph, DT_WORDBREAK | DT_EXPANDTABS | DT_CENTER, 0},
        {ES_MULTILINE | ES_AUTOVSCROLL | ES_RIGHT, 180, 120, kParagraph, DT_WORDBREAK | DT_EXPANDTABS | DT_RIGHT, 1},
        {ES_AUTOHSCROLL, 200, 24, "Single line, left", DT_SINGLELINE, 0},
        {ES_MULTILINE | ES_AUTOHSCROLL | ES_RIGHT, 100, 24, "12.75", DT_SINGLELINE | DT_RIGHT, 1},
        {ES_CENTER, 200, 24, "centred", DT_SINGLELINE | DT_CENTER, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << std::hex << c.style);
        HWND e = makeEdit(WS_BORDER | c.style, c.text, c.width, c.height);
        SetFocus(owner); // no caret
        pump();
        RECT format = formatOf(e);
        drawReference(format, c.text, c.flags, c.rightInset);
        EXPECT_EQ(differences(e, format), 0);
        // Outside the rectangle, the edit's background.
        EXPECT_EQ(edgePixel(e, 0, 0), sysColor(COLOR_WINDOW));
        SelectObject(memory, previous);
        DeleteObject(reference);
        DeleteDC(memory);
        reference = 0;
        DestroyWindow(owner);
    }
}

TEST_F(EditPixels, TheSelectionSwapsTheColoursOfDrawTextsInk) {
    const char text[] = "select the middle word";
    HWND e = makeEdit(WS_BORDER | ES_AUTOHSCROLL, text, 220, 24);
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(7, 10));
    pump();
    RECT format = formatOf(e);
    drawReference(format, text, DT_SINGLELINE);
    HDC dc = GetDC(e);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    const INT from = INT(LOWORD(GetTextExtent(dc, text, 7)));
    const INT to = INT(LOWORD(GetTextExtent(dc, text, 10)));
    ReleaseDC(e, dc);
    POINT caret{};
    GetCaretPos(&caret);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            POINT p{INT(format.left + x), INT(format.top + y)};
            if (p.x == caret.x)
                continue; // the caret's column
            ClientToScreen(e, &p);
            const bool ink = referencePixel(x, y) == 0;
            uint32_t want = referencePixel(x, y);
            if (x >= from && x < to)
                want = ink ? sysColor(COLOR_HIGHLIGHTTEXT) : sysColor(COLOR_HIGHLIGHT);
            wrong += pixel(p.x, p.y) != want ? 1 : 0;
        }
    EXPECT_EQ(wrong, 0);

    // Without the focus the selection hides, unless the style keeps it.
    SetFocus(owner);
    pump();
    EXPECT_EQ(differences(e, format), 0);
    HWND kept = CreateWindow("edit", text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_NOHIDESEL, 10, 50, 220, 24, owner,
                             HMENU(7), 0, nullptr);
    SendMessage(kept, EM_SETSEL, 0, MAKELPARAM(7, 10));
    pump();
    POINT mid{INT(format.left + (from + to) / 2), INT(format.top)};
    ClientToScreen(kept, &mid);
    bool highlighted = false;
    for (int y = 0; y < height; ++y)
        highlighted = highlighted || pixel(mid.x, mid.y + y) == sysColor(COLOR_HIGHLIGHT);
    EXPECT_TRUE(highlighted);
}

TEST_F(EditPixels, TheCaretStandsBeforeItsCharacterAndBlinksWithTheClock) {
    HWND e = makeEdit(WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, kParagraph, 180, 120);
    RECT format = formatOf(e);
    // A character of the second line, where DrawText's layout puts it.
    const LRESULT second = SendMessage(e, EM_LINEINDEX, 1, 0);
    const UINT index = UINT(second + 3);
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(index, index));
    pump();
    HDC dc = GetDC(e);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const INT x = INT(LOWORD(GetTextExtent(dc, kParagraph + second, 3)));
    ReleaseDC(e, dc);
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, format.left + x);
    EXPECT_EQ(caret.y, format.top + tm.tmHeight);

    drawReference(format, kParagraph, DT_WORDBREAK | DT_EXPANDTABS);
    EXPECT_EQ(invertedCaretPixels(e, format, caret, tm.tmHeight), tm.tmHeight);
    // Everything else is as DrawText has it.
    EXPECT_EQ(differences(e, format), tm.tmHeight);
    const UINT blink = GetCaretBlinkTime();
    host().advanceClock(blink);
    pump();
    EXPECT_EQ(differences(e, format), 0);
    host().advanceClock(blink);
    pump();
    EXPECT_EQ(invertedCaretPixels(e, format, caret, tm.tmHeight), tm.tmHeight);

    // A repaint of the edit takes the caret off and puts it back once.
    InvalidateRect(e, nullptr, TRUE);
    UpdateWindow(e);
    EXPECT_EQ(invertedCaretPixels(e, format, caret, tm.tmHeight), tm.tmHeight);
    EXPECT_EQ(differences(e, format), tm.tmHeight);
    // So does a repaint of only some of the caret's rows.
    RECT part{caret.x, INT(caret.y + 2), INT(caret.x + 4), INT(caret.y + 5)};
    InvalidateRect(e, &part, TRUE);
    UpdateWindow(e);
    EXPECT_EQ(differences(e, format), tm.tmHeight);

    // Losing the focus takes the caret away.
    SetFocus(owner);
    pump();
    EXPECT_EQ(differences(e, format), 0);
}
