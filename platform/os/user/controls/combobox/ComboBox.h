// The "combobox" class: a selection field (an edit control in the simple
// and drop-down kinds) over a list box of its own, the "ComboLBox" list,
// which is always shown below the field (CBS_SIMPLE) or dropped down as a
// popup on request.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

#include <string>

namespace user {

inline constexpr const char* kComboBoxClass = "combobox";

LRESULT comboBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The lines of the window dump below the combo box: its list's lines
// (dumpListBox).
std::string dumpComboBox(HWND combo, int depth);

// The list box's seams (ListBox.h). True while the combo box is making its
// list, so that the list takes it for its combo.
bool comboIsMakingList(HWND combo);
// The dropped list is done with the mouse: a line was chosen, or the user
// pressed outside the list.
void comboListEnded(HWND combo, bool chosen);

// The edit control's seams. The combo box whose edit this is, or 0.
HWND comboOfEdit(HWND edit);
// The keys of the combo box that reach its edit: F4 and Alt+Down drop and
// close the list, Up, Down, Page Up and Page Down move through it, and
// while it is dropped Enter, Escape and Tab close it. True when the combo
// box took the key.
bool comboTakesEditKey(HWND edit, UINT msg, WPARAM key);
// What the edit adds to its dialog code: all keys while the list is
// dropped, so that Enter and Escape close it rather than the dialog.
UINT comboEditDialogCode(HWND edit);

} // namespace user
