// The "edit" class: single-line and multi-line text fields, drawn in the
// platform's look and driven by mouse and keyboard.
//
// Keys. The control characters come as WM_CHAR, so that a subclass that
// filters WM_CHAR sees them and passes them on: Backspace (0x08), Ctrl+C
// (0x03) copies, Ctrl+V (0x16) pastes, Ctrl+X (0x18) cuts, Ctrl+Z (0x1A)
// undoes, Enter (CR, or LF with Ctrl) breaks a multi-line edit's line and
// Tab puts a tab in it. The key-downs of those keys do nothing here, so Ctrl+V
// pastes once, when its WM_CHAR arrives (a loop without TranslateMessage
// pastes nothing, as it types nothing). Keys without characters act on
// their key-down: the arrows, Home, End, Page Up and Down, Delete,
// Shift+Delete (cut), Ctrl+Insert (copy), Shift+Insert (paste) and
// Alt+Backspace (undo). Text pasted never passes WM_CHAR, so a filter there
// does not see it.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

#include <string>

namespace user {

inline constexpr const char* kEditClass = "edit";

LRESULT editWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The line below an edit's line in the window dump: text="..."
// selection=<start>-<end>, and read-only when it is (a password edit's text
// as it shows).
std::string dumpEdit(HWND hwnd, int depth);

} // namespace user
