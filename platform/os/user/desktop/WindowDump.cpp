// The window tree as text, for the script's `dump` command.
//
// Format. One line per window, depth first: the top-level windows in
// z-order (topmost first), each followed by its children in z-order. The
// desktop itself is not listed. A window's line is
//
//   <indent><depth> <handle> <class> id=<id> "<text>" (<left>,<top>,<right>,<bottom>) <visibility> <state>
//   style=<style>
//
// where <indent> is two spaces per depth level, <depth> is 0 for top-level
// windows and one more per level of children, <handle> is the window handle
// as four upper-case hex digits, <class> the class name, <id> the child id in
// decimal (0 for top-level windows), <text> the window text with \ " and
// control characters escaped as \\ \" \n \r \t and \xHH, the rectangle the
// window's screen rectangle (right and bottom exclusive), <visibility>
// "visible" or "hidden" (the window's own WS_VISIBLE flag), <state>
// "enabled" or "disabled", followed by " minimized" or " maximized" when the
// window is, and <style> the style as eight upper-case hex digits.
//
// Below a window with a system menu comes the line "<indent>  [system menu]"
// and the menu's lines at depth + 2; below a top-level window with a menu
// bar, "<indent>  [menu bar]" and its lines at depth + 2 (the menu lines
// are the menu module's format). Then any lines that the window's class
// adds (its dump in the system's class table: list and combo boxes list
// their items there).
#include "platform/os/user/classes/SystemClasses.h"
#include "platform/os/user/desktop/DumpText.h"
#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

#include <cstdio>
#include <string>
#include <vector>

namespace user {

namespace {
void dumpWindow(Window* w, int depth, std::string& out) {
    std::string indent(size_t(depth) * 2, ' ');
    gdi::IntRect r = windowRectOnScreen(w);
    const std::string& className = w->windowClass ? w->windowClass->name : std::string("?");
    char line[512];
    std::snprintf(line, sizeof line, "%s%d %04X %s id=%u \"", indent.c_str(), depth, unsigned(w->handle),
                  className.c_str(), unsigned(w->id));
    out += line;
    out += dumpText(w->text);
    std::snprintf(line, sizeof line, "\" (%d,%d,%d,%d) %s %s%s style=%08X\n", int(r.left), int(r.top), int(r.right),
                  int(r.bottom), w->isVisibleFlag() ? "visible" : "hidden",
                  w->isDisabledFlag() ? "disabled" : "enabled",
                  w->isMinimized()   ? " minimized"
                  : w->isMaximized() ? " maximized"
                                     : "",
                  unsigned(w->style));
    out += line;
    HWND h = w->handle;
    if ((w->style & WS_SYSMENU) && (w->style & WS_CAPTION) == WS_CAPTION) {
        // Listing a menu must not give the window a copy of the standard one.
        if (std::string items = dumpSystemMenu(h, depth + 2); !items.empty()) {
            out += indent + "  [system menu]\n";
            out += items;
        }
    }
    if (!w->isChild()) {
        if (HMENU bar = GetMenu(h)) {
            out += indent + "  [menu bar]\n";
            out += dumpMenu(bar, depth + 2);
        }
    }
    const SystemClass* row = w->windowClass ? w->windowClass->systemClass : nullptr;
    if (row && row->dump)
        out += row->dump(h, depth + 1);
    std::vector<HWND> kids;
    if (Window* again = windowOf(h))
        for (Window* c : again->children)
            kids.push_back(c->handle);
    for (HWND k : kids)
        if (Window* c = windowOf(k))
            dumpWindow(c, depth + 1, out);
}
} // namespace

std::string dumpWindowTree() {
    std::string out;
    Window* d = desktop();
    if (!d)
        return out;
    std::vector<HWND> tops;
    for (Window* w : d->children)
        tops.push_back(w->handle);
    for (HWND h : tops)
        if (Window* w = windowOf(h))
            dumpWindow(w, 0, out);
    return out;
}

} // namespace user
