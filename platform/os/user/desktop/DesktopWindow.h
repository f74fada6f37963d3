// The desktop window: the parent of every top-level window, covering the
// screen.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

namespace user {

struct Window;
struct WindowClass;

inline constexpr const char* kDesktopClass = "#32769";

LRESULT desktopWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The desktop window of the class (it gets no creation messages), and its
// end with every window still under it.
Window* createDesktopWindow(WindowClass* windowClass);
void destroyDesktopWindow(Window* desktop);

} // namespace user
