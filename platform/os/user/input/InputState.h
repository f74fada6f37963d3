// State shared by the input files: the keys that are down, the lock toggles,
// and the handlers of the host's mouse and key events.
#pragma once

#include "platform/os/private.h"

#include "platform/host/Host.h"
#include "platform/os/types.h"

#include <cstdint>

namespace user {

// Where the last button press went, for double clicks.
struct LastPress {
    HWND hwnd = 0;
    UINT button = 0; // the client down message of the button
    INT hit = 0;
    uint32_t time = 0;
    POINT pt{};
    bool valid = false;
};

// Whether the text after a key becomes characters (KeyboardInput.cpp).
enum class TextState { None, Untranslated, Translated, Produced };

// The input of the window manager's state (UserState).
struct InputState {
    // The mouse.
    POINT cursor{};
    LastPress lastPress;
    UINT doubleClickTime = 500;
    HCURSOR cursorImage = 0; // SetCursor's
    int showCount = 0;       // ShowCursor's; hidden below 0
    // The keyboard: bit 0x80 down, bit 1 toggled.
    BYTE keys[256] = {};
    bool altAlone = false;
    TextState textState = TextState::None;
    WORD textKey = 0;
    WORD systemKey = 0; // a key the system took (Ctrl+Esc), until it is released
    // Focus, activation and capture.
    HWND focus = 0;
    HWND active = 0;
    HWND capture = 0;
};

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

} // namespace user
