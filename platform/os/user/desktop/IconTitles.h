// The titles of minimised top-level windows, which the desktop draws below
// their icons: in the small dialog face, wrapped to the width of an icon's
// slot and centred under the icon (kept on the screen), highlighted in the
// caption's colours while the window is active. A press on a title acts as
// a press on its icon.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"
#include "platform/os/user/look/KeptObject.h"

namespace user {

struct Window;

// What the titles keep in the window manager's state (UserState).
struct IconTitles {
    KeptObject font;
};

// Where the window's title shows now, in screen coordinates; empty for a
// window that shows none (not an icon, hidden, or a child).
RECT iconTitleRect(const Window* window);
// The area of the window's title repaints: where it was last laid out and
// where it goes now. Called after anything that may move, change or hide it.
void invalidateIconTitle(Window* window);
// The desktop's WM_PAINT: every title, the bottom one first.
void drawIconTitles(HDC desktopDC);
// The icon whose title is under the screen point, nullptr for none.
Window* iconOfTitleAt(POINT screen);

} // namespace user
