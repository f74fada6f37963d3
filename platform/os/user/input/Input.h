// Input: host events become the platform's mouse and keyboard messages,
// routed to the capture, the window under the cursor, or the focus; the key
// state behind GetKeyState; focus, activation and capture.
#pragma once

#include "platform/os/private.h"

#include "platform/host/Host.h"
#include "platform/os/api/messages.h"
#include "platform/os/types.h"

namespace user {

struct Window;

void handleHostEvent(const host::Event& event);
// TranslateMessage: WM_CHAR/WM_SYSCHAR for a key message.
bool translateKeyMessage(const MSG& msg);
POINT cursorPosition();
// SetCursorPos: the mouse moves there, the host's pointer with it.
void setCursorPosition(POINT pt);

// Activation. how is WA_ACTIVE or WA_CLICKACTIVE; false when a hook or the
// window refused.
bool activateWindow(Window* window, UINT how);
// A top-level window was hidden, minimised or is being destroyed: when it
// was active, another window becomes active.
void activateOtherThan(Window* window);
// Focus, capture and activation leave a window that is being destroyed.
void forgetWindowInput(Window* window);
// The window whose class cursor shows and so on: the platform's hit test.
INT hitTest(Window* window, POINT screen);

// The cursor the host shows; refreshes after a change.
void showCurrentCursor();
// The cursor for the mouse where it is now, by WM_SETCURSOR.
void refreshCursorForPosition();

} // namespace user
