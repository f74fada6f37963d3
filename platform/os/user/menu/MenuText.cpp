/*
 * Gives the bar and the popups one shared font, splits an item's text at its first tab, and
 * measures text by having DrawText compute its rectangle.
 */
#include "platform/os/user/menu/MenuText.h"

#include "platform/os/windows.h"

namespace user {

HFONT menuFont() { return HFONT(GetStockObject(SYSTEM_FONT)); }

MenuItemText splitMenuText(const std::string& text) {
    size_t tab = text.find('\t');
    if (tab == std::string::npos)
        return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

INT menuTextWidth(HDC dc, const std::string& text) {
    RECT r{0, 0, 0, 0};
    DrawText(dc, text.c_str(), INT(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    return INT(r.right - r.left);
}

} // namespace user
