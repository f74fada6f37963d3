// The key names of scripts: "Enter", "F5", "a", "Ctrl+Shift+Tab", ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

struct KeyStroke {
    uint16_t virtualKey = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Names and prefixes are matched without case; a letter or digit names its
// key, and "Ctrl", "Shift" and "Alt" alone name the modifier keys themselves
// (pressed alone, Alt enters menu mode). Empty when the name is not a key.
std::optional<KeyStroke> parseKeyName(const std::string& name);

// The character a US keyboard types for the stroke, as its text input would
// give it: empty for keys that type none (Enter, Tab, F1, ...) and whenever
// Ctrl is held.
std::string keyStrokeText(const KeyStroke& stroke, bool capsLockOn);

} // namespace host
