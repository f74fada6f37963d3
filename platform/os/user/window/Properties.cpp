// Window properties: handles stored under a name (or an atom) per window.
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <string>

namespace {
// Names compare without case; atoms are kept as "#n".
std::string keyOf(LPCSTR name) {
    if (IS_INTRESOURCE(name))
        return "#" + std::to_string(WORD(uintptr_t(name)));
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    return key;
}
} // namespace

BOOL SetProp(HWND hwnd, LPCSTR lpsz, HANDLE hData) {
    user::Window* w = user::windowOf(hwnd);
    if (!w || !lpsz)
        return FALSE;
    std::string key = keyOf(lpsz);
    for (auto& p : w->properties)
        if (p.first == key) {
            p.second = hData;
            return TRUE;
        }
    w->properties.emplace_back(key, hData);
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR lpsz) {
    user::Window* w = user::windowOf(hwnd);
    if (!w || !lpsz)
        return 0;
    std::string key = keyOf(lpsz);
    for (auto& p : w->properties)
        if (p.first == key)
            return p.second;
    return 0;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR lpsz) {
    user::Window* w = user::windowOf(hwnd);
    if (!w || !lpsz)
        return 0;
    std::string key = keyOf(lpsz);
    for (auto it = w->properties.begin(); it != w->properties.end(); ++it)
        if (it->first == key) {
            HANDLE h = it->second;
            w->properties.erase(it);
            return h;
        }
    return 0;
}
