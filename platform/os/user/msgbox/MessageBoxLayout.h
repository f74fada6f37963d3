// What a message box holds and where: its buttons by style, and the
// template that places the icon, the text and the button row.
#pragma once

#include "platform/os/private.h"

#include <string>
#include <vector>

#include "platform/os/api/dialogtemplate.h"
#include "platform/os/types.h"

namespace user {

struct MessageBoxButton {
    WORD id;
    const char* label;
};

// The buttons of an MB_ style, left to right; empty for an unknown style.
std::vector<MessageBoxButton> messageBoxButtons(UINT style);

// The index of the default button (MB_DEFBUTTON1..3, the first when the
// style names one that is not there).
int messageBoxDefaultIndex(UINT style, size_t buttonCount);

// The system icon of the style (IDI_HAND ...), nullptr for none.
LPCSTR messageBoxIcon(UINT style);

// Control ids of the icon and the text.
inline constexpr WORD kMessageBoxIconId = 0xFFFE;
inline constexpr WORD kMessageBoxTextId = 0xFFFF;

// The whole box as a dialog template, measured with the system font, the
// text wrapped at about five eighths of the screen's width and the box
// centred on the screen. The text's label is left empty for the box to
// fill in when it starts: in a template, a text starting with byte 0xFF
// would read back as an ordinal.
DialogTemplate layoutMessageBox(const std::string& text, const std::string& caption, UINT style);

} // namespace user
