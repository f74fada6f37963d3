// Key events to key messages, the key state, and the characters of
// TranslateMessage.
//
// Characters: the host sends the text a key typed as a Text event after its
// KeyDown. TranslateMessage on the WM_KEYDOWN marks the key as translated;
// the text that follows becomes WM_CHAR for the focus. Text after a key that
// was not translated is dropped, as the platform makes no characters for it;
// text with no key before it (a host that types without keys) becomes
// WM_CHAR as well. Keys that type no text make their control characters in
// TranslateMessage itself: Enter, Tab, Escape, Backspace, Ctrl+letter, and
// Alt+key as WM_SYSCHAR.
#include "platform/os/user/input/Input.h"
#include "platform/os/windows.h"

#include "platform/os/user/input/InputState.h"
#include "platform/os/user/message/MessageQueue.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"

#include <cstring>

namespace user {

namespace {
InputState& input() { return userState().input; }

bool isModifier(WORD vk) { return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || vk == VK_CAPITAL; }
bool isToggle(WORD vk) { return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL; }

// The keyboard's scan codes, for bits 16-23 of the key messages.
BYTE scanCode(WORD vk) {
    static const char* row1 = "QWERTYUIOP";
    static const char* row2 = "ASDFGHJKL";
    static const char* row3 = "ZXCVBNM";
    if (vk >= 'A' && vk <= 'Z') {
        if (const char* p = std::strchr(row1, vk))
            return BYTE(0x10 + (p - row1));
        if (const char* p = std::strchr(row2, vk))
            return BYTE(0x1E + (p - row2));
        if (const char* p = std::strchr(row3, vk))
            return BYTE(0x2C + (p - row3));
    }
    if (vk >= '1' && vk <= '9')
        return BYTE(0x02 + (vk - '1'));
    if (vk >= VK_F1 && vk <= VK_F10)
        return BYTE(0x3B + (vk - VK_F1));
    switch (vk) {
    case '0':
        return 0x0B;
    case VK_ESCAPE:
        return 0x01;
    case VK_BACK:
        return 0x0E;
    case VK_TAB:
        return 0x0F;
    case VK_RETURN:
        return 0x1C;
    case VK_CONTROL:
        return 0x1D;
    case VK_SHIFT:
        return 0x2A;
    case VK_MENU:
        return 0x38;
    case VK_SPACE:
        return 0x39;
    case VK_CAPITAL:
        return 0x3A;
    case VK_NUMLOCK:
        return 0x45;
    case VK_SCROLL:
        return 0x46;
    case VK_HOME:
        return 0x47;
    case VK_UP:
        return 0x48;
    case VK_PRIOR:
        return 0x49;
    case VK_LEFT:
        return 0x4B;
    case VK_RIGHT:
        return 0x4D;
    case VK_END:
        return 0x4F;
    case VK_DOWN:
        return 0x50;
    case VK_NEXT:
        return 0x51;
    case VK_INSERT:
        return 0x52;
    case VK_DELETE:
        return 0x53;
    case VK_F11:
        return 0x57;
    case VK_F12:
        return 0x58;
    default:
        return 0;
    }
}

bool isExtended(WORD vk) {
    switch (vk) {
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE:
        return true;
    default:
        return false;
    }
}

LPARAM keyParam(WORD vk, bool wasDown, bool up) {
    DWORD l = 1;
    l |= DWORD(scanCode(vk)) << 16;
    if (isExtended(vk))
        l |= 1u << 24;
    if (isKeyDown(VK_MENU))
        l |= 1u << 29;
    if (wasDown)
        l |= 1u << 30;
    if (up)
        l |= 1u << 31;
    return LPARAM(l);
}

// Where keys go: the focus, else the active window (as system keys).
HWND keyTarget(bool& system) {
    HWND focus = GetFocus();
    if (focus)
        return focus;
    system = true;
    return GetActiveWindow();
}

void queueKey(UINT message, HWND hwnd, WORD vk, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = vk;
    msg.lParam = lParam;
    msg.time = host::current().now();
    msg.pt = cursorPosition();
    queueInput(msg);
}

// The character a key makes by itself, 0 for keys whose text the host types.
BYTE controlCharacter(WORD vk) {
    bool ctrl = isKeyDown(VK_CONTROL);
    switch (vk) {
    case VK_RETURN:
        return ctrl ? 0x0A : '\r';
    case VK_TAB:
        return '\t';
    case VK_ESCAPE:
        return 0x1B;
    case VK_BACK:
        return ctrl ? 0x7F : 0x08;
    default:
        break;
    }
    if (ctrl && !isKeyDown(VK_MENU) && vk >= 'A' && vk <= 'Z')
        return BYTE(vk - 'A' + 1);
    return 0;
}

// The character of Alt+key, for WM_SYSCHAR.
BYTE systemCharacter(WORD vk) {
    if (vk >= 'A' && vk <= 'Z') {
        bool upper = isKeyDown(VK_SHIFT) != ((input().keys[VK_CAPITAL] & 1) != 0);
        return BYTE(upper ? vk : vk + 32);
    }
    if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
        return BYTE(vk);
    return controlCharacter(vk);
}
} // namespace

void setKeyDown(INT vkey, bool down) {
    BYTE& k = input().keys[BYTE(vkey)];
    k = BYTE(down ? (k | 0x80) : (k & ~0x80));
}

bool isKeyDown(INT vkey) { return (input().keys[BYTE(vkey)] & 0x80) != 0; }

WPARAM mouseKeyFlags() {
    WPARAM f = 0;
    if (isKeyDown(VK_LBUTTON))
        f |= MK_LBUTTON;
    if (isKeyDown(VK_RBUTTON))
        f |= MK_RBUTTON;
    if (isKeyDown(VK_MBUTTON))
        f |= MK_MBUTTON;
    if (isKeyDown(VK_SHIFT))
        f |= MK_SHIFT;
    if (isKeyDown(VK_CONTROL))
        f |= MK_CONTROL;
    return f;
}

bool altPressedAlone() { return input().altAlone; }

namespace {
// Ctrl+Esc is the system's key for its task list ("Switch To..." in every
// system menu): the active window gets that command, and no program ever
// sees the key itself, not even its release.
bool takenBySystem(WORD vk, bool down) {
    if (down && vk == VK_ESCAPE && isKeyDown(VK_CONTROL) && !isKeyDown(VK_MENU) && !input().systemKey) {
        input().systemKey = vk;
        setKeyDown(vk, true);
        if (HWND active = GetActiveWindow())
            PostMessage(active, WM_SYSCOMMAND, SC_TASKLIST, 0);
        return true;
    }
    if (vk != input().systemKey)
        return false;
    if (!down) {
        input().systemKey = 0;
        setKeyDown(vk, false);
    }
    return true;
}
} // namespace

void handleKeyEvent(const host::Event& event) {
    WORD vk = BYTE(event.virtualKey);
    bool down = event.kind == host::Event::Kind::KeyDown;
    if (takenBySystem(vk, down))
        return;
    bool wasDown = isKeyDown(vk);
    if (down) {
        if (isToggle(vk) && !wasDown)
            input().keys[vk] ^= 1;
        // The host keeps the lock lights; its word is final where it has one.
        for (WORD lock : {WORD(VK_CAPITAL), WORD(VK_NUMLOCK), WORD(VK_SCROLL)})
            if (host::current().lockKeyOn(lock))
                input().keys[lock] |= 1;
        input().altAlone = vk == VK_MENU ? !wasDown || input().altAlone : false;
        if (!isModifier(vk)) {
            input().textState = TextState::Untranslated;
            input().textKey = vk;
        }
    }
    // The Alt flag of the message is the state while the key goes: for the
    // Alt key's own release it is still down.
    bool altDown = isKeyDown(VK_MENU) || (down && vk == VK_MENU);
    bool system = vk == VK_F10 || vk == VK_MENU || (altDown && !isKeyDown(VK_CONTROL));
    if (down)
        setKeyDown(vk, true);
    HWND target = keyTarget(system);
    LPARAM lParam = keyParam(vk, wasDown, !down);
    if (!down) {
        setKeyDown(vk, false);
        if (vk == input().textKey)
            input().textState = TextState::None;
    }
    if (!target)
        return;
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    queueKey(message, target, vk, lParam);
}

void handleTextEvent(const host::Event& event) {
    if (input().textState == TextState::Untranslated || input().textState == TextState::Produced)
        return;
    bool system = false;
    HWND target = keyTarget(system);
    if (!target)
        return;
    for (unsigned char c : event.text)
        postToQueue(target, system ? WM_SYSCHAR : WM_CHAR, c, 1);
}

bool translateKeyMessage(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    WORD vk = msg.wParam;
    if (isModifier(vk))
        return false;
    bool system = msg.message == WM_SYSKEYDOWN;
    BYTE c = system && vk != VK_F10 && isKeyDown(VK_MENU) ? systemCharacter(vk) : controlCharacter(vk);
    if (vk == input().textKey)
        input().textState = c ? TextState::Produced : TextState::Translated;
    if (!c)
        return !system;
    postToQueue(msg.hwnd, system ? WM_SYSCHAR : WM_CHAR, c, msg.lParam);
    return true;
}

} // namespace user

INT GetKeyState(INT vkey) {
    BYTE k = user::input().keys[BYTE(vkey)];
    return INT(((k & 0x80) ? 0xFF80 : 0) | (k & 1));
}

INT GetAsyncKeyState(INT vkey) { return INT((user::input().keys[BYTE(vkey)] & 0x80) ? 0x8000 : 0); }

void GetKeyboardState(BYTE* lpbKeyState) {
    if (lpbKeyState)
        std::memcpy(lpbKeyState, user::input().keys, sizeof user::input().keys);
}

void SetKeyboardState(BYTE* lpbKeyState) {
    if (lpbKeyState)
        std::memcpy(user::input().keys, lpbKeyState, sizeof user::input().keys);
}
