// The focus a dialog gives back when it is active again after a message box
// of its own: the control that had it, however it got there, with an edit's
// selection as the user left it.
#include <gtest/gtest.h>

#include <functional>

#include "DialogTestSupport.h"

using namespace dlgtest;

namespace {

constexpr WORD kEdit = 20, kGo = 15;

// "&Go" and OK open a message box, which closes as soon as its loop idles.
BOOL boxOpeningProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == kGo || LOWORD(wParam) == IDOK) {
            MessageBox(dialog, "Not now", "Box", MB_OK);
            return TRUE;
        }
        return FALSE;
    case WM_ENTERIDLE:
        if (wParam == MSGF_DIALOGBOX)
            PostMessage(HWND(lParam), WM_COMMAND, IDOK, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

user::DialogTemplate focusDialog() {
    user::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    t.x = 10;
    t.y = 10;
    t.cx = 200;
    t.cy = 100;
    t.caption = "Focus";
    t.items = {
        item("edit", "hello world", kEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 4, 4, 120, 12),
        item("button", "&Go", kGo, BS_PUSHBUTTON | WS_TABSTOP, 4, 70, 40, 14),
        item("button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 70, 40, 14),
        item("button", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 150, 70, 40, 14),
    };
    return t;
}

class DialogFocusTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        openDialog();
    }

    // A fresh dialog in place of the last one.
    void openDialog() {
        if (dialog)
            DestroyWindow(dialog);
        dialog = createDialogFrom(focusDialog(), boxOpeningProc);
        ASSERT_NE(dialog, 0);
        pumpDialog(dialog);
    }

    HWND control(WORD id) { return GetDlgItem(dialog, id); }
    DWORD selection() { return DWORD(SendMessage(control(kEdit), EM_GETSEL, 0, 0)); }
    void clickOn(WORD id) {
        POINT p = screenCentre(control(id));
        click(p.x, p.y);
        pumpDialog(dialog);
    }

    HWND dialog = 0;
};

} // namespace

// The edit has the focus first (its text all selected); Tab then takes it
// elsewhere in some cases, so that the control Tab reached last is never
// the one that should come back.
TEST_F(DialogFocusTest, TheControlThatHadTheFocusGetsItBackAfterAMessageBox) {
    struct Case {
        const char* name;
        std::function<void()> before; // leaves the focus where it should come back
        std::function<void()> openBox;
        WORD expected;
    };
    const Case cases[] = {
        {"the button just clicked", [] {}, [&] { clickOn(kGo); }, kGo},
        {"a control the program focused", [&] { SetFocus(control(IDCANCEL)); },
         [&] { MessageBox(dialog, "Not now", "Box", MB_OK); }, IDCANCEL},
        {"an edit clicked into after Tab left it",
         [&] {
             press(VK_TAB);
             pumpDialog(dialog);
             clickOn(kEdit);
         },
         [&] {
             press(VK_RETURN);
             pumpDialog(dialog);
         },
         kEdit},
        {"the control Tab reached",
         [&] {
             press(VK_TAB);
             pumpDialog(dialog);
         },
         [&] { MessageBox(dialog, "Not now", "Box", MB_OK); }, kGo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDialog();
        c.before();
        const DWORD selectionBefore = selection();
        c.openBox();
        pumpDialog(dialog);
        EXPECT_EQ(FindWindow("#32770", "Box"), HWND(0)) << "the box came and went";
        EXPECT_EQ(GetActiveWindow(), dialog);
        EXPECT_EQ(GetFocus(), control(c.expected));
        EXPECT_EQ(selection(), selectionBefore) << "the edit's selection as it was";
        // The focused push button is the one Enter presses.
        const bool focusIsButton = c.expected != kEdit;
        EXPECT_EQ((SendMessage(control(IDOK), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0,
                  !focusIsButton || c.expected == IDOK);
    }
}

// Only the dialog choosing a control selects an edit's text: after a click
// into it the caret stays where the click put it, a message box or not, and
// Tab into it selects it all.
TEST_F(DialogFocusTest, AnEditIsSelectedWholeOnlyWhenTheDialogMovesTheFocusThere) {
    EXPECT_EQ(GetFocus(), control(kEdit));
    EXPECT_EQ(selection(), DWORD(MAKELONG(0, 11))) << "the first focus is the dialog's choice";
    clickOn(kEdit);
    const DWORD caret = selection();
    ASSERT_EQ(LOWORD(caret), HIWORD(caret)) << "a click leaves a caret";
    MessageBox(dialog, "Not now", "Box", MB_OK);
    pumpDialog(dialog);
    EXPECT_EQ(selection(), caret);

    HWND other = makeTopLevel();
    SetActiveWindow(other);
    SetActiveWindow(dialog);
    EXPECT_EQ(GetFocus(), control(kEdit));
    EXPECT_EQ(selection(), caret) << "coming back from another window";

    pressWith(VK_SHIFT, VK_TAB);
    pumpDialog(dialog);
    press(VK_TAB);
    pumpDialog(dialog);
    EXPECT_EQ(GetFocus(), control(kEdit));
    EXPECT_EQ(selection(), DWORD(MAKELONG(0, 11)));
}

// The owner keeps its control's focus only until the modal window is up: a
// dialog without a control to focus leaves the keys to itself, and the
// owner's edit gets none of them.
TEST_F(DialogFocusTest, KeysNeverReachTheOwnerWhileAModalDialogWithoutControlsIsUp) {
    HWND owner = makeTopLevel();
    HWND edit = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 20, owner, 0, 0, nullptr);
    SetFocus(edit);
    user::DialogTemplate empty = focusDialog();
    empty.items.clear();
    HGLOBAL block = templateBlock(empty);
    HWND focusDuring = edit;
    onNextIdle([&](HWND shown) {
        press('X', "x");
        onNextIdle([&, shown](HWND) {
            focusDuring = GetFocus();
            EndDialog(shown, 1);
        });
    });
    EXPECT_EQ(DialogBoxIndirect(0, block, owner, recordingDialogProc), 1);
    GlobalFree(block);
    EXPECT_EQ(focusDuring, HWND(0));
    char text[8] = {};
    GetWindowText(edit, text, INT(sizeof text));
    EXPECT_STREQ(text, "");
}
