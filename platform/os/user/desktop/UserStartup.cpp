// Start-up and shut-down of the window manager.
#include "platform/host/Host.h"
#include "platform/os/user/classes/SystemClasses.h"
#include "platform/os/user/desktop/DesktopWindow.h"
#include "platform/os/user/desktop/ScriptDesktop.h"
#include "platform/os/user/input/Input.h"
#include "platform/os/user/menu/AcceleratorTable.h"
#include "platform/os/user/menu/Menu.h"
#include "platform/os/user/menu/SystemMenu.h"
#include "platform/os/user/message/Hooks.h"
#include "platform/os/user/message/MessageQueue.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/timer/Timers.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"

#include "platform/os/gdi/gdi.h"
#include "platform/os/kernel/internal.h"

namespace user {

void resetCreationState();

namespace {
// Its destructor also withdraws it from the host, so a run that skips shutdown() leaves no
// dangling pointer there.
ScriptDesktop scriptDesktop;
} // namespace

// Classes are registered first because the desktop window is created from one of them. If that
// creation fails, the null desktop is still stored and the remaining steps run.
void startup() {
    registerSystemClasses();
    Window* d = createDesktopWindow(findClass(kDesktopClass, 0));
    if (d)
        kernel::setSystemHandle(d->handle);
    setDesktop(d);
    if (d)
        invalidateWhole(d);
    host::current().setDesktop(&scriptDesktop);
    SetCursor(LoadCursor(0, IDC_ARROW));
}

// Windows go first, while the classes, menus, hooks and queue that their destruction may use still
// exist; the tables are emptied afterwards.
void shutdown() {
    // Every window the program left goes with the full destruction sequence.
    while (Window* d = desktop()) {
        if (d->children.empty())
            break;
        // The handle outlives the Window object, so alive() can test it after DestroyWindow. The
        // desktop is fetched anew each round because destruction runs program code.
        HWND first = d->children.front()->handle;
        DestroyWindow(first);
        // A window that refuses (a hook said no) goes with the desktop below.
        if (alive(first))
            break;
    }
    if (Window* d = desktop())
        destroyDesktopWindow(d);
    setDesktop(nullptr);
    shutdownSystemClasses();
    destroySystemMenus();
    destroyAcceleratorTables();
    destroyAllMenus();
    closeAllDCs();
    clearHooks();
    clearTimers();
    clearQueue();
    resetInput();
    clearClasses();
    resetCreationState();
    freeSystemColorBrushes();
    resetSystemColors();
    // Another desktop may have been installed since startup; that one stays.
    if (host::current().desktop() == &scriptDesktop)
        host::current().setDesktop(nullptr);
}

} // namespace user
