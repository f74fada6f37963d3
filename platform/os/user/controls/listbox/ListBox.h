// The "listbox" class, and the list of a combo box ("ComboLBox"), which is
// a list box that belongs to its combo box: it tells the combo what the
// user does and asks the combo's parent for its drawing.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

#include <string>

namespace user {

inline constexpr const char* kListBoxClass = "listbox";
inline constexpr const char* kComboListClass = "ComboLBox";

LRESULT listBoxWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The lines of the window dump below the box: one per line of the list,
// "item <index> \"<text>\"" (or "item <index> data=<hex>" for a box
// without strings), " selected" for a selected line.
std::string dumpListBox(HWND box, int depth);

// The combo box's seams. A combo box makes its list with its own handle as
// the creation parameter (CREATESTRUCT lpCreateParams), which the list takes
// only when the combo says it is making its list (comboIsMakingList).
inline void* comboListCreationParam(HWND combo) { return reinterpret_cast<void*>(uintptr_t(combo)); }

// The dropped list follows the mouse: the line under it is highlighted, a
// release on a line chooses it (comboListEnded(combo, true)), a press
// outside the list ends the drop without a choice (false). The list holds
// the mouse capture meanwhile; pressed says the button is down already (the
// drop began with a press that has not been released).
void trackDroppedList(HWND list, bool pressed);
void stopTrackingDroppedList(HWND list);

} // namespace user
