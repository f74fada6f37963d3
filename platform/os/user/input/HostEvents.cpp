// Host events that are neither mouse nor keys.
#include "platform/os/user/input/Input.h"
#include "platform/os/windows.h"

#include "platform/os/user/input/InputState.h"
#include "platform/os/user/window/Window.h"

namespace user {

namespace {
// The host window's close button asks the active window to close, as the
// platform's Close command would; with no window, the program quits.
void closeRequested() {
    HWND target = GetActiveWindow();
    if (!target)
        if (Window* d = desktop())
            for (Window* w : d->children)
                if (w->isVisibleFlag()) {
                    target = w->handle;
                    break;
                }
    if (target)
        PostMessage(target, WM_SYSCOMMAND, SC_CLOSE, 0);
    else
        PostQuitMessage(0);
}
} // namespace

void handleHostEvent(const host::Event& event) {
    switch (event.kind) {
    case host::Event::Kind::MouseMove:
    case host::Event::Kind::MouseDown:
    case host::Event::Kind::MouseUp:
        handleMouseEvent(event);
        break;
    case host::Event::Kind::KeyDown:
    case host::Event::Kind::KeyUp:
        handleKeyEvent(event);
        break;
    case host::Event::Kind::Text:
        handleTextEvent(event);
        break;
    case host::Event::Kind::CloseRequested:
        closeRequested();
        break;
    case host::Event::Kind::Quit:
        PostQuitMessage(0);
        break;
    case host::Event::Kind::FilesDropped:
        // Dropped files need the shell's drop handles, which come later.
        break;
    }
}

} // namespace user
