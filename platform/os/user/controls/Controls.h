// The system control classes, registered with the dialog class (the window
// manager frees the system's classes at shutdown).
#pragma once

#include "platform/os/types.h"

namespace user {

inline constexpr const char* kButtonClass = "button";
inline constexpr const char* kStaticClass = "static";

void registerButtonClass();
void registerStaticClass();

// What a click of the button does (the dialog manager's Space-less press
// for mnemonics and arrow keys): a check box or radio button changes its
// check as its kind says, and the parent is told BN_CLICKED.
void clickButton(HWND button);

// The style kind of a button (BS_PUSHBUTTON ... BS_OWNERDRAW).
UINT buttonKind(HWND button);

} // namespace user
