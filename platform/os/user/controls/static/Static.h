// The "static" class: text, icons, and filled or framed rectangles.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

namespace user {

inline constexpr const char* kStaticClass = "static";

LRESULT staticWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace user
