/*
 * Turns an SDL key event's key into one of the platform's virtual key codes. virtualKeyFor asks
 * its sources in a fixed order and takes the first answer that is not 0: the keypad table, the
 * letters and digits the layout gives, the named keys, and last the key's position on a US
 * keyboard. Nothing is stored between calls, so the caller passes in the Num Lock state each time.
 */
#include "platform/host/sdl/SdlKeyMap.h"

#include "platform/host/VirtualKeys.h"

namespace host {

namespace {

// Goes by scancode, the key's position, and lets Num Lock choose the column: keypad 7 is
// VK_NUMPAD7 with it and VK_HOME without. The keypad's Enter and arithmetic keys mean the same
// either way, so namedKey handles them.
uint16_t keypadKey(SDL_Scancode code, bool numLockOn) {
    struct KeypadKey {
        SDL_Scancode code;
        uint16_t withNumLock;
        uint16_t withoutNumLock;
    };
    static constexpr KeypadKey keys[] = {
        {SDL_SCANCODE_KP_0, VK_NUMPAD0, VK_INSERT},      {SDL_SCANCODE_KP_1, VK_NUMPAD1, VK_END},
        {SDL_SCANCODE_KP_2, VK_NUMPAD2, VK_DOWN},        {SDL_SCANCODE_KP_3, VK_NUMPAD3, VK_NEXT},
        {SDL_SCANCODE_KP_4, VK_NUMPAD4, VK_LEFT},        {SDL_SCANCODE_KP_5, VK_NUMPAD5, VK_CLEAR},
        {SDL_SCANCODE_KP_6, VK_NUMPAD6, VK_RIGHT},       {SDL_SCANCODE_KP_7, VK_NUMPAD7, VK_HOME},
        {SDL_SCANCODE_KP_8, VK_NUMPAD8, VK_UP},          {SDL_SCANCODE_KP_9, VK_NUMPAD9, VK_PRIOR},
        {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE},
    };
    for (const auto& key : keys) {
        if (key.code == code)
            return numLockOn ? key.withNumLock : key.withoutNumLock;
    }
    return 0;
}

// Goes by the symbol the layout gives, so punctuation follows the user's layout. Left and right
// Shift, Ctrl and Alt each share one code, so the side is lost here.
uint16_t namedKey(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_SPACE:
        return VK_SPACE;
    case SDLK_CAPSLOCK:
        return VK_CAPITAL;
    case SDLK_NUMLOCKCLEAR:
        return VK_NUMLOCK;
    case SDLK_SCROLLLOCK:
        return VK_SCROLL;
    case SDLK_PRINTSCREEN:
        return VK_SNAPSHOT;
    case SDLK_PAUSE:
        return VK_PAUSE;
    case SDLK_INSERT:
        return VK_INSERT;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_END:
        return VK_END;
    case SDLK_PAGEUP:
        return VK_PRIOR;
    case SDLK_PAGEDOWN:
        return VK_NEXT;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return VK_MENU;
    case SDLK_KP_DIVIDE:
        return VK_DIVIDE;
    case SDLK_KP_MULTIPLY:
        return VK_MULTIPLY;
    case SDLK_KP_MINUS:
        return VK_SUBTRACT;
    case SDLK_KP_PLUS:
        return VK_ADD;
    case SDLK_SEMICOLON:
        return VK_OEM_1;
    case SDLK_EQUALS:
        return VK_OEM_PLUS;
    case SDLK_COMMA:
        return VK_OEM_COMMA;
    case SDLK_MINUS:
        return VK_OEM_MINUS;
    case SDLK_PERIOD:
        return VK_OEM_PERIOD;
    case SDLK_SLASH:
        return VK_OEM_2;
    case SDLK_BACKQUOTE:
        return VK_OEM_3;
    case SDLK_LEFTBRACKET:
        return VK_OEM_4;
    case SDLK_BACKSLASH:
        return VK_OEM_5;
    case SDLK_RIGHTBRACKET:
        return VK_OEM_6;
    case SDLK_QUOTE:
        return VK_OEM_7;
    default:
        break;
    }
    // Both ranges are consecutive, so the distance from F1 carries over: SDLK_F5 is 4 above
    // SDLK_F1 and gives VK_F1 + 4. F13 and above give 0.
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<uint16_t>(VK_F1 + (sym - SDLK_F1));
    return 0;
}

} // namespace

uint16_t virtualKeyFor(const SDL_Keysym& key, bool numLockOn) {
    if (uint16_t keypad = keypadKey(key.scancode, numLockOn))
        return keypad;
    // SDL names letter keys by their lower-case character, while the virtual key is the upper-case
    // one: SDLK_c is 2 above SDLK_a and gives 'C'.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return static_cast<uint16_t>('A' + (key.sym - SDLK_a));
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return static_cast<uint16_t>('0' + (key.sym - SDLK_0));
    if (uint16_t named = namedKey(key.sym))
        return named;
    // A layout whose letter keys give no Latin letter still has the keys
    // where a US keyboard has its letters and digits.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return static_cast<uint16_t>('A' + (key.scancode - SDL_SCANCODE_A));
    // SDL's scancodes run from 1 to 9 with 0 after them, so 0 cannot join this range and has its
    // own test below.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return static_cast<uint16_t>('1' + (key.scancode - SDL_SCANCODE_1));
    if (key.scancode == SDL_SCANCODE_0)
        return '0';
    return 0;
}

} // namespace host
