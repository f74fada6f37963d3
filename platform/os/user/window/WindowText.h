// A window's text as the window manager's own code reads it, and the
// mnemonic of a label.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

#include <string>

namespace user {

// The whole text, as WM_GETTEXT gives it (a subclass may answer for the
// window); empty for a handle that names no window.
std::string windowText(HWND hwnd);

// The letter after the first single '&' of a label, upper case ("&&"
// stands for one '&'); 0 when the label has none.
char mnemonicOf(const std::string& label);

} // namespace user
