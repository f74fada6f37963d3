// State shared by the input files: the keys that are down, the lock toggles,
// and the handlers of the host's mouse and key events.
#pragma once

#include "platform/host/Host.h"
#include "platform/os/types.h"

namespace user {

void setKeyDown(INT vkey, bool down);
bool isKeyDown(INT vkey);
// MK_* of the mouse messages' wParam for the keys down now.
WPARAM mouseKeyFlags();
// The Alt key went down and up with no other key between: the platform then
// opens the menu bar.
bool altPressedAlone();

void handleMouseEvent(const host::Event& event);
void handleKeyEvent(const host::Event& event);
void handleTextEvent(const host::Event& event);
void resetMouse();
void resetKeyboard();
void resetFocus();

} // namespace user
