// The registered window classes.
//
// Class names compare without regard to case. A program's classes belong to
// the instance that registered them; the system's classes (and CS_GLOBALCLASS
// ones) are found from every instance.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/window.h"
#include "platform/os/types.h"

#include <memory>
#include <string>
#include <vector>

namespace user {

struct SystemClass;

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    INT classExtra = 0;
    INT windowExtra = 0;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menuName;
    WORD menuId = 0; // when the menu is named by number
    bool system = false;
    const SystemClass* systemClass = nullptr; // the row of a class of the system
    std::vector<uint8_t> extraBytes;
    int windowCount = 0;
};

// The registered classes of the window manager's state (UserState).
struct ClassTable {
    std::vector<std::unique_ptr<WindowClass>> classes;
    ATOM nextAtom = 0xC000;
};

// The class that CreateWindow with this name and instance uses; nullptr
// when none is registered. name may be an integer atom.
WindowClass* findClass(LPCSTR name, HINSTANCE instance);
// Registers a class of the system (found from every instance, never freed
// before shutdown) from its row of the system's class table.
ATOM registerSystemClass(const SystemClass& row);

} // namespace user
