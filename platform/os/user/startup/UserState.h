// Everything the window manager keeps between calls, in one object that
// startup() creates and shutdown() destroys: the class table, the window
// tree, the queue, timers, hooks, input, open DCs, menus, accelerators, the
// caret, the clipboard, the pointer table and the system colours. Each part is declared by the
// module that uses it; what a window keeps for itself lives on the window
// (WindowStates.h) and goes with it.
//
// Destroying the state frees whatever a program left in it (hooks, menus,
// accelerator tables, brushes, DCs), in the reverse order of the members
// below; the windows are gone by then (shutdown() destroys them first).
#pragma once

#include "platform/os/private.h"

#include "platform/os/user/caret/Caret.h"
#include "platform/os/user/clipboard/ClipboardStore.h"
#include "platform/os/user/desktop/IconTitles.h"
#include "platform/os/user/desktop/ScriptDesktop.h"
#include "platform/os/user/input/InputState.h"
#include "platform/os/user/menu/AcceleratorTable.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/SystemMenu.h"
#include "platform/os/user/message/Hooks.h"
#include "platform/os/user/message/MessageQueue.h"
#include "platform/os/user/message/PointerTable.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/user/nonclient/DragOutline.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/timer/Timers.h"
#include "platform/os/user/window/DeferredPositions.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"

namespace user {

struct UserState {
    PointerTable pointers;
    ClassTable classes;
    WindowTree windows;
    QueueState queue;
    TimerTable timers;
    HookChains hooks;
    InputState input;
    OpenDCs dcs;
    SystemColors colors;
    MenuTable menus;
    SystemMenus systemMenus;
    AcceleratorTables accelerators;
    CaretSystem caret;
    ClipboardStore clipboard;
    IconTitles iconTitles;
    DragOutlines dragOutlines;
    DeferredPositionBlocks deferredPositions;
    // What the script runner asks of the window manager (the host's desktop
    // while the state lives).
    ScriptDesktop scriptDesktop;
};

// The state startup() made. A call before startup() (or after shutdown())
// finds a fresh state of its own, which the next startup() ends.
UserState& userState();

} // namespace user
