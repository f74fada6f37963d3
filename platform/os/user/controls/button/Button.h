// The "button" class: push buttons, check boxes, radio buttons, group
// boxes and owner-drawn buttons.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

#include <string>

namespace user {

inline constexpr const char* kButtonClass = "button";

LRESULT buttonWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// What a click of the button does (the dialog manager's Space-less press
// for mnemonics and arrow keys): a check box or radio button changes its
// check as its kind says, and the parent is told BN_CLICKED.
void clickButton(HWND button);

// The style kind of a button (BS_PUSHBUTTON ... BS_OWNERDRAW), 0xFFFF for a
// window that is no button.
UINT buttonKind(HWND button);

// The window dump's line below a check box or radio button: its check.
std::string dumpButton(HWND button, int depth);

} // namespace user
