// The mouse cursor: the current cursor's image goes to the host.
#include "platform/os/user/input/Input.h"
#include "platform/os/windows.h"

#include "platform/host/Host.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/user/input/InputState.h"
#include "platform/os/user/startup/UserState.h"

#include <vector>

namespace user {

// Pushes the pointer's look to the host from two shared input fields, the image handle and the
// show count. SetCursor and ShowCursor update those fields and call here only when the visible
// result may change; a negative count overrides whatever image is set.
void showCurrentCursor() {
    host::Host& h = host::current();
    const InputState& input = userState().input;
    if (input.showCount < 0) {
        static const uint32_t clear = 0;
        h.setCursor(&clear, 1, 1, 0, 0);
        return;
    }
    std::vector<uint32_t> argb;
    int w = 0, ht = 0, hx = 0, hy = 0;
    // A zero handle, a failed conversion or an empty image all end in the null request below.
    if (input.cursorImage && gdi::cursorImage(input.cursorImage, argb, w, ht, hx, hy) && w > 0 && ht > 0)
        h.setCursor(argb.data(), w, ht, hx, hy);
    else
        h.setCursor(nullptr, 0, 0, 0, 0);
}

} // namespace user

HCURSOR SetCursor(HCURSOR hcur) {
    user::InputState& input = user::userState().input;
    HCURSOR old = input.cursorImage;
    if (hcur == old)
        return old;
    input.cursorImage = hcur;
    user::showCurrentCursor();
    return old;
}

HCURSOR GetCursor() { return user::userState().input.cursorImage; }

INT ShowCursor(BOOL fShow) {
    user::InputState& input = user::userState().input;
    int before = input.showCount;
    input.showCount += fShow ? 1 : -1;
    // Only crossing between 0 and -1 matters: going from -1 to -2 leaves the pointer hidden, so
    // the host isn't called.
    if ((before < 0) != (input.showCount < 0))
        user::showCurrentCursor();
    return INT(input.showCount);
}

void GetCursorPos(POINT* lppt) {
    if (lppt)
        *lppt = user::cursorPosition();
}

void SetCursorPos(INT x, INT y) {
    // Clamps to the last pixel: with width 640, x = 700 becomes 639.
    INT cx = INT(GetSystemMetrics(SM_CXSCREEN) - 1), cy = INT(GetSystemMetrics(SM_CYSCREEN) - 1);
    user::setCursorPosition(POINT{x < 0 ? INT(0) : x > cx ? cx : x, y < 0 ? INT(0) : y > cy ? cy : y});
}
