// Dialog templates in their binary form (docs/resource-formats.md), read as
// the dialog manager reads them, for a program that makes the controls of a
// template itself: its FindResource, LoadResource and LockResource give the
// bytes, SizeofResource their length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/types.h"

namespace user {

struct DialogItemTemplate {
    INT x = 0, y = 0, cx = 0, cy = 0;
    WORD id = 0;
    DWORD style = 0;
    std::string className; // predefined class bytes become "button", "edit", ...
    std::string text;      // an ordinal text becomes "#id"
    std::vector<uint8_t> creationData;
};

struct DialogTemplate {
    DWORD style = 0;
    INT x = 0, y = 0, cx = 0, cy = 0;
    std::string menuName;  // an ordinal menu becomes "#id"; "" for none
    WORD menuId = 0;       // nonzero when the menu is given by number
    std::string className; // "" for the dialog class; an ordinal class becomes "#id"
    std::string caption;
    bool hasFont = false;
    WORD pointSize = 0;
    std::string faceName;
    std::vector<DialogItemTemplate> items;
};

// Reads a whole template of size bytes; nullopt when any field runs past
// the end of the block (a truncated or malformed template), so that nothing
// is made of a template that is not whole.
std::optional<DialogTemplate> parseDialogTemplate(const uint8_t* data, size_t size);

// The class name of a predefined class byte 0x80..0x85, or nullptr.
const char* predefinedClassName(uint8_t classByte);

} // namespace user
