// What the dialog manager keeps on each dialog window beside its extra
// window bytes (which hold DWL_MSGRESULT, DWL_DLGPROC as a pointer token,
// and DWL_USER, as on the platform): the font and its base units, the
// focus to restore, the default button and the result given to EndDialog.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/dialogs.h"
#include "platform/os/types.h"

namespace user {

struct DialogState {
    DialogState() = default;
    // The template's font goes with the dialog.
    ~DialogState();
    DialogState(const DialogState&) = delete;
    DialogState& operator=(const DialogState&) = delete;

    HFONT font = 0;           // the template's font, 0 for the system font
    bool ownsFont = false;    // made from the template: deleted with the dialog
    INT baseX = 0, baseY = 0; // dialog base units of the font
    HWND lastFocus = 0;
    WORD defaultId = 0; // 0 when no button is the default
    bool modal = false;
    bool ended = false;
    INT result = 0;
};

// The dialog's state, made on first use (a dialog-class window made by
// CreateWindow has the system font). nullptr for a window that is gone.
DialogState* dialogState(HWND dialog);
// Only when the dialog manager already knows the window.
DialogState* findDialogState(HWND dialog);
// A fresh state for a dialog made from a template, in place of whatever
// the dialog manager noted while the window was created.
DialogState* newDialogState(HWND dialog);

// Base units of a font as the dialog manager computes them: the average
// width of the 52 letters, rounded, and the character height.
void fontBaseUnits(HFONT font, INT& baseX, INT& baseY);

// Makes the right push button look like the default for the focus: a
// focused push button, else the dialog's default button.
void syncDefaultButton(HWND dialog, HWND focus);

// Moves the focus to a control the way the dialog manager does (an edit
// control gets its text selected) and keeps the default button right.
void setDialogFocus(HWND dialog, HWND control);

// True when the window is a dialog (the dialog class or one made by the
// dialog manager).
bool isDialogWindow(HWND hwnd);

// The dialog class, a class of the system; DefDlgProc is its procedure.
inline constexpr const char* kDialogClass = WC_DIALOG;

} // namespace user
