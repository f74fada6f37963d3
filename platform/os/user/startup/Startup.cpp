// Start-up and shut-down of the window manager.
#include "platform/host/Host.h"
#include "platform/os/api/gdi.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/classes/SystemClasses.h"
#include "platform/os/user/desktop/DesktopWindow.h"
#include "platform/os/user/desktop/PaletteBroadcast.h"
#include "platform/os/user/internal.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

#include <utility>

namespace user {

namespace {
// Not a static object: its end must not depend on the order in which the
// process ends the other layers' statics.
UserState* theState = nullptr;

void destroyRemainingWindows() {
    // Every window the program left goes with the full destruction sequence.
    while (Window* d = desktop()) {
        if (d->children.empty())
            break;
        HWND first = d->children.front()->handle;
        DestroyWindow(first);
        // A window that refuses (a hook said no) goes with the desktop below.
        if (alive(first))
            break;
    }
    if (Window* d = desktop())
        destroyDesktopWindow(d);
    setDesktop(nullptr);
}
} // namespace

UserState& userState() {
    if (!theState)
        theState = new UserState;
    return *theState;
}

void startup() {
    shutdown();
    theState = new UserState;
    registerSystemClasses();
    Window* d = createDesktopWindow(findClass(kDesktopClass, 0));
    if (d)
        kernel::setSystemHandle(d->handle);
    setDesktop(d);
    if (d)
        invalidateWhole(d);
    host::current().setDesktop(&theState->scriptDesktop);
    SetCursor(LoadCursor(0, IDC_ARROW));
    registerPaletteHooks();
}

void shutdown() {
    if (!theState)
        return;
    unregisterPaletteHooks();
    destroyRemainingWindows();
    shutdownSystemClasses();
    delete std::exchange(theState, nullptr);
}

} // namespace user
