// The clipboard as programs share it: opening, emptying and ownership,
// blocks that become the clipboard's, formats and their order, registered
// names, promised data, and text bridged to the desktop's clipboard.
#include <gtest/gtest.h>

#include "../dialog/PlatformFixture.h"
#include "platform/os/kernel/internal.h"

#include <cstring>

using namespace dlgtest;

namespace {

// Drives the clipboard from two windows, so that opening, ownership and emptying are seen both
// from the window that holds it and from the other one. A test opens, usually empties, sets and
// closes, in that order, because setting is refused while the clipboard is closed and emptying is
// what makes the opener its owner. SetUp clears the recorded messages after making the windows, so
// destroy notices are counted from zero. The count of live global blocks shows when a block stops
// being the program's, and host() plays the desktop's side of the text.
class Clipboard : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        first = makeTopLevel(WS_OVERLAPPEDWINDOW, "First");
        second = makeTopLevel(WS_OVERLAPPEDWINDOW, "Second");
        recorded().clear();
    }
    // The size includes the closing zero: "hello" takes 6 bytes. The block is unlocked before it
    // is returned, ready to be handed over.
    static HGLOBAL textBlock(const char* text) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(std::strlen(text) + 1));
        std::strcpy(static_cast<char*>(GlobalLock(block)), text);
        GlobalUnlock(block);
        return block;
    }
    static std::string textIn(HANDLE block) {
        const char* p = static_cast<const char*>(GlobalLock(block));
        std::string text = p ? std::string(p, strnlen(p, GlobalSize(block))) : std::string("<none>");
        GlobalUnlock(block);
        return text;
    }
    // Counts the live handles of the program's kind of global memory. A block taken by the
    // clipboard drops out of this count although its handle can still be used.
    static uint32_t programBlocks() { return kernel::liveHandleCount(kernel::HandleKind::GlobalMemory); }
    size_t destroyNotices(HWND hwnd) {
        size_t n = 0;
        for (const RecordedMessage& m : recordedOf(WM_DESTROYCLIPBOARD))
            n += m.hwnd == hwnd ? 1 : 0;
        return n;
    }
    HWND first = 0, second = 0;
};

} // namespace

TEST_F(Clipboard, OnlyTheWindowThatOpenedItUsesIt) {
    EXPECT_FALSE(SetClipboardData(CF_TEXT, textBlock("closed"))); // not open: refused (the block stays ours)
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_FALSE(OpenClipboard(HWND(0x7777)));
    ASSERT_TRUE(OpenClipboard(first));
    EXPECT_FALSE(OpenClipboard(second));
    // Opening again from the same window succeeds but does not nest: the single CloseClipboard
    // below ends it, and the next one fails.
    EXPECT_TRUE(OpenClipboard(first));
    EXPECT_TRUE(EmptyClipboard());
    HGLOBAL block = textBlock("hello");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), 0); // closed
    EXPECT_EQ(EnumClipboardFormats(0), 0u);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT)); // needs no opening
    // Ownership comes from emptying, not from having the clipboard open, so it outlasts the close.
    EXPECT_EQ(GetClipboardOwner(), first);
    ASSERT_TRUE(OpenClipboard(second));
    EXPECT_EQ(textIn(GetClipboardData(CF_TEXT)), "hello");
    CloseClipboard();
}

TEST_F(Clipboard, BlocksBecomeTheClipboardsAndGoWithIt) {
    const uint32_t before = programBlocks();
    OpenClipboard(first);
    EmptyClipboard();
    HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE, 64);
    HGLOBAL replaced = GlobalAlloc(GMEM_MOVEABLE, 16);
    EXPECT_EQ(programBlocks(), before + 2);
    SetClipboardData(CF_DIB, replaced);
    SetClipboardData(CF_DIB, dib); // the same format again: the first block goes
    EXPECT_EQ(GlobalSize(replaced), 0u);
    EXPECT_EQ(programBlocks(), before); // the program left nothing behind
    EXPECT_EQ(GetClipboardData(CF_DIB), dib);
    EXPECT_EQ(GlobalSize(dib), 64u);
    CloseClipboard();
    // Only blocks of global memory travel.
    OpenClipboard(first);
    EXPECT_EQ(SetClipboardData(CF_BITMAP, HANDLE(first)), 0);
    EmptyClipboard();
    CloseClipboard();
    // A size of 0 shows that emptying freed the block together with its format.
    EXPECT_EQ(GlobalSize(dib), 0u);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
}

TEST_F(Clipboard, EmptyingTellsThePreviousOwner) {
    OpenClipboard(first);
    EmptyClipboard();
    SetClipboardData(CF_DIB, GlobalAlloc(GMEM_MOVEABLE, 8));
    CloseClipboard();
    EXPECT_EQ(destroyNotices(first), 0u);
    OpenClipboard(second);
    // This emptying sends first its notice and makes second the owner, even though second then
    // sets no data.
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(destroyNotices(first), 1u);
    EXPECT_EQ(GetClipboardOwner(), second);
    EXPECT_EQ(CountClipboardFormats(), 0);
    DestroyWindow(second);
    EXPECT_EQ(GetClipboardOwner(), 0);
}

TEST_F(Clipboard, FormatsComeInTheOrderTheyWereSet) {
    const UINT mine = RegisterClipboardFormat("Sixteen Picture");
    EXPECT_GE(mine, 0xC000u);
    // Names are compared without regard to case, so both spellings give one number.
    EXPECT_EQ(RegisterClipboardFormat("sixteen picture"), mine);
    EXPECT_NE(RegisterClipboardFormat("Another"), mine);
    EXPECT_EQ(RegisterClipboardFormat(""), 0u);
    EXPECT_EQ(RegisterClipboardFormat(nullptr), 0u);
    OpenClipboard(first);
    EmptyClipboard();
    SetClipboardData(mine, GlobalAlloc(GMEM_MOVEABLE, 4));
    SetClipboardData(CF_TEXT, textBlock("t"));
    SetClipboardData(CF_DIB, GlobalAlloc(GMEM_MOVEABLE, 4));
    std::vector<UINT> order;
    // 0 asks for the first format and each answer is passed back to get the next, until 0 ends the
    // walk: mine, CF_TEXT, CF_DIB, 0.
    for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f))
        order.push_back(f);
    EXPECT_EQ(order, (std::vector<UINT>{mine, CF_TEXT, CF_DIB}));
    // CF_WAVE was not set, so it has no place in the order and nothing follows it.
    EXPECT_EQ(EnumClipboardFormats(CF_WAVE), 0u);
    EXPECT_EQ(CountClipboardFormats(), 3);
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(mine));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
}

namespace {
// The block the window procedure made last, kept so the test can compare it with the handle
// GetClipboardData returns.
HGLOBAL rendered = 0;
// Supplies CF_DIB only when asked. It sets the data without opening the clipboard, since the
// window asking for the format already has it open. Other formats fall to DefWindowProc, which
// leaves a promise of CF_PALETTE unfulfilled.
LRESULT renderingWindow(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_RENDERFORMAT && wParam == CF_DIB) {
        rendered = GlobalAlloc(GMEM_MOVEABLE, 32);
        SetClipboardData(CF_DIB, rendered);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
} // namespace

TEST_F(Clipboard, APromisedFormatIsRenderedWhenAskedFor) {
    WNDCLASS wc{};
    wc.lpfnWndProc = renderingWindow;
    wc.lpszClassName = "Renderer";
    RegisterClass(&wc);
    HWND renderer = CreateWindow("Renderer", "R", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0, 0, nullptr);
    OpenClipboard(renderer);
    EmptyClipboard();
    // A handle of 0 promises the format instead of giving it, so the 0 returned here is no sign of
    // refusal: the format counts as available from now on.
    EXPECT_EQ(SetClipboardData(CF_DIB, 0), 0);
    SetClipboardData(CF_PALETTE, 0);
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    OpenClipboard(first);
    EXPECT_EQ(GetClipboardData(CF_DIB), rendered);
    EXPECT_NE(rendered, 0);
    EXPECT_EQ(GetClipboardData(CF_PALETTE), 0); // promised but never given
    CloseClipboard();
}

TEST_F(Clipboard, TextIsTheDesktopsWithItsLineEnds) {
    OpenClipboard(first);
    EmptyClipboard();
    EXPECT_EQ(host().clipboard().value_or("<none>"), ""); // emptied there too
    SetClipboardData(CF_TEXT, textBlock("one\r\ntwo"));
    CloseClipboard();
    EXPECT_EQ(host().clipboard().value_or(""), "one\ntwo");

    // Another program of the desktop copies: the formats here give way and
    // their owner hears of it.
    OpenClipboard(first);
    // Set without emptying first, so first is still the owner from the start of the test and is
    // the one told below.
    SetClipboardData(CF_DIB, GlobalAlloc(GMEM_MOVEABLE, 8));
    CloseClipboard();
    // The lone LF must gain a CR, while the CR LF at the end must not become CR CR LF.
    host().setClipboardText("from\nthere\r\n");
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(destroyNotices(first), 1u);
    EXPECT_EQ(GetClipboardOwner(), 0);
    // Counted before the text is fetched, so a block charged to the program by the conversion
    // would show up below.
    const uint32_t blocks = programBlocks();
    OpenClipboard(second);
    HANDLE text = GetClipboardData(CF_TEXT);
    EXPECT_EQ(textIn(text), "from\r\nthere\r\n");
    EXPECT_EQ(GetClipboardData(CF_TEXT), text); // made once
    EXPECT_EQ(programBlocks(), blocks);         // and the clipboard's
    CloseClipboard();
    // Nothing there: nothing here.
    host().setClipboardText("");
    EXPECT_EQ(CountClipboardFormats(), 0);
}
