// MessageBox: a dialog built in memory from the layout, run modally.
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/api/kernel.h"
#include "platform/os/api/gdi.h"
#include "platform/os/user/dialog/DialogTemplateWriter.h"
#include "platform/os/user/msgbox/MessageBoxLayout.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace {

// It lives on the stack of MessageBox for the whole modal call, and the dialog's window state
// holds only a pointer to it.
struct MessageBoxRun {
    UINT style;
    std::vector<user::MessageBoxButton> buttons;
    std::string text;
};

bool hasButton(const MessageBoxRun& run, WORD id) {
    for (const auto& b : run.buttons)
        if (b.id == id)
            return true;
    return false;
}

// The run's description comes with WM_INITDIALOG, and the box keeps it on
// its window while it is up.
struct MessageBoxLink {
    MessageBoxRun* run = nullptr;
};

// Null while the window has no link, which is the case before WM_INITDIALOG attaches one and after
// WM_DESTROY drops it. Callers must check.
MessageBoxRun* runOf(HWND dialog) {
    MessageBoxLink* link = user::findWindowState<MessageBoxLink>(dialog);
    return link ? link->run : nullptr;
}

BOOL messageBoxProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG: {
        MessageBoxRun* run = user::pointerFromParam<MessageBoxRun>(lParam);
        MessageBoxLink* link = run ? user::newWindowState<MessageBoxLink>(dialog) : nullptr;
        if (!link)
            return TRUE;
        link->run = run;
        SetDlgItemText(dialog, INT(user::kMessageBoxTextId), run->text.c_str());
        // layoutMessageBox asks the same function whether to add the icon control, so the control
        // exists whenever this sends to it.
        if (LPCSTR icon = user::messageBoxIcon(run->style))
            SendDlgItemMessage(dialog, INT(user::kMessageBoxIconId), STM_SETICON, LoadIcon(0, icon), 0);
        // Without a Cancel button (or the lone OK), Close cannot answer.
        bool canClose = hasButton(*run, IDCANCEL) || (run->style & MB_TYPEMASK) == MB_OK;
        // This greys Close for MB_YESNO and MB_ABORTRETRYIGNORE, where no button stands for giving
        // up.
        if (!canClose)
            EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        int index = user::messageBoxDefaultIndex(run->style, run->buttons.size());
        if (!run->buttons.empty()) {
            HWND focus = GetDlgItem(dialog, INT(run->buttons[size_t(index)].id));
            // The dialog's default id and the focus both go to the button that the template
            // already marked BS_DEFPUSHBUTTON, as both sides use messageBoxDefaultIndex.
            SendMessage(dialog, DM_SETDEFID, run->buttons[size_t(index)].id, 0);
            SendMessage(dialog, WM_NEXTDLGCTL, focus, TRUE);
        }
        // FALSE tells the dialog manager that the focus is already set; TRUE would let it move the
        // focus to its own choice.
        return FALSE;
    }
    case WM_COMMAND: {
        MessageBoxRun* run = runOf(dialog);
        if (!run)
            return FALSE;
        WORD id = WORD(wParam);
        // Escape and Close give IDCANCEL; a box with only OK answers IDOK.
        if (id == IDCANCEL && !hasButton(*run, IDCANCEL)) {
            // Escape in an MB_YESNO box is swallowed here and the box stays up; in an MB_OK box it
            // goes on as IDOK.
            if ((run->style & MB_TYPEMASK) != MB_OK)
                return TRUE;
            id = IDOK;
        }
        // Only the id of a button in this box ends it, so a command from elsewhere cannot become
        // the result.
        if (hasButton(*run, id))
            EndDialog(dialog, INT(id));
        return TRUE;
    }
    case WM_DESTROY:
        user::dropWindowState<MessageBoxLink>(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

// A task-modal box without an owner keeps every top-level window of the
// program from taking input while it is up.
std::vector<HWND> disableTopLevelWindows() {
    std::vector<HWND> disabled;
    // The windows are collected first and disabled afterwards, so that the messages EnableWindow
    // sends do not run in the middle of the enumeration. Windows already disabled are left off the
    // list, or the cleanup would enable them.
    EnumWindows(
        [](HWND hwnd, LPARAM list) -> BOOL {
            if (IsWindowEnabled(hwnd) && IsWindowVisible(hwnd))
                if (auto* windows = user::pointerFromParam<std::vector<HWND>>(list))
                    windows->push_back(hwnd);
            return TRUE;
        },
        user::paramFromPointer(&disabled));
    for (HWND hwnd : disabled)
        EnableWindow(hwnd, FALSE);
    return disabled;
}

} // namespace

INT MessageBox(HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle) {
    MessageBoxRun run{fuStyle, user::messageBoxButtons(fuStyle), lpszText ? lpszText : ""};
    // An unknown MB_ type has no buttons and fails here, before anything is allocated or disabled.
    if (run.buttons.empty())
        return 0;
    std::string caption = lpszTitle ? lpszTitle : "Error";
    std::vector<uint8_t> bytes = user::writeDialogTemplate(user::layoutMessageBox(run.text, caption, fuStyle));

    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(bytes.size()));
    if (!block)
        return 0;
    void* p = GlobalLock(block);
    if (!p) {
        GlobalFree(block);
        return 0;
    }
    std::memcpy(p, bytes.data(), bytes.size());
    GlobalUnlock(block);

    MessageBeep(fuStyle & MB_ICONMASK);
    // Undone however the box ends, an exception included.
    struct Cleanup {
        HGLOBAL block;
        std::vector<HWND> disabled;
        // A window on the list may have been destroyed while the box was up, hence the IsWindow
        // check. The template block is freed only after the dialog has ended.
        ~Cleanup() {
            for (HWND hwnd : disabled)
                if (IsWindow(hwnd))
                    EnableWindow(hwnd, TRUE);
            GlobalFree(block);
        }
    } cleanup{block, {}};
    // This has to come before the dialog is created, or the box itself could land on the list and
    // be disabled.
    if ((fuStyle & MB_TASKMODAL) && !hwndParent)
        cleanup.disabled = disableTopLevelWindows();
    INT result = DialogBoxIndirectParam(0, block, hwndParent, messageBoxProc, user::paramFromPointer(&run));
    // The dialog call reports failure as a negative value, while MessageBox reports it as 0.
    return result < 0 ? INT(0) : result;
}
