// The mouse cursor: the current cursor's image goes to the host.
#include "platform/os/user/input/Input.h"

#include "platform/host/Host.h"
#include "platform/os/gdi/gdi.h"
#include "platform/os/user/input/InputState.h"

#include <vector>

namespace user {

namespace {
HCURSOR current = 0;
int showCount = 0;
} // namespace

void showCurrentCursor() {
    host::Host& h = host::current();
    if (showCount < 0) {
        static const uint32_t clear = 0;
        h.setCursor(&clear, 1, 1, 0, 0);
        return;
    }
    std::vector<uint32_t> argb;
    int w = 0, ht = 0, hx = 0, hy = 0;
    if (current && gdi::cursorImage(current, argb, w, ht, hx, hy) && w > 0 && ht > 0)
        h.setCursor(argb.data(), w, ht, hx, hy);
    else
        h.setCursor(nullptr, 0, 0, 0, 0);
}

void resetCursor() {
    current = 0;
    showCount = 0;
}

} // namespace user

HCURSOR SetCursor(HCURSOR hcur) {
    HCURSOR old = user::current;
    if (hcur == old)
        return old;
    user::current = hcur;
    user::showCurrentCursor();
    return old;
}

HCURSOR GetCursor() { return user::current; }

INT ShowCursor(BOOL fShow) {
    int before = user::showCount;
    user::showCount += fShow ? 1 : -1;
    if ((before < 0) != (user::showCount < 0))
        user::showCurrentCursor();
    return INT(user::showCount);
}

void GetCursorPos(POINT* lppt) {
    if (lppt)
        *lppt = user::cursorPosition();
}

void SetCursorPos(INT x, INT y) {
    INT cx = INT(GetSystemMetrics(SM_CXSCREEN) - 1), cy = INT(GetSystemMetrics(SM_CYSCREEN) - 1);
    user::setCursorPosition(POINT{x < 0 ? INT(0) : x > cx ? cx : x, y < 0 ? INT(0) : y > cy ? cy : y});
}
