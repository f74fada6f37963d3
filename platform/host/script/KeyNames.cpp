/*
 * Translates script key names into KeyStrokes, and KeyStrokes into the characters they type.
 * parseKeyName lowercases the name, strips modifier prefixes into flags, then tries what is left
 * as a letter or digit, as a modifier and as an entry of namedKeys. keyStrokeText needs only the
 * stroke and the Caps Lock state, and knows letters, digits and the space.
 */
#include "platform/host/script/KeyNames.h"

#include "platform/host/VirtualKeys.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace host {

namespace {

struct NamedKey {
    std::string_view name;
    uint16_t virtualKey;
};

constexpr NamedKey namedKeys[] = {
    {"enter", VK_RETURN},    {"escape", VK_ESCAPE},
    {"tab", VK_TAB},         {"space", VK_SPACE},
    {"backspace", VK_BACK},  {"delete", VK_DELETE},
    {"insert", VK_INSERT},   {"home", VK_HOME},
    {"end", VK_END},         {"up", VK_UP},
    {"down", VK_DOWN},       {"left", VK_LEFT},
    {"right", VK_RIGHT},     {"pageup", VK_PRIOR},
    {"pagedown", VK_NEXT},   {"capslock", VK_CAPITAL},
    {"numlock", VK_NUMLOCK}, {"scrolllock", VK_SCROLL},
    {"f1", VK_F1},           {"f2", VK_F2},
    {"f3", VK_F3},           {"f4", VK_F4},
    {"f5", VK_F5},           {"f6", VK_F6},
    {"f7", VK_F7},           {"f8", VK_F8},
    {"f9", VK_F9},           {"f10", VK_F10},
    {"f11", VK_F11},         {"f12", VK_F12},
};

// The modifiers pressed alone ("key Alt" enters menu mode); as a key after
// a prefix they may not repeat it ("Shift+Shift").
struct ModifierKey {
    std::string_view name;
    uint16_t virtualKey;
    // The KeyStroke flag that this key's own prefix sets, so one loop in parseKeyName can test for
    // a repeat whichever modifier it is.
    bool KeyStroke::*prefix;
};

constexpr ModifierKey modifierKeys[] = {
    {"ctrl", VK_CONTROL, &KeyStroke::ctrl},
    {"shift", VK_SHIFT, &KeyStroke::shift},
    {"alt", VK_MENU, &KeyStroke::alt},
};

// What Shift makes of the digit keys on a US keyboard, '0' first.
constexpr std::string_view shiftedDigits = ")!@#$%^&*(";

std::string lowered(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 0x7F may be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool takePrefix(std::string& rest, std::string_view prefix) {
    // Something must follow the prefix: "ctrl+" alone is not taken, matches no key later and so is
    // refused.
    if (rest.size() > prefix.size() && rest.compare(0, prefix.size(), prefix) == 0) {
        rest.erase(0, prefix.size());
        return true;
    }
    return false;
}

} // namespace

std::optional<KeyStroke> parseKeyName(const std::string& name) {
    KeyStroke stroke;
    std::string rest = lowered(name);
    // Prefixes come in any order, one per turn: "ctrl+shift+tab" sets ctrl, then shift, and leaves
    // "tab".
    for (;;) {
        if (takePrefix(rest, "ctrl+"))
            stroke.ctrl = true;
        else if (takePrefix(rest, "shift+"))
            stroke.shift = true;
        else if (takePrefix(rest, "alt+"))
            stroke.alt = true;
        else
            break;
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
        // The virtual-key codes of letters and digits are their uppercase ASCII codes, so "a"
        // gives 0x41.
        stroke.virtualKey = static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(rest[0])));
        return stroke;
    }
    for (const auto& key : modifierKeys) {
        if (key.name == rest) {
            // "shift+shift" is refused here, while "ctrl+shift" gives VK_SHIFT with only ctrl set.
            if (stroke.*key.prefix)
                return std::nullopt;
            stroke.virtualKey = key.virtualKey;
            return stroke;
        }
    }
    for (const auto& key : namedKeys) {
        if (key.name == rest) {
            stroke.virtualKey = key.virtualKey;
            return stroke;
        }
    }
    return std::nullopt;
}

std::string keyStrokeText(const KeyStroke& stroke, bool capsLockOn) {
    if (stroke.ctrl)
        return {};
    const uint16_t vk = stroke.virtualKey;
    if (vk >= 'A' && vk <= 'Z') {
        // Shift and Caps Lock cancel each other: with both on, the A key types "a".
        const bool upper = stroke.shift != capsLockOn;
        return std::string(1, static_cast<char>(upper ? vk : vk - 'A' + 'a'));
    }
    // Caps Lock plays no part for digits; Shift with 2 picks shiftedDigits[2], "@".
    if (vk >= '0' && vk <= '9')
        return std::string(1, stroke.shift ? shiftedDigits[vk - '0'] : static_cast<char>(vk));
    if (vk == VK_SPACE)
        return " ";
    return {};
}

} // namespace host
