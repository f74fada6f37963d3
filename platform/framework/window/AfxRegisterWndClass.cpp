// The window classes the framework registers for its own windows.
#include "platform/framework/app/AfxGlobals.h"
#include "platform/framework/window/CWnd.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

// Names registered in this run, so that they can be unregistered at its end.
std::set<std::string>& registeredClasses() {
    static std::set<std::string> names;
    return names;
}

} // namespace

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    // The name says what the class is made of, so equal requests share one class.
    char name[64];
    std::snprintf(name, sizeof(name), "Afx:%x:%x:%x:%x:%x", (unsigned)AfxGetInstanceHandle(), (unsigned)nClassStyle,
                  (unsigned)hCursor, (unsigned)hbrBackground, (unsigned)hIcon);
    auto& names = registeredClasses();
    if (auto found = names.find(name); found != names.end())
        return found->c_str();
    WNDCLASS wc{};
    wc.style = nClassStyle;
    // The creation hook gives every framework window AfxWndProc; the class's
    // own procedure is the default handling behind it.
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = name;
    if (!::RegisterClass(&wc))
        return nullptr;
    return names.insert(name).first->c_str();
}

void afxUnregisterWndClasses() {
    for (const std::string& name : registeredClasses())
        ::UnregisterClass(name.c_str(), AfxGetInstanceHandle());
    registeredClasses().clear();
}
