// The dialog manager: creation from templates, fonts and dialog units,
// the modal loop, and the default handling of DefDlgProc.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/user/dialog/DialogTemplateWriter.h"

using namespace dlgtest;

namespace {

// Commands and brushes are reset for each test, but lastInitParam and lastInitFocus are not: read
// them only after the test has created a dialog of its own.
class DialogTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        commands().clear();
        dialogColors() = {};
    }

    // Pumps messages before returning, so that the caller checks the dialog after its pending
    // messages have been handled.
    HWND createModeless(const user::DialogTemplate& t, HWND owner = 0, LPARAM param = 0) {
        HWND dialog = createDialogFrom(t, recordingDialogProc, owner, param);
        pump();
        return dialog;
    }
};

INT fontBaseX(HFONT font) {
    INT x = 0, y = 0;
    user::fontBaseUnits(font, x, y);
    return x;
}

} // namespace

// Runs once without and once with a template font, because the dialog units come from a different
// source in each case: GetDialogBaseUnits or the template's own font.
TEST_F(DialogTest, CreatesControlsInTemplateOrderAtTheirDialogUnits) {
    for (bool withFont : {false, true}) {
        HWND dialog = createModeless(keyboardDialog(withFont), 0, 1234);
        ASSERT_NE(dialog, 0);
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(lastInitParam(), 1234);
        EXPECT_EQ(lastInitFocus(), GetDlgItem(dialog, 11)); // the first tab stop
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 11));

        HFONT font = HFONT(SendMessage(dialog, WM_GETFONT, 0, 0));
        EXPECT_EQ(font != 0, withFont);
        // The controls must hold the same font handle as the dialog, or 0 when the template names
        // none.
        EXPECT_EQ(HFONT(SendDlgItemMessage(dialog, 15, WM_GETFONT, 0, 0)), font);
        DWORD units = GetDialogBaseUnits();
        INT bx = withFont ? fontBaseX(font) : INT(LOWORD(units));
        // Horizontal units are quarters of the base width: 4 maps to 4 * bx / 4 = bx, and 8 maps
        // to 2 * bx.
        RECT unitsRect{4, 8, 8, 16};
        MapDialogRect(dialog, &unitsRect);
        EXPECT_EQ(unitsRect.left, bx);
        EXPECT_EQ(unitsRect.right, 2 * bx);

        // Controls keep the template's order as their z-order.
        std::vector<WORD> ids;
        for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            ids.push_back(WORD(GetDlgCtrlID(c)));
        EXPECT_EQ(ids, (std::vector<WORD>{10, 11, 12, 13, 14, 15, IDOK, IDCANCEL}));

        // This holds x, y, width and height in the four RECT fields. MapDialogRect scales each
        // field on its own, so after mapping, right and bottom are still sizes and are compared
        // with differences of the control's edges.
        RECT expected{100, 70, 40, 14};
        MapDialogRect(dialog, &expected);
        RECT ok = controlRect(GetDlgItem(dialog, IDOK));
        EXPECT_EQ(ok.left, expected.left);
        EXPECT_EQ(ok.top, expected.top);
        EXPECT_EQ(ok.right - ok.left, expected.right);
        EXPECT_EQ(ok.bottom - ok.top, expected.bottom);

        // The template's 200 by 120 units describe the client area; caption and frame come on top
        // of it.
        RECT client, size{0, 0, 200, 120};
        GetClientRect(dialog, &client);
        MapDialogRect(dialog, &size);
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);
        DestroyWindow(dialog);
    }
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Font), 0u); // the template's font went with it
}

TEST_F(DialogTest, BaseUnitsFollowTheFontAndRoundTheAverageWidth) {
    DWORD units = GetDialogBaseUnits();
    HDC dc = GetDC(0);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DWORD extent = GetTextExtent(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    ReleaseDC(0, dc);
    // The 52 letters' extent divided by 26 is twice the average width; adding 1 and halving rounds
    // to the nearest pixel. An extent of 390 gives 390 / 26 = 15 and (15 + 1) / 2 = 8, where the
    // plain average is 7.5.
    EXPECT_EQ(LOWORD(units), (LOWORD(extent) / 26 + 1) / 2);
    EXPECT_EQ(HIWORD(units), WORD(tm.tmHeight));
}

TEST_F(DialogTest, MalformedTemplatesFailCleanly) {
    std::vector<uint8_t> whole = user::writeDialogTemplate(keyboardDialog(true));
    // The cuts run from nothing, through the header and the middle, to a template lacking just its
    // last byte.
    for (size_t n : {size_t(0), size_t(3), size_t(20), whole.size() / 2, whole.size() - 1}) {
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(n));
        // The empty cut becomes a block of one zero byte, so there is still memory to lock; one
        // byte is no template either.
        HGLOBAL block = bytesBlock(cut.empty() ? std::vector<uint8_t>{0} : cut);
        // The modal form takes the block's handle and reports failure as -1; the modeless form
        // takes the locked address and reports it as 0.
        EXPECT_EQ(DialogBoxIndirect(0, block, 0, recordingDialogProc), -1) << n;
        void* p = GlobalLock(block);
        EXPECT_EQ(CreateDialogIndirect(0, p, 0, recordingDialogProc), 0) << n;
        GlobalUnlock(block);
        GlobalFree(block);
    }
    // A template outside any memory block has no known length: refused.
    EXPECT_EQ(CreateDialogIndirect(0, whole.data(), 0, recordingDialogProc), 0);
    // Here the template cannot be found at all, which gives the same -1 as a template that cannot
    // be read.
    EXPECT_EQ(DialogBox(0, MAKEINTRESOURCE(999), 0, recordingDialogProc), -1);
    // A control of a class that does not exist fails the whole dialog.
    user::DialogTemplate t = keyboardDialog(false);
    // The bad item follows eight valid ones, so the failure comes with a dialog and controls to
    // take down again. The window count at the end shows that none of them stays.
    t.items.push_back(item("nosuchclass", "", 99, 0, 0, 0, 10, 10));
    HGLOBAL block = templateBlock(t);
    EXPECT_EQ(DialogBoxIndirect(0, block, 0, recordingDialogProc), -1);
    GlobalFree(block);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Window), 0u); // the desktop is the system's
}

TEST_F(DialogTest, ModalLoopDisablesTheOwnerUntilEndDialog) {
    HWND owner = makeTopLevel();
    HWND child = CreateWindow("button", "child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, owner, 0, 0, nullptr);
    // The resource is of type 5, the dialog type, with the id 102 that DialogBoxParam asks for
    // below.
    HINSTANCE module = addModule({{5, 102, user::writeDialogTemplate(keyboardDialog(true))}});
    bool ownerEnabledDuring = true;
    HWND seenDialog = 0;
    // The callback runs inside the modal loop, while DialogBoxParam has not returned. It only
    // notes what it sees, and the checks follow after the loop. Enter then presses OK, the default
    // button, since the focus is on a check box.
    onNextIdle([&](HWND dialog) {
        seenDialog = dialog;
        ownerEnabledDuring = IsWindowEnabled(owner);
        press(VK_RETURN);
    });
    // A child as parent: the owner is its top-level window.
    EXPECT_EQ(DialogBoxParam(module, MAKEINTRESOURCE(102), child, recordingDialogProc, 7), IDOK);
    EXPECT_FALSE(ownerEnabledDuring);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindow(seenDialog));
    EXPECT_EQ(lastInitParam(), 7);
    // The dialog is gone by now, so its handle in lParam is only compared as a value.
    auto idle = recordedOf(WM_ENTERIDLE);
    ASSERT_FALSE(idle.empty());
    EXPECT_EQ(idle[0].wParam, MSGF_DIALOGBOX);
    EXPECT_EQ(HWND(idle[0].lParam), seenDialog);

    // The system menu's Close comes back as IDCANCEL.
    onNextIdle([&](HWND dialog) { PostMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); });
    // The same module serves a second run, this time with the top-level window itself as the
    // parent.
    EXPECT_EQ(DialogBoxParam(module, MAKEINTRESOURCE(102), owner, recordingDialogProc, 0), IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, TheOwnerComesBackWhenTheDialogEndsWithoutEndDialog) {
    HWND owner = makeTopLevel();
    HGLOBAL block = templateBlock(keyboardDialog(false));
    // Without EndDialog there is no result to hand back, so the call answers -1. The owner must
    // still be enabled again, or the program would be left with a window that takes no input.
    onNextIdle([&](HWND dialog) { DestroyWindow(dialog); });
    EXPECT_EQ(DialogBoxIndirect(0, block, owner, recordingDialogProc), -1);
    EXPECT_TRUE(IsWindowEnabled(owner));

    // A quit request ends the dialog and stays queued for the program's loop.
    onNextIdle([&](HWND) { PostQuitMessage(5); });
    EXPECT_EQ(DialogBoxIndirect(0, block, owner, recordingDialogProc), -1);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(FindWindow("#32770", nullptr), 0);
    MSG msg;
    // The filter lets only WM_QUIT through, and wParam carries the exit code given to
    // PostQuitMessage.
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5);
    GlobalFree(block);
}

TEST_F(DialogTest, EndDialogDuringInitReturnsWithoutShowing) {
    // Static, because the procedure below must convert to a plain function pointer and so can
    // capture nothing. It is set again by hand since a static keeps its value if the test runs
    // more than once in a process.
    static bool shown;
    shown = false;
    // The procedure answers FALSE even after EndDialog: the result 42 comes from the EndDialog
    // call, not from the procedure's return value.
    auto proc = [](HWND dialog, UINT msg, WPARAM wParam, LPARAM) -> BOOL {
        if (msg == WM_INITDIALOG)
            EndDialog(dialog, 42);
        if (msg == WM_SHOWWINDOW && wParam)
            shown = true;
        return FALSE;
    };
    HWND owner = makeTopLevel();
    HGLOBAL block = templateBlock(keyboardDialog(false));
    EXPECT_EQ(DialogBoxIndirect(0, block, owner, proc), 42);
    GlobalFree(block);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, DefaultHandlingPaintsWithTheProgramsColoursAndKeepsResults) {
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    user::DialogTemplate t = keyboardDialog(false);
    // One small static in the upper left leaves the lower right corner bare, so a pixel there
    // shows the dialog's own background.
    t.items = {item("static", "", 10, SS_LEFT, 4, 4, 40, 8)};
    HWND plain = createModeless(t);
    RECT client;
    GetClientRect(plain, &client);
    // The right and bottom edges are exclusive, so the last pixel is at minus 1; minus 2 stays
    // just inside it.
    POINT corner{INT(client.right - 2), INT(client.bottom - 2)};
    ClientToScreen(plain, &corner);
    EXPECT_EQ(pixel(corner.x, corner.y), sysColor(COLOR_WINDOW)); // white as the platform's dialogs are
    DestroyWindow(plain);

    // Set before creation, so that the procedure answers with the brushes from the first painting
    // on.
    dialogColors() = {blue, red};
    HWND dialog = createModeless(t);
    GetClientRect(dialog, &client);
    corner = POINT{INT(client.right - 2), INT(client.bottom - 2)};
    ClientToScreen(dialog, &corner);
    POINT inStatic = screenCentre(GetDlgItem(dialog, 10));
    // The expected pixels are written with red in the high byte: 0x0000FF is the blue dialog brush
    // and 0xFF0000 the red one of the static. A COLORREF has the opposite order.
    EXPECT_EQ(pixel(corner.x, corner.y), 0x0000FFu);
    EXPECT_EQ(pixel(inStatic.x, inStatic.y), 0xFF0000u);

    // The id is kept as given, though 10 is a static here and no push button. The answer packs it
    // in the low word, with DC_HASDEFID in the high word.
    SendMessage(dialog, DM_SETDEFID, 10, 0);
    EXPECT_EQ(DWORD(SendMessage(dialog, DM_GETDEFID, 0, 0)), DWORD(MAKELONG(10, DC_HASDEFID)));
    DestroyWindow(dialog);
    // Cleared before the brushes are deleted, so that the procedure cannot hand out a dead handle.
    dialogColors() = {};
    DeleteObject(blue);
    DeleteObject(red);
}

TEST_F(DialogTest, ItemHelpersReadAndWriteControls) {
    HWND dialog = createModeless(keyboardDialog(false));
    // The value is passed as unsigned, and TRUE makes the call read it as signed and write the
    // minus sign.
    SetDlgItemInt(dialog, 15, UINT(-123), TRUE);
    char text[16];
    GetDlgItemText(dialog, 15, text, sizeof text);
    EXPECT_STREQ(text, "-123");
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL ok;
        UINT value;
    };
    // Whatever follows the number counts, however far behind the blanks.
    const std::string farJunk = "12" + std::string(40, ' ') + "x";
    // The limits are those of 16 bits: 65535 is the largest unsigned value, and 40000 fails as
    // signed because it is above 32767. Blanks around a number are accepted, while a sign in an
    // unsigned read, trailing text or an empty text fails with the value 0. The last case points
    // into farJunk, which must outlive the table.
    const Case cases[] = {
        {"  42 ", FALSE, TRUE, 42},    {"-5", TRUE, TRUE, UINT(-5)}, {"-5", FALSE, FALSE, 0},
        {"65535", FALSE, TRUE, 65535}, {"65536", FALSE, FALSE, 0},   {"40000", TRUE, FALSE, 0},
        {"12x", FALSE, FALSE, 0},      {"", FALSE, FALSE, 0},        {farJunk.c_str(), FALSE, FALSE, 0}};
    for (const Case& c : cases) {
        SetDlgItemText(dialog, 15, c.text);
        // Starts as 2, neither TRUE nor FALSE, so a call that leaves the flag unwritten fails the
        // check.
        BOOL ok = 2;
        EXPECT_EQ(GetDlgItemInt(dialog, 15, &ok, c.isSigned), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    // The range 12 to 14 is the radio group; 13 is checked and the others are cleared.
    CheckRadioButton(dialog, 12, 14, 13);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 12), 0);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 13), 1);
    CheckDlgButton(dialog, 11, 1);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 11), 1);
    EXPECT_EQ(GetDlgItem(dialog, 77), 0);
    DestroyWindow(dialog);
}

TEST_F(DialogTest, InputEndingInsideTheModalLoopLeavesNothingBehind) {
    HWND owner = makeTopLevel();
    HGLOBAL block = templateBlock(keyboardDialog(true));
    // No key is pressed and no idle callback is set, so the loop runs out of input and the host
    // ends it by throwing ScriptExit. The exception passes through the dialog code, which has to
    // enable the owner, destroy the dialog and release its font on the way out.
    EXPECT_THROW(DialogBoxIndirect(0, block, owner, recordingDialogProc), host::ScriptExit);
    // Freed before the count of global memory blocks below, which must come to 0 and would include
    // this one.
    GlobalFree(block);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(FindWindow("#32770", nullptr), 0);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Font), 0u);

    // A message box runs a modal loop as well and has to clean up in the same way.
    EXPECT_THROW(MessageBox(owner, "text", "caption", MB_OKCANCEL), host::ScriptExit);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(FindWindow("#32770", nullptr), 0);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::GlobalMemory), 0u);
}

TEST_F(DialogTest, IndirectFormsTakeALockedResource) {
    HINSTANCE module = addModule({{5, 130, user::writeDialogTemplate(keyboardDialog(false))}});
    HRSRC found = FindResource(module, MAKEINTRESOURCE(130), RT_DIALOG);
    HGLOBAL loaded = LoadResource(module, found);
    // The address comes from a locked resource, not from a block the test allocated; the indirect
    // form must accept it as well. The resource stays locked until the dialog has been created.
    void* p = LockResource(loaded);
    ASSERT_NE(p, nullptr);
    HWND dialog = CreateDialogIndirect(module, p, 0, recordingDialogProc);
    EXPECT_NE(dialog, 0);
    // The controls belong to the instance given at creation.
    EXPECT_EQ(GetWindowWord(GetDlgItem(dialog, 15), GWW_HINSTANCE), module);
    UnlockResource(loaded);
    // A null handle is refused like any unreadable template.
    EXPECT_EQ(DialogBoxIndirect(module, 0, 0, recordingDialogProc), -1);
    DestroyWindow(dialog);
    FreeResource(loaded);
}

TEST_F(DialogTest, TheDialogProcedureLivesInTheWindowBytes) {
    static int replacedCalls;
    replacedCalls = 0;
    // TRUE marks a message as handled. For the private message the real answer goes into
    // DWL_MSGRESULT first, because the return value says no more than that.
    auto replacement = [](HWND dialog, UINT msg, WPARAM, LPARAM) -> BOOL {
        if (msg == WM_COMMAND)
            ++replacedCalls;
        if (msg == WM_USER + 100)
            SetWindowLong(dialog, DWL_MSGRESULT, 77);
        return msg == WM_COMMAND || msg == WM_USER + 100;
    };
    HWND dialog = createModeless(keyboardDialog(false));
    EXPECT_EQ(user::functionFromParam<DLGPROC>(GetWindowLong(dialog, DWL_DLGPROC)), DLGPROC(recordingDialogProc));
    // The new procedure is in force from the next message on. The WM_COMMAND must then reach it
    // alone: its count becomes 1 and the recording procedure notes nothing.
    SetWindowLong(dialog, DWL_DLGPROC, user::paramFromFunction(DLGPROC(replacement)));
    SendMessage(dialog, WM_COMMAND, 15, 0);
    EXPECT_EQ(replacedCalls, 1);
    EXPECT_TRUE(commands().empty());
    // A handled message answers what the procedure put in DWL_MSGRESULT.
    EXPECT_EQ(SendMessage(dialog, WM_USER + 100, 0, 0), 77);
    // DWL_USER is the program's own slot, and all 32 bits must come back.
    SetWindowLong(dialog, DWL_USER, 0x12345678);
    EXPECT_EQ(GetWindowLong(dialog, DWL_USER), 0x12345678);
    DestroyWindow(dialog);
}

TEST_F(DialogTest, DialogStateGoesWithTheWindowWhateverTheProcedureAnswers) {
    // A procedure that keeps WM_NCDESTROY from the default handling.
    auto keepsNcDestroy = [](HWND, UINT msg, WPARAM, LPARAM) -> BOOL { return msg == WM_NCDESTROY; };
    // The template names a font so that the dialog owns one, and the font count below can show
    // whether it was released.
    HGLOBAL block = templateBlock(keyboardDialog(true));
    HWND dialog = CreateDialogIndirect(0, GlobalLock(block), 0, keepsNcDestroy);
    ASSERT_NE(dialog, 0);
    DestroyWindow(dialog);
    // The lookup uses the handle of a destroyed window on purpose: no state may still be filed
    // under it.
    EXPECT_EQ(user::findDialogState(dialog), nullptr);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Font), 0u);

    // A control that destroys the dialog while it is being built.
    WNDCLASS wc{};
    // Building a dialog sends these messages to its controls, so the parent dies in the middle of
    // creation. The code that builds the dialog must notice this after such a message and go no
    // further with the dead handle.
    wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
        if (msg == WM_GETDLGCODE || msg == WM_SETFONT)
            DestroyWindow(GetParent(h));
        return DefWindowProc(h, msg, w, l);
    };
    wc.lpszClassName = "dialogkiller";
    ASSERT_TRUE(RegisterClass(&wc));
    user::DialogTemplate t = keyboardDialog(true);
    // Placed first, so that the dialog is destroyed while the template's other controls are still
    // to be dealt with.
    t.items.insert(t.items.begin(), item("dialogkiller", "", 90, WS_VISIBLE, 0, 0, 10, 10));
    HGLOBAL killing = templateBlock(t);
    // The answer must be 0, not the handle of the window that was destroyed.
    EXPECT_EQ(CreateDialogIndirect(0, GlobalLock(killing), 0, recordingDialogProc), 0);
    GlobalUnlock(killing);
    GlobalFree(killing);
    EXPECT_EQ(FindWindow("#32770", nullptr), 0);
    EXPECT_EQ(kernel::liveHandleCount(kernel::HandleKind::Font), 0u);

    // EndDialog on a window that is no dialog leaves it alone.
    HWND plain = makeTopLevel();
    // The missing state afterwards also shows that EndDialog does not create one for a window that
    // has none.
    EndDialog(plain, 5);
    EXPECT_EQ(user::findDialogState(plain), nullptr);
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST_F(DialogTest, FocusSetByTheProgramInInitDialogStays) {
    auto proc = [](HWND dialog, UINT msg, WPARAM, LPARAM) -> BOOL {
        if (msg == WM_INITDIALOG) {
            // Answering FALSE to WM_INITDIALOG tells the dialog manager that the focus is already
            // set. With TRUE it would move the focus to the first tab stop, the check box 11.
            SetFocus(GetDlgItem(dialog, IDCANCEL));
            return FALSE;
        }
        return FALSE;
    };
    HWND dialog = createDialogFrom(keyboardDialog(false), proc);
    pump();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));
    // Away and back: the dialog gives the focus back to that control.
    HWND other = makeTopLevel();
    // Activating the other window takes the focus from the dialog, which must remember Cancel to
    // restore it on its return.
    SetActiveWindow(other);
    SetActiveWindow(dialog);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));
    DestroyWindow(dialog);
}
