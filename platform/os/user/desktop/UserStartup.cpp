// Start-up and shut-down of the window manager.
#include "platform/host/Host.h"
#include "platform/os/user/desktop/ScriptDesktop.h"
#include "platform/os/user/dialogs.h"
#include "platform/os/user/input/Input.h"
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

WNDPROC desktopWindowProc();
Window* createDesktopWindow(WindowClass* wc);
void destroyDesktopWindow(Window* w);
void resetCreationState();
void clearDumpExtensions();

namespace {
ScriptDesktop scriptDesktop;
} // namespace

void startup() {
    WNDCLASS wc{};
    wc.lpfnWndProc = desktopWindowProc();
    wc.lpszClassName = "#32769";
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    registerSystemClass(wc);
    Window* d = createDesktopWindow(findClass("#32769", 0));
    if (d)
        kernel::setSystemHandle(d->handle);
    setDesktop(d);
    if (d)
        invalidateWhole(d);
    host::current().setDesktop(&scriptDesktop);
    SetCursor(wc.hCursor);
    startupDialogsAndControls();
}

void shutdown() {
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
    shutdownDialogsAndControls();
    if (Window* d = desktop())
        destroyDesktopWindow(d);
    setDesktop(nullptr);
    closeAllDCs();
    clearHooks();
    clearTimers();
    clearQueue();
    resetInput();
    clearClasses();
    clearDumpExtensions();
    resetCreationState();
    freeSystemColorBrushes();
    resetSystemColors();
    if (host::current().desktop() == &scriptDesktop)
        host::current().setDesktop(nullptr);
}

} // namespace user
