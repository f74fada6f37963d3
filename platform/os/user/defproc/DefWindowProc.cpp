// The default handling of every message a window procedure passes on.
#include "platform/os/api/kernel.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/user/controls/ControlColors.h"
#include "platform/os/user/desktop/IconTitles.h"
#include "platform/os/user/input/Input.h"
#include "platform/os/user/input/InputState.h"
#include "platform/os/user/menu/SystemMenuTracker.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/nonclient/FrameTracker.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/scroll/WindowScrollBars.h"
#include "platform/os/user/window/Placement.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

#include <cstring>

namespace user {

namespace {
POINT pointOf(LPARAM l) { return POINT{INT(LOWORD(l)), INT(HIWORD(l))}; }

// A null text clears the title. The frame is redrawn just where the text shows in it or the window
// is an icon; other windows store the text and must repaint themselves, as the static control
// does.
LRESULT setText(Window* w, LPARAM lParam) {
    const char* text = pointerFromParam<const char>(lParam);
    w->text = text ? text : "";
    if (hasCaption(w->style) || w->isMinimized())
        redrawFrame(w->handle);
    // The title below an icon is laid out from the text, so its area can grow or shrink with it.
    if (Window* again = windowOf(w->handle))
        invalidateIconTitle(again);
    return TRUE;
}

LRESULT getText(Window* w, WPARAM size, LPARAM lParam) {
    char* buffer = pointerFromParam<char>(lParam);
    if (!buffer || size == 0)
        return 0;
    // The size counts the ending zero. "Hello" with a size of 4 copies "Hel" and returns 3. A size
    // of 0 is turned away above, as subtracting 1 from it would wrap around to a huge count.
    size_t n = std::min<size_t>(w->text.size(), size_t(size) - 1);
    std::memcpy(buffer, w->text.data(), n);
    buffer[n] = 0;
    return LRESULT(n);
}

void paintNonClient(Window* w) {
    HWND h = w->handle;
    // A window DC is needed, as a client DC would clip the frame away.
    HDC dc = GetWindowDC(h);
    if (!dc)
        return;
    paintFrame(w, dc);
    ReleaseDC(h, dc);
}

// Returns 0 when the class has no background brush, which tells the sender that the background
// still has to be erased.
LRESULT eraseBackground(Window* w, HDC dc) {
    HBRUSH brush = w->windowClass ? backgroundBrush(w->windowClass->background) : 0;
    if (!brush)
        return 0;
    RECT r{};
    GetClientRect(w->handle, &r);
    // Makes GDI align the brush's pattern afresh when it is next selected, so a dithered or
    // patterned background doesn't keep an old origin.
    UnrealizeObject(brush);
    FillRect(dc, &r, brush);
    return 1;
}

// An icon's background is the desktop's, as it shows through around it.
LRESULT eraseIconBackground(Window* w, HDC dc) {
    RECT r{};
    GetClientRect(w->handle, &r);
    FillRect(dc, &r, systemColorBrush(COLOR_BACKGROUND));
    return 1;
}

// BeginPaint and EndPaint run even if there is nothing to draw: they validate the update region,
// and without them WM_PAINT would come again and again.
void defaultPaint(Window* w) {
    HWND h = w->handle;
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(h, &ps);
    // BeginPaint can send messages whose handlers destroy the window, so it is looked up again
    // before its fields are read.
    Window* again = windowOf(h);
    if (dc && again && again->isMinimized() && again->windowClass && again->windowClass->icon)
        DrawIcon(dc, 0, 0, again->windowClass->icon);
    EndPaint(h, &ps);
}

// TRUE ends the search for a shape, FALSE lets it go on. A child asks its parent first, and that
// parent asks its own in the same way, so the outermost window below the desktop decides first.
LRESULT setCursor(Window* w, WPARAM wParam, LPARAM lParam) {
    INT hit = INT(LOWORD(lParam));
    UINT mouse = HIWORD(lParam);
    // The parent decides first for its children.
    if (w->isChild() && w->parent && w->parent != desktop())
        if (SendMessage(w->parent->handle, WM_SETCURSOR, wParam, lParam))
            return TRUE;
    if (hit == HTERROR) {
        // The high word holds the mouse message, so a window that can't take input beeps at a
        // press but not at each move over it.
        if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN)
            MessageBeep(0);
        return FALSE;
    }
    if (hit == HTCLIENT) {
        // Asked first for a child under the mouse, the parent leaves the
        // shape to the child's own class.
        if (HWND(wParam) != w->handle)
            return FALSE;
        HCURSOR cursor = w->windowClass ? w->windowClass->cursor : 0;
        if (cursor) {
            SetCursor(cursor);
            return TRUE;
        }
        // A class without a cursor leaves the shape alone, so the program can set its own while
        // handling mouse moves.
        return FALSE;
    }
    HCURSOR sizing = sizingCursor(hit);
    SetCursor(sizing ? sizing : LoadCursor(0, IDC_ARROW));
    // FALSE although a shape was set: a parent that was asked for its child must not stop the
    // child from choosing its own.
    return FALSE;
}

LRESULT mouseActivate(Window* w, WPARAM wParam, LPARAM lParam) {
    if (w->isChild() && w->parent && w->parent != desktop()) {
        LRESULT answer = SendMessage(w->parent->handle, WM_MOUSEACTIVATE, wParam, lParam);
        // An answer of 0 means the parent has no opinion, and the child then decides for itself.
        if (answer)
            return answer;
    }
    // A press on a child's own caption doesn't activate, and any other press does.
    return LOWORD(lParam) == HTCAPTION && w->isChild() ? MA_NOACTIVATE : MA_ACTIVATE;
}

// Turns a press on the frame into a WM_SYSCOMMAND. It is sent to the window instead of being
// carried out here, so a window procedure can catch or refuse the command. The hit-test code
// travels in the low four bits, which systemCommand masks off or reads as needed.
void nonClientButtonDown(Window* w, WPARAM hit, LPARAM lParam) {
    HWND h = w->handle;
    switch (INT(hit)) {
    case HTCAPTION:
        SendMessage(h, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
        break;
    case HTSYSMENU:
        if (w->style & WS_SYSMENU)
            SendMessage(h, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam);
        break;
    case HTMENU:
        SendMessage(h, WM_SYSCOMMAND, SC_MOUSEMENU | HTMENU, lParam);
        break;
    case HTMINBUTTON:
        // The command depends on how the tracking of the button ends, so a press alone does not
        // minimise the window.
        if (trackCaptionButton(w, HTMINBUTTON))
            SendMessage(h, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
        break;
    case HTMAXBUTTON:
        if (trackCaptionButton(w, HTMAXBUTTON))
            SendMessage(h, WM_SYSCOMMAND, IsZoomed(h) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        break;
    case HTHSCROLL:
        SendMessage(h, WM_SYSCOMMAND, SC_HSCROLL | HTHSCROLL, lParam);
        break;
    case HTVSCROLL:
        SendMessage(h, WM_SYSCOMMAND, SC_VSCROLL | HTVSCROLL, lParam);
        break;
    // With eight codes from HTLEFT to HTBOTTOMRIGHT, the left border gives SC_SIZE + 1 and the
    // bottom-right corner SC_SIZE + 8. A code outside that range does nothing.
    default:
        // The sizing borders: SC_SIZE's low bits name the edges, 1 to 8 in
        // the order of the hit-test codes.
        if (INT(hit) >= HTSIZEFIRST && INT(hit) <= HTSIZELAST)
            SendMessage(h, WM_SYSCOMMAND, SC_SIZE + (hit - HTSIZEFIRST + 1), lParam);
        break;
    }
}

void nonClientDoubleClick(Window* w, WPARAM hit, LPARAM lParam) {
    HWND h = w->handle;
    // The second press of a double click on a scroll bar presses it again.
    if (INT(hit) == HTHSCROLL || INT(hit) == HTVSCROLL) {
        nonClientButtonDown(w, hit, lParam);
        return;
    }
    if (INT(hit) == HTSYSMENU && (w->style & WS_SYSMENU)) {
        SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, lParam);
        return;
    }
    // A second press on the menu bar opens it as the first did.
    if (INT(hit) == HTMENU) {
        nonClientButtonDown(w, hit, lParam);
        return;
    }
    if (INT(hit) == HTCAPTION) {
        // Tested before the maximise box, so an icon opens by a double click even if its window
        // can't be maximised.
        if (w->isMinimized())
            SendMessage(h, WM_SYSCOMMAND, SC_RESTORE, lParam);
        else if (w->style & WS_MAXIMIZEBOX)
            SendMessage(h, WM_SYSCOMMAND, w->isMaximized() ? SC_RESTORE : SC_MAXIMIZE, lParam);
    }
}

// Carries out a command. Masking with 0xFFF0 strips the hit-test code: SC_MOVE | HTCAPTION is
// 0xF012 and matches SC_MOVE, 0xF010.
void systemCommand(Window* w, WPARAM command, LPARAM lParam) {
    HWND h = w->handle;
    // The low four bits belong to the system and say nothing here.
    switch (command & 0xFFF0) {
    case SC_SIZE:
        // Gets the whole command, as the low bits masked off above name the edge being dragged.
        trackMoveOrSize(h, command);
        break;
    case SC_MOVE:
        // A press on an icon that lets go where it was opens the icon's menu.
        if (trackMoveOrSize(h, command) == TrackEnd::IconClicked && IsWindow(h))
            SendMessage(h, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam);
        break;
    case SC_MINIMIZE:
        ShowWindow(h, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(h, SW_SHOWMAXIMIZED);
        break;
    case SC_RESTORE:
        ShowWindow(h, SW_RESTORE);
        break;
    case SC_CLOSE:
        // Goes through WM_CLOSE, so the window can ask the user or refuse before it is destroyed.
        SendMessage(h, WM_CLOSE, 0, 0);
        break;
    case SC_HSCROLL:
    case SC_VSCROLL:
        // The command still carries its hit-test code here, so it has to be masked again before
        // the comparison.
        trackWindowScrollBar(h, (command & 0xFFF0) == SC_VSCROLL ? SB_VERT : SB_HORZ, pointOf(lParam));
        break;
    case SC_MOUSEMENU:
        // The low bits say where the press was: on the menu bar, else the box.
        if ((command & 0x000F) == HTMENU)
            trackMenuByMouse(h, HTMENU, pointOf(lParam));
        else if (w->style & WS_SYSMENU)
            trackSystemMenu(h, false);
        break;
    case SC_KEYMENU:
        // The low word is the letter typed with Alt, or 0 when Alt or F10 was pressed by itself.
        trackMenuByKey(h, char(LOWORD(lParam)));
        break;
    default:
        // SC_TASKLIST, SC_NEXTWINDOW and the others have nothing to do in a
        // single program.
        break;
    }
}

void systemKeyDown(Window* w, WPARAM key, LPARAM lParam) {
    // Bit 29 of the key data is set while Alt is held. F10 arrives as a system key without it.
    bool alt = (lParam & (1L << 29)) != 0;
    if (alt && key == VK_F4) {
        // The focus may be in a control deep inside, but Alt+F4 closes the top-level window around
        // it. The command is posted, so the key's handling finishes before the window goes.
        Window* top = topLevelOf(w);
        if (top)
            PostMessage(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void systemChar(Window* w, WPARAM c, LPARAM lParam) {
    bool alt = (lParam & (1L << 29)) != 0;
    if (!alt)
        return;
    if (c == ' ') {
        SendMessage(w->handle, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return;
    }
    // Enter, Tab and Escape name no menu, so with Alt they are dropped here.
    if (c != '\r' && c != '\t' && c != 0x1B)
        SendMessage(w->handle, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(c));
}

// WM_SIZE and WM_MOVE come from here, the size first. A window that handles WM_WINDOWPOSCHANGED
// without passing it on gets neither from this code. Both describe the client area, not the whole
// window.
void positionChanged(Window* w, const WINDOWPOS* wp) {
    if (!wp)
        return;
    HWND h = w->handle;
    if (!(wp->flags & SWP_NOSIZE)) {
        WPARAM kind = w->isMinimized() ? SIZE_MINIMIZED : w->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
        SendMessage(h, WM_SIZE, kind,
                    MAKELPARAM(w->clientRect.right - w->clientRect.left, w->clientRect.bottom - w->clientRect.top));
        // The handler of WM_SIZE may destroy the window, so w is fetched again before WM_MOVE
        // reads its client rectangle.
        if (!(w = windowOf(h)))
            return;
    }
    if (!(wp->flags & SWP_NOMOVE))
        SendMessage(h, WM_MOVE, 0, MAKELPARAM(w->clientRect.left, w->clientRect.top));
}
} // namespace

} // namespace user

using user::Window;

// Dispatches on the message with the window already looked up. A handle with no window behind it
// gets 0 for every message.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = user::windowOf(hwnd);
    if (!w)
        return 0;
    switch (msg) {
    case WM_NCCREATE: {
        auto* cs = user::pointerFromParam<CREATESTRUCT>(lParam);
        // The name may be a resource number in place of a pointer, and reading that as text would
        // use a bad address.
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
            w->text = cs->lpszName;
        // Anything but TRUE would make the creation fail.
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        // Either form passes the window's rectangle in and takes the client rectangle back in the
        // same place. With wParam set it is the first of the three in NCCALCSIZE_PARAMS; the other
        // two are left as they came.
        if (wParam) {
            auto* params = user::pointerFromParam<NCCALCSIZE_PARAMS>(lParam);
            if (params)
                params->rgrc[0] = user::defaultClientRect(w, params->rgrc[0]);
        } else if (RECT* r = user::pointerFromParam<RECT>(lParam)) {
            *r = user::defaultClientRect(w, *r);
        }
        return 0;
    }
    case WM_NCPAINT:
        user::paintNonClient(w);
        return 0;
    case WM_NCACTIVATE:
        // Stored before the repaint, because the colours of an icon's title are chosen from it. A
        // hidden window just remembers it.
        w->frameActive = wParam != 0;
        if (w->isMinimized())
            user::invalidateIconTitle(w); // an icon's title is its caption
        else if (w->isVisibleFlag())
            user::paintNonClient(w);
        return TRUE;
    case WM_NCHITTEST:
        return user::defaultHitTest(w, user::pointOf(lParam));
    case WM_NCLBUTTONDOWN:
        user::nonClientButtonDown(w, wParam, lParam);
        return 0;
    case WM_NCLBUTTONDBLCLK:
        user::nonClientDoubleClick(w, wParam, lParam);
        return 0;
    case WM_SETCURSOR:
        return user::setCursor(w, wParam, lParam);
    case WM_MOUSEACTIVATE:
        return user::mouseActivate(w, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            // An icon has no client area to type into, so activating one takes the focus away from
            // every window.
            if (w->isMinimized())
                SetFocus(0);
            else
                SetFocus(hwnd);
        }
        return 0;
    case WM_ERASEBKGND:
        return user::eraseBackground(w, HDC(wParam));
    case WM_ICONERASEBKGND:
        return user::eraseIconBackground(w, HDC(wParam));
    case WM_PAINT:
        user::defaultPaint(w);
        return 0;
    case WM_SETTEXT:
        return user::setText(w, lParam);
    case WM_GETTEXT:
        return user::getText(w, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return LRESULT(w->text.size());
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        user::systemCommand(w, wParam, lParam);
        return 0;
    case WM_SYSKEYDOWN:
        user::systemKeyDown(w, wParam, lParam);
        return 0;
    case WM_SYSKEYUP:
        // Alt opens the menu on its release, and just if no other key was used with it; otherwise
        // each Alt shortcut would end in the menu bar. F10 needs no such test.
        if ((wParam == VK_MENU && user::altPressedAlone()) || wParam == VK_F10)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return 0;
    case WM_SYSCHAR:
        user::systemChar(w, wParam, lParam);
        return 0;
    case WM_QUERYDRAGICON:
        return w->windowClass ? LRESULT(w->windowClass->icon) : 0;
    case WM_CTLCOLOR:
        return user::defaultControlColor(HDC(wParam), INT(HIWORD(lParam)));
    // The limits the sender filled in stay as they are.
    case WM_GETMINMAXINFO:
        return 0;
    case WM_WINDOWPOSCHANGED:
        user::positionChanged(w, user::pointerFromParam<WINDOWPOS>(lParam));
        return 0;
    // TRUE is consent: 0 would keep an icon from opening or the session from ending.
    case WM_QUERYOPEN:
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        // The list box does what it would do without an owner.
        return -1;
    case WM_CANCELMODE:
        // Releases the capture just if this window holds it, so another window's drag isn't cut
        // short.
        if (GetCapture() == hwnd)
            ReleaseCapture();
        return 0;
    case WM_SHOWWINDOW:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    default:
        return 0;
    }
}
