// The window manager as the script runner sees it.
//
// Finding by name: the top-level windows are searched in z-order, topmost
// first; for each visible one, the window itself is compared first, then its
// children depth first in z-order (a child's own children before its next
// sibling). Only visible windows (with every ancestor visible) count, and a
// window's text is compared with its '&' mnemonics removed ("&&" stands for
// one '&'). The first match wins.
#include "platform/os/user/desktop/ScriptDesktop.h"
#include "platform/os/windows.h"

#include "platform/os/user/window/Window.h"

namespace user {

std::string dumpWindowTree();

namespace {
std::string withoutMnemonics(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

Window* search(Window* w, const std::string& name) {
    if (!w->isVisibleFlag())
        return nullptr;
    if (withoutMnemonics(w->text) == name)
        return w;
    if (w->isMinimized())
        return nullptr;
    for (Window* child : w->children)
        if (Window* found = search(child, name))
            return found;
    return nullptr;
}

Window* findByName(const std::string& name) {
    Window* d = desktop();
    if (!d)
        return nullptr;
    for (Window* top : d->children)
        if (Window* found = search(top, name))
            return found;
    return nullptr;
}
} // namespace

ScriptDesktop::~ScriptDesktop() {
    if (host::current().desktop() == this)
        host::current().setDesktop(nullptr);
}

bool ScriptDesktop::findWindow(const std::string& name, host::Rect& screenRect) {
    Window* w = findByName(name);
    if (!w)
        return false;
    gdi::IntRect r = windowRectOnScreen(w);
    screenRect = host::Rect{r.left, r.top, r.right, r.bottom};
    return true;
}

std::string ScriptDesktop::dump() { return dumpWindowTree(); }

bool ScriptDesktop::showWindow(const std::string& name, const std::string& state) {
    Window* w = findByName(name);
    if (!w)
        return false;
    INT command;
    if (state == "minimize")
        command = SW_MINIMIZE;
    else if (state == "maximize")
        command = SW_SHOWMAXIMIZED;
    else if (state == "restore")
        command = SW_RESTORE;
    else if (state == "hide")
        command = SW_HIDE;
    else
        return false;
    ShowWindow(w->handle, command);
    return true;
}

bool ScriptDesktop::closeWindow(const std::string& name) {
    Window* w = findByName(name);
    if (!w)
        return false;
    Window* top = w->isChild() ? topLevelOf(w) : w;
    PostMessage((top ? top : w)->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

} // namespace user
