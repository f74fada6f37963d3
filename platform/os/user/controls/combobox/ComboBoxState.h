// What a combo box keeps on its window, and the parts of the class that
// work on it: the dropped list (ComboDropDown.cpp), the edit control of
// the simple and drop-down kinds (ComboEdit.cpp) and the drawing of the
// field and its button (ComboPainter.cpp). The window procedure and the CB_
// messages are in ComboBox.cpp. As in the list box, the owner may answer a
// notification with anything, so every function takes the window and
// looks its state up again after each message it sends.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <string>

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
    // The combo box is writing the edit's text itself (a chosen line, the
    // program's text): what the edit says of it is not the user's typing.
    bool fillingEdit = false;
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

// The focus came to the combo box or its edit, or left them both.
void comboFocusChanged(HWND combo, bool focused);

// ---- ComboEdit.cpp --------------------------------------------------------

// The child id of a combo box's edit.
inline constexpr WORD kComboEditId = 1001;

// Makes the edit of the simple and drop-down kinds, holding text; false
// when it cannot be made.
bool makeComboEdit(HWND combo, const char* text, HINSTANCE instance);
// The edit over the field: in the drop-down kind inside the frame left of
// the button, in the simple kind the whole field with a border of its own.
void placeComboEdit(HWND combo);
// What the edit tells its combo (EN_ codes).
void comboEditNotification(HWND combo, WORD code);
// The line's text in the edit, all of it selected; an empty edit for -1.
// The parent hears nothing of it as an edit change.
void fillEditWithLine(HWND combo, int index);
// The program's text in the edit (WM_SETTEXT), the list left alone.
LRESULT setComboEditText(HWND combo, const char* text);
// CB_LIMITTEXT, CB_GETEDITSEL and CB_SETEDITSEL; CB_ERR without an edit.
LRESULT comboEditMessage(HWND combo, UINT msg, WPARAM wParam, LPARAM lParam);
// The edit's text.
std::string comboEditText(HWND combo);

// ---- ComboPainter.cpp -----------------------------------------------------

void paintComboBox(HWND combo, HDC dc);
void redrawCombo(HWND combo);
RECT buttonRect(HWND combo);

// Notifications to the parent (WM_COMMAND).
void notifyComboParent(HWND combo, int code);

} // namespace user
