// The text of menu items as the bar and the popups show it: the menu font,
// the label before a tab and the accelerator text after it, and widths as
// DrawText measures them ('&' marks not counted).
#pragma once

#include "platform/os/private.h"

#include <string>

#include "platform/os/types.h"

namespace user {

HFONT menuFont();

struct MenuItemText {
    std::string label;       // up to the first tab
    std::string accelerator; // after it, "" without a tab
};
MenuItemText splitMenuText(const std::string& text);

// The width of a single line of text in the font selected into dc.
INT menuTextWidth(HDC dc, const std::string& text);

} // namespace user
