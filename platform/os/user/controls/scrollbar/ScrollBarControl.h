// The "scrollbar" class: a horizontal or vertical scroll bar (SBS_HORZ,
// SBS_VERT) that tells its parent with WM_HSCROLL or WM_VSCROLL, or a size
// box (SBS_SIZEBOX) that sizes its parent.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

#include <string>

namespace user {

inline constexpr const char* kScrollBarClass = "scrollbar";

LRESULT scrollBarWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The window dump's line below a scroll bar: its range and position.
std::string dumpScrollBar(HWND hwnd, int depth);

} // namespace user
