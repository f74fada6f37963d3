// Modal dialogs: the loop that runs them with their owner disabled, and
// EndDialog.
#include "platform/os/api/dialogtemplate.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/dialog/DialogBuilder.h"
#include "platform/os/user/dialog/DialogState.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace {

// One running modal dialog. It is kept apart from the dialog's state, which
// goes with the window, so that the owner comes back however the dialog
// ends: by EndDialog, by being destroyed, by a quit request or by an
// exception leaving the loop.
struct ModalRun {
    HWND dialog = 0;
    HWND owner = 0;
    bool ownerDisabled = false;
    bool ended = false;
    INT result = -1;
};

// What a dialog that runs modally keeps on its window: its run, for EndDialog.
struct ModalLink {
    ModalRun* run = nullptr;
};

ModalRun* modalRunOf(HWND dialog) {
    ModalLink* link = user::findWindowState<ModalLink>(dialog);
    return link ? link->run : nullptr;
}

bool ownsFocus(HWND window) {
    HWND focus = GetFocus();
    return focus && (focus == window || IsChild(window, focus));
}

void giveOwnerBack(ModalRun& run) {
    if (run.ownerDisabled && IsWindow(run.owner))
        EnableWindow(run.owner, TRUE);
    run.ownerDisabled = false;
}

// Registered while the loop runs; undoes everything on the way out.
class ModalScope {
public:
    explicit ModalScope(ModalRun& run) : run_(run) {
        if (ModalLink* link = user::newWindowState<ModalLink>(run_.dialog))
            link->run = &run_;
    }
    ~ModalScope() {
        // A dialog that a hook keeps alive must not reach the finished run.
        user::dropWindowState<ModalLink>(run_.dialog);
        giveOwnerBack(run_);
        if (IsWindow(run_.dialog))
            DestroyWindow(run_.dialog);
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    ModalRun& run_;
};

void runLoop(ModalRun& run) {
    bool noIdle = GetWindowLong(run.dialog, GWL_STYLE) & DS_NOIDLEMSG;
    MSG msg;
    while (!run.ended && IsWindow(run.dialog)) {
        if (run.owner && !noIdle && !PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE))
            SendMessage(run.owner, WM_ENTERIDLE, MSGF_DIALOGBOX, LPARAM(run.dialog));
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The program is quitting: pass the request on to its own loop.
            PostQuitMessage(INT(msg.wParam));
            return;
        }
        if (!IsDialogMessage(run.dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

INT dialogBoxFromTemplate(HINSTANCE instance, const user::DialogTemplate& t, HWND parent, DLGPROC proc, LPARAM param,
                          LPCSTR resourceName = nullptr) {
    ModalRun run;
    run.owner = user::dialogOwnerFor(parent);
    // The owner is disabled before the dialog appears, so that it cannot take
    // input while the dialog initialises.
    if (run.owner && IsWindowEnabled(run.owner)) {
        EnableWindow(run.owner, FALSE);
        run.ownerDisabled = true;
    }
    run.dialog = user::createDialogFromTemplate(instance, t, run.owner, proc, param, true, resourceName);
    if (!run.dialog) {
        // Disabling the owner took its focus; a dialog that never came gave
        // it no reason to lose it.
        giveOwnerBack(run);
        if (run.owner && IsWindow(run.owner) && GetActiveWindow() == run.owner && !ownsFocus(run.owner))
            SetFocus(run.owner);
        return -1;
    }
    ModalScope scope(run);
    // A dialog that ended in WM_INITDIALOG is never shown.
    if (user::DialogState* s = user::findDialogState(run.dialog); s && s->ended) {
        run.ended = true;
        run.result = s->result;
    }
    runLoop(run);
    return run.ended ? run.result : INT(-1);
}

} // namespace

INT DialogBox(HINSTANCE hInstance, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc) {
    return DialogBoxParam(hInstance, lpszTemplate, hwndOwner, dlgprc, 0);
}

INT DialogBoxParam(HINSTANCE hInstance, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit) {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!kernel::resourceBytes(hInstance, lpszTemplate, RT_DIALOG, data, size))
        return -1;
    auto t = user::parseDialogTemplate(data, size);
    if (!t)
        return -1;
    return dialogBoxFromTemplate(hInstance, *t, hwndOwner, dlgprc, lParamInit, lpszTemplate);
}

INT DialogBoxIndirect(HINSTANCE hInstance, HGLOBAL hglbDlgTemplate, HWND hwndOwner, DLGPROC dlgprc) {
    return DialogBoxIndirectParam(hInstance, hglbDlgTemplate, hwndOwner, dlgprc, 0);
}

INT DialogBoxIndirectParam(HINSTANCE hInstance, HGLOBAL hglbDlgTemplate, HWND hwndOwner, DLGPROC dlgprc,
                           LPARAM lParamInit) {
    const auto* data = static_cast<const uint8_t*>(GlobalLock(hglbDlgTemplate));
    if (!data)
        return -1;
    // The template is read into its own copy before the dialog runs, so the
    // block can be unlocked at once.
    size_t size = GlobalSize(hglbDlgTemplate);
    auto t = user::parseDialogTemplate(data, size);
    GlobalUnlock(hglbDlgTemplate);
    if (!t)
        return -1;
    return dialogBoxFromTemplate(hInstance, *t, hwndOwner, dlgprc, lParamInit);
}

void EndDialog(HWND hwndDlg, INT nResult) {
    user::DialogState* s = user::findDialogState(hwndDlg);
    if (!s)
        return;
    s->ended = true;
    s->result = nResult;
    ModalRun* run = modalRunOf(hwndDlg);
    if (!run)
        return;
    run->ended = true;
    run->result = nResult;
    // The owner comes back before the dialog goes, so that activation
    // returns to it rather than to some other window.
    bool wasActive = GetActiveWindow() == hwndDlg;
    giveOwnerBack(*run);
    SetWindowPos(hwndDlg, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (wasActive && IsWindow(run->owner))
        SetActiveWindow(run->owner);
}
