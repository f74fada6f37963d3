// The menu lines of the window dump.
#include <string>

#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/SystemMenu.h"
#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/windows.h"

namespace user {

namespace {

// Ends the recursion on menus nested too deep. The outermost menu has nesting 0, so levels 0 to 16
// are written and deeper ones left out.
constexpr int kMaxDumpDepth = 16;

// Quotes and backslashes are escaped and a tab is written as \t, so the accelerator part stays
// visible in the dump.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\t')
            out += "\\t";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

// What the user sees of the item: a picture has no text to show, whatever
// the item holds.
std::string shownText(const MenuItem& item) {
    return (item.flags & (MF_BITMAP | MF_OWNERDRAW)) ? std::string("(drawn)") : quoted(item.text);
}

// The words bring their own leading space, so the result can be appended as it is, even when
// empty. Grayed hides disabled: an item with both flags is only called grayed.
std::string stateWords(UINT flags) {
    std::string words;
    if (flags & MF_GRAYED)
        words += " grayed";
    else if (flags & MF_DISABLED)
        words += " disabled";
    if (flags & MF_CHECKED)
        words += " checked";
    return words;
}

// depth only sets the indent and may start above 0, as the caller wishes; nesting counts the
// levels really entered and is what the limit tests.
void dumpLevel(HMENU handle, int depth, int nesting, std::string& out) {
    Menu* menu = menuFromHandle(handle);
    if (!menu || nesting > kMaxDumpDepth)
        return;
    std::string indent(size_t(depth) * 2, ' ');
    for (const MenuItem& item : menu->items()) {
        if (item.isSeparator()) {
            out += indent + "separator\n";
        } else if (item.isPopup()) {
            out += indent + "popup " + shownText(item) + stateWords(item.flags) + "\n";
            dumpLevel(item.submenu, depth + 1, nesting + 1, out);
        } else {
            out += indent + "item " + std::to_string(item.id) + " " + shownText(item) + stateWords(item.flags) + "\n";
        }
    }
}

} // namespace

std::string dumpMenu(HMENU menu, int depth) {
    std::string out;
    dumpLevel(menu, depth, 0, out);
    return out;
}

std::string dumpSystemMenu(HWND hwnd, int depth) {
    HMENU menu = systemMenuOf(hwnd);
    if (!menu)
        return {};
    // The states are brought up to date first, as dropTitle does before it opens this menu, so the
    // dump shows what the user would see.
    updateSystemMenuStates(hwnd, menu);
    return dumpMenu(menu, depth);
}

} // namespace user
