// The toggle state of Caps Lock, Num Lock and Scroll Lock, as a keyboard
// reports it; both hosts keep one.
#pragma once

#include "platform/host/VirtualKeys.h"

#include <cstdint>

namespace host {

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;

    bool isOn(uint16_t virtualKey) const {
        switch (virtualKey) {
        case VK_CAPITAL:
            return caps;
        case VK_NUMLOCK:
            return num;
        case VK_SCROLL:
            return scroll;
        default:
            return false;
        }
    }

    // A press of a lock key flips its state; other keys change nothing.
    void press(uint16_t virtualKey) {
        if (virtualKey == VK_CAPITAL)
            caps = !caps;
        else if (virtualKey == VK_NUMLOCK)
            num = !num;
        else if (virtualKey == VK_SCROLL)
            scroll = !scroll;
    }
};

} // namespace host
