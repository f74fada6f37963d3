// The caret: one inverted block (or bitmap) on the screen, in the client
// area of the window that made it, blinking by a system timer.
//
// What the caret is lives on its window (CaretShape below), so that it goes
// with the window; the window manager's state only names that window. The
// caret is "drawn" while its pixels are inverted on the screen: hiding it,
// a blink and a move invert the same pixels again.
#include "platform/os/user/caret/Caret.h"

#include "platform/os/api/caret.h"
#include "platform/os/api/gdi.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/timer/Timers.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <algorithm>

namespace user {

namespace {

struct CaretShape {
    HBITMAP bitmap = 0; // 0 solid, 1 grey, else the program's bitmap
    INT width = 1;
    INT height = 1;
    POINT position{};
    int hideCount = 1; // a new caret starts hidden
    bool paintHidden = false;
    bool drawn = false;

    bool showing() const { return hideCount == 0 && !paintHidden; }
};

CaretSystem& caretSystem() { return userState().caret; }

// The caret, or nullptr when there is none (its window went with it).
CaretShape* currentCaret() {
    CaretSystem& system = caretSystem();
    if (!system.window)
        return nullptr;
    CaretShape* caret = findWindowState<CaretShape>(system.window);
    if (!caret)
        system.window = 0;
    return caret;
}

bool isGrey(HBITMAP bitmap) { return bitmap == HBITMAP(1); }
bool isBitmap(HBITMAP bitmap) { return bitmap != 0 && !isGrey(bitmap); }

// The grey pattern: every other pixel, as the halftone of the platform.
HBRUSH makeGreyBrush() {
    static const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = pattern ? CreatePatternBrush(pattern) : HBRUSH(0);
    if (pattern)
        DeleteObject(pattern);
    return brush;
}

void invertPart(HDC dc, const CaretShape& caret, const RECT& part) {
    INT w = INT(part.right - part.left), h = INT(part.bottom - part.top);
    if (w <= 0 || h <= 0)
        return;
    if (isBitmap(caret.bitmap)) {
        HDC memory = CreateCompatibleDC(dc);
        if (!memory)
            return;
        HGDIOBJ old = SelectObject(memory, caret.bitmap);
        if (old)
            BitBlt(dc, part.left, part.top, w, h, memory, INT(part.left - caret.position.x),
                   INT(part.top - caret.position.y), SRCINVERT);
        if (old)
            SelectObject(memory, old);
        DeleteDC(memory);
        return;
    }
    if (isGrey(caret.bitmap)) {
        HBRUSH grey = makeGreyBrush();
        if (!grey)
            return;
        HGDIOBJ old = SelectObject(dc, grey);
        PatBlt(dc, part.left, part.top, w, h, PATINVERT);
        SelectObject(dc, old);
        DeleteObject(grey);
        return;
    }
    PatBlt(dc, part.left, part.top, w, h, DSTINVERT);
}

// Inverts the caret's pixels, except those in spared (client coordinates).
void invert(HWND hwnd, CaretShape& caret, const gdi::Region* spared = nullptr) {
    HDC dc = GetDC(hwnd);
    if (!dc)
        return;
    gdi::IntRect box{caret.position.x, caret.position.y, caret.position.x + caret.width,
                     caret.position.y + caret.height};
    gdi::Region parts(box);
    if (spared)
        parts.subtract(*spared);
    for (const gdi::IntRect& r : parts.rects())
        invertPart(dc, caret, toRect(r));
    ReleaseDC(hwnd, dc);
    caret.drawn = !caret.drawn;
}

void drawOn(HWND hwnd, CaretShape& caret) {
    if (!caret.drawn && caret.showing())
        invert(hwnd, caret);
}

void drawOff(HWND hwnd, CaretShape& caret) {
    if (caret.drawn)
        invert(hwnd, caret);
}

void blink(HWND hwnd, UINT, UINT, DWORD) {
    CaretShape* caret = currentCaret();
    if (!caret || caretSystem().window != hwnd) {
        killSystemTimer(hwnd, kCaretBlinkTimer);
        return;
    }
    if (caret->drawn)
        invert(hwnd, *caret);
    else if (caret->showing())
        invert(hwnd, *caret);
}

// A full phase on from now: a caret that moves or shows is seen at once.
void restartBlink(HWND hwnd) { setSystemTimer(hwnd, kCaretBlinkTimer, caretSystem().blinkTime, blink); }

// The caret when hwnd may act on it (0 for whichever window has it).
CaretShape* caretFor(HWND hwnd) {
    CaretShape* caret = currentCaret();
    if (!caret || (hwnd && hwnd != caretSystem().window))
        return nullptr;
    return caret;
}

} // namespace

HWND caretWindow() { return currentCaret() ? caretSystem().window : HWND(0); }

void hideCaretForPaint(HWND hwnd, const gdi::Region& paintRegion) {
    CaretShape* caret = currentCaret();
    if (!caret || caretSystem().window != hwnd || caret->paintHidden)
        return;
    // What the paint covers it draws afresh, caret or not.
    if (caret->drawn)
        invert(hwnd, *caret, &paintRegion);
    caret->drawn = false;
    caret->paintHidden = true;
}

void restoreCaretAfterPaint(HWND hwnd) {
    CaretShape* caret = currentCaret();
    if (!caret || caretSystem().window != hwnd || !caret->paintHidden)
        return;
    caret->paintHidden = false;
    drawOn(hwnd, *caret);
}

} // namespace user

using user::CaretShape;

void CreateCaret(HWND hwnd, HBITMAP hbmp, INT nWidth, INT nHeight) {
    if (!user::windowOf(hwnd))
        return;
    DestroyCaret();
    CaretShape* caret = user::newWindowState<CaretShape>(hwnd);
    if (!caret)
        return;
    caret->bitmap = hbmp;
    BITMAP info{};
    if (user::isBitmap(hbmp) && GetObject(hbmp, sizeof info, &info) == sizeof info) {
        nWidth = info.bmWidth;
        nHeight = info.bmHeight;
    } else if (user::isBitmap(hbmp)) {
        caret->bitmap = 0; // a bitmap that is gone: a solid caret of the size asked
    }
    caret->width = nWidth > 0 ? nWidth : INT(GetSystemMetrics(SM_CXBORDER));
    caret->height = nHeight > 0 ? nHeight : INT(GetSystemMetrics(SM_CYBORDER));
    user::caretSystem().window = hwnd;
}

void DestroyCaret() {
    CaretShape* caret = user::currentCaret();
    if (!caret)
        return;
    HWND hwnd = user::caretSystem().window;
    user::drawOff(hwnd, *caret);
    user::killSystemTimer(hwnd, user::kCaretBlinkTimer);
    user::dropWindowState<CaretShape>(hwnd);
    user::caretSystem().window = 0;
}

void HideCaret(HWND hwnd) {
    CaretShape* caret = user::caretFor(hwnd);
    if (!caret)
        return;
    ++caret->hideCount;
    user::drawOff(user::caretSystem().window, *caret);
}

void ShowCaret(HWND hwnd) {
    CaretShape* caret = user::caretFor(hwnd);
    if (!caret || caret->hideCount == 0)
        return;
    if (--caret->hideCount > 0)
        return;
    HWND owner = user::caretSystem().window;
    user::drawOn(owner, *caret);
    user::restartBlink(owner);
}

void SetCaretPos(INT x, INT y) {
    CaretShape* caret = user::currentCaret();
    if (!caret)
        return;
    HWND owner = user::caretSystem().window;
    if (caret->position.x == x && caret->position.y == y)
        return;
    user::drawOff(owner, *caret);
    caret->position = POINT{x, y};
    if (caret->showing()) {
        user::drawOn(owner, *caret);
        user::restartBlink(owner);
    }
}

void GetCaretPos(POINT* lppt) {
    if (!lppt)
        return;
    CaretShape* caret = user::currentCaret();
    *lppt = caret ? caret->position : POINT{0, 0};
}

void SetCaretBlinkTime(UINT uMSeconds) {
    user::caretSystem().blinkTime = std::max<UINT>(uMSeconds, 1);
    CaretShape* caret = user::currentCaret();
    if (caret && caret->hideCount == 0)
        user::restartBlink(user::caretSystem().window);
}

UINT GetCaretBlinkTime() { return user::caretSystem().blinkTime; }
