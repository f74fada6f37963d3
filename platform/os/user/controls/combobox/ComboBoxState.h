// What a combo box keeps on its window, and the parts of the class that
// work on it: the dropped list (ComboDropDown.cpp) and the drawing of the
// field and its button (ComboPainter.cpp). The window procedure and the CB_
// messages are in ComboBox.cpp. As in the list box, the owner may answer a
// notification with anything, so every function takes the window and
// looks its state up again after each message it sends.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

namespace user {

enum class ComboKind { Simple, DropDown, DropDownList };

struct ComboBoxState {
    ComboKind kind = ComboKind::Simple;
    DWORD style = 0;
    HWND list = 0;
    HWND edit = 0; // the simple and drop-down kinds
    HFONT font = 0;
    bool makingList = false;
    bool focused = false;
    bool dropped = false;
    // The selection when the list dropped, or as last chosen since: what
    // Escape or a press outside goes back to.
    int committed = -1;
    int itemHeight = 0;    // of the text in the selection field
    int fieldHeight = 0;   // the field with its frame: the window's height but in the simple kind
    int droppedHeight = 0; // the combo's height with the list dropped (the simple kind: its height)
    bool sizing = false;
};

// The combo's state; nullptr once the window is gone.
ComboBoxState* comboState(HWND combo);

// The platform's drop-down combo: the field one line of text high in a
// frame with a little air.
inline constexpr int kFieldFrame = 3;

// ---- ComboDropDown.cpp ----------------------------------------------------

// CBN_DROPDOWN, then the list shown below the combo box (above it when it
// would not fit below the screen's bottom), following the mouse; pressed
// when the mouse button that dropped it is still down.
void dropDown(HWND combo, bool pressed);
// The list hidden; chosen keeps the line the user went to, else the
// selection goes back to what it was. CBN_SELENDOK or CBN_SELENDCANCEL,
// CBN_CLOSEUP, and CBN_SELCHANGE when the selection changed.
void closeUp(HWND combo, bool chosen);
// Where the list shows when dropped, in screen coordinates.
RECT droppedListRect(HWND combo);

// ---- ComboPainter.cpp -----------------------------------------------------

void paintComboBox(HWND combo, HDC dc);
void redrawCombo(HWND combo);
RECT buttonRect(HWND combo);

// Notifications to the parent (WM_COMMAND).
void notifyComboParent(HWND combo, int code);

} // namespace user
