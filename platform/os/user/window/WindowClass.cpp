/*
 * Registers window classes, finds them by name or atom, and reads and changes the values kept for
 * them. The classes sit in one list in the shared user state, each in its own allocation, so a
 * WindowClass pointer held by a window stays good while the list grows. RegisterClass and
 * registerSystemClass both go through addClass, which copies the caller's record; searches go
 * through lookup, where a program's own class comes before a system class of the same name. The
 * class words and longs start from a window and reach the class it shares with others.
 */
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/user/window/ExtraBytes.h"
#include "platform/os/windows.h"

#include "platform/os/api/gdi.h"
#include "platform/os/user/classes/SystemClasses.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace user {

namespace {
std::vector<std::unique_ptr<WindowClass>>& classes() { return userState().classes.classes; }

// Compares without regard to case for the letters A to Z: "Button" equals "BUTTON". Other bytes,
// such as accented letters, have to be identical.
bool sameName(const std::string& a, LPCSTR b) {
    size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower((unsigned char)a[i]) != lower((unsigned char)b[i]))
            return false;
    }
    return true;
}

bool matches(const WindowClass& wc, LPCSTR name) {
    if (!name)
        return false;
    // Tested before the name is read as a string, because an atom travels in the pointer itself
    // and points at nothing.
    if (IS_INTRESOURCE(name))
        return wc.atom == WORD(uintptr_t(name));
    return sameName(wc.name, name);
}

// Classes of other programs stay out of reach unless they carry CS_GLOBALCLASS.
bool visibleFrom(const WindowClass& wc, HINSTANCE instance) {
    return wc.system || (wc.style & CS_GLOBALCLASS) || wc.instance == instance;
}

// The program's own class first, then the system's.
WindowClass* lookup(LPCSTR name, HINSTANCE instance, bool exactInstance) {
    for (auto& wc : classes())
        if (!wc->system && matches(*wc, name) && wc->instance == instance)
            return wc.get();
    // Registration by a program stops here, so it may reuse the name of a system or global class
    // and hide it for its own instance.
    if (exactInstance)
        return nullptr;
    for (auto& wc : classes())
        if (matches(*wc, name) && visibleFrom(*wc, instance))
            return wc.get();
    return nullptr;
}

ATOM addClass(const WNDCLASS& wc, bool system) {
    // The extra size becomes a size_t below, where a negative number would turn into a huge one.
    if (!wc.lpszClassName || !wc.lpfnWndProc || wc.cbClsExtra < 0 || wc.cbWndExtra < 0)
        return 0;
    // A new class needs a name of its own; an atom or an empty string is refused.
    if (IS_INTRESOURCE(wc.lpszClassName) || !*wc.lpszClassName)
        return 0;
    // A program collides just with its own class of the same name. A system class is checked on
    // the next line against all that instance 0 can see.
    if (lookup(wc.lpszClassName, wc.hInstance, !system) && !system)
        return 0;
    if (system && lookup(wc.lpszClassName, 0, false))
        return 0;
    auto c = std::make_unique<WindowClass>();
    c->name = wc.lpszClassName;
    c->atom = userState().classes.nextAtom++;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->classExtra = wc.cbClsExtra;
    c->windowExtra = wc.cbWndExtra;
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    // The menu is kept either as a number or as a copy of its name, so the caller's string may go
    // away after the call.
    if (wc.lpszMenuName) {
        if (IS_INTRESOURCE(wc.lpszMenuName))
            c->menuId = WORD(uintptr_t(wc.lpszMenuName));
        else
            c->menuName = wc.lpszMenuName;
    }
    c->system = system;
    c->extraBytes.assign(size_t(wc.cbClsExtra), 0);
    // Read before the move below, after which c is empty.
    ATOM atom = c->atom;
    classes().push_back(std::move(c));
    return atom;
}

WindowClass* classOfWindow(HWND hwnd) {
    Window* w = windowOf(hwnd);
    return w ? w->windowClass : nullptr;
}
} // namespace

WindowClass* findClass(LPCSTR name, HINSTANCE instance) { return lookup(name, instance, false); }

ATOM registerSystemClass(const SystemClass& row) {
    WNDCLASS wc{};
    wc.style = row.style;
    wc.lpfnWndProc = row.procedure;
    wc.cbWndExtra = row.windowExtra;
    wc.hCursor = row.cursor ? LoadCursor(0, row.cursor) : HCURSOR(0);
    wc.hbrBackground = row.background;
    wc.lpszClassName = row.name;
    ATOM atom = addClass(wc, true);
    // The class keeps a pointer to the row, so the row has to outlive it.
    if (WindowClass* added = atom ? lookup(row.name, 0, false) : nullptr)
        added->systemClass = &row;
    return atom;
}

} // namespace user

using user::WindowClass;

ATOM RegisterClass(const WNDCLASS* lpWndClass) {
    if (!lpWndClass)
        return 0;
    return user::addClass(*lpWndClass, false);
}

BOOL UnregisterClass(LPCSTR lpszClassName, HINSTANCE hInstance) {
    if (!lpszClassName)
        return FALSE;
    auto& classes = user::classes();
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        WindowClass& wc = **it;
        // System classes are passed over, and the instance must be the one that registered the
        // class; a global class of another program cannot be removed from here.
        if (!wc.system && user::matches(wc, lpszClassName) && wc.instance == hInstance) {
            // The platform refuses while windows of the class exist.
            if (wc.windowCount > 0)
                return FALSE;
            classes.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL GetClassInfo(HINSTANCE hInstance, LPCSTR lpszClassName, WNDCLASS* lpWndClass) {
    if (!lpszClassName || !lpWndClass)
        return FALSE;
    WindowClass* wc = user::lookup(lpszClassName, hInstance, false);
    if (!wc)
        return FALSE;
    lpWndClass->style = wc->style;
    lpWndClass->lpfnWndProc = wc->proc;
    lpWndClass->cbClsExtra = wc->classExtra;
    lpWndClass->cbWndExtra = wc->windowExtra;
    // System classes report no instance, whatever is stored.
    lpWndClass->hInstance = wc->system ? 0 : wc->instance;
    lpWndClass->hIcon = wc->icon;
    lpWndClass->hCursor = wc->cursor;
    lpWndClass->hbrBackground = wc->background;
    // The strings handed out belong to the class and last until it is unregistered or its name
    // changes. A menu number comes back in the same packed form that RegisterClass accepts.
    lpWndClass->lpszMenuName = wc->menuId             ? MAKEINTRESOURCE(wc->menuId)
                               : wc->menuName.empty() ? nullptr
                                                      : wc->menuName.c_str();
    lpWndClass->lpszClassName = wc->name.c_str();
    return TRUE;
}

INT GetClassName(HWND hwnd, LPSTR lpszClassName, INT cchClassName) {
    WindowClass* wc = user::classOfWindow(hwnd);
    if (!wc || !lpszClassName || cchClassName <= 0)
        return 0;
    // One byte is kept for the terminator: "Button" with room for 4 gives "But" and a result of 3.
    size_t n = std::min<size_t>(wc->name.size(), size_t(cchClassName - 1));
    std::memcpy(lpszClassName, wc->name.data(), n);
    lpszClassName[n] = 0;
    return INT(n);
}

WORD GetClassWord(HWND hwnd, INT offset) {
    WindowClass* wc = user::classOfWindow(hwnd);
    if (!wc)
        return 0;
    if (offset >= 0) {
        // These are the extra bytes of the class, one block for all its windows, not those of the
        // window.
        return user::extraFits(wc->extraBytes, offset, 2) ? WORD(user::readExtra(wc->extraBytes, offset, 2)) : 0;
    }
    switch (offset) {
    case GCW_HBRBACKGROUND:
        return wc->background;
    case GCW_HCURSOR:
        return wc->cursor;
    case GCW_HICON:
        return wc->icon;
    case GCW_HMODULE:
        return wc->instance;
    case GCW_CBWNDEXTRA:
        return WORD(wc->windowExtra);
    case GCW_CBCLSEXTRA:
        return WORD(wc->classExtra);
    case GCW_STYLE:
        return wc->style;
    case GCW_ATOM:
        return wc->atom;
    default:
        return 0;
    }
}

WORD SetClassWord(HWND hwnd, INT offset, WORD value) {
    WindowClass* wc = user::classOfWindow(hwnd);
    if (!wc)
        return 0;
    // Read first because it is the result. The change reaches each window of the class, as they
    // share this object.
    WORD old = GetClassWord(hwnd, offset);
    if (offset >= 0) {
        if (!user::extraFits(wc->extraBytes, offset, 2))
            return 0;
        user::writeExtra(wc->extraBytes, offset, 2, value);
        return old;
    }
    switch (offset) {
    case GCW_HBRBACKGROUND:
        wc->background = value;
        break;
    case GCW_HCURSOR:
        wc->cursor = value;
        break;
    case GCW_HICON:
        wc->icon = value;
        break;
    case GCW_STYLE:
        wc->style = value;
        break;
    // The extra sizes, the module and the atom can be read but not set; asking for it gives 0.
    default:
        return 0;
    }
    return old;
}

LONG GetClassLong(HWND hwnd, INT offset) {
    WindowClass* wc = user::classOfWindow(hwnd);
    if (!wc)
        return 0;
    if (offset == GCL_WNDPROC)
        return user::paramFromFunction(wc->proc);
    // A menu number is returned as it is, otherwise a pointer to the name kept in the class.
    if (offset == GCL_MENUNAME)
        return wc->menuId ? wc->menuId : user::paramFromPointer(wc->menuName.empty() ? nullptr : wc->menuName.c_str());
    return user::extraFits(wc->extraBytes, offset, 4) ? LONG(user::readExtra(wc->extraBytes, offset, 4)) : 0;
}

LONG SetClassLong(HWND hwnd, INT offset, LONG value) {
    WindowClass* wc = user::classOfWindow(hwnd);
    if (!wc)
        return 0;
    LONG old = GetClassLong(hwnd, offset);
    if (offset == GCL_WNDPROC) {
        // Existing windows keep the procedure in their own Window object. A null value changes
        // nothing, and the current procedure is returned.
        if (auto proc = user::functionFromParam<WNDPROC>(value))
            wc->proc = proc;
        return old;
    }
    if (!user::extraFits(wc->extraBytes, offset, 4))
        return 0;
    user::writeExtra(wc->extraBytes, offset, 4, DWORD(value));
    return old;
}
