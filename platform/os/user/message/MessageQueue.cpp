#include "platform/os/user/message/MessageQueue.h"
#include "platform/os/windows.h"

#include "platform/host/Host.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/user/input/Input.h"
#include "platform/os/user/message/Hooks.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/timer/Timers.h"
#include "platform/os/user/window/Window.h"

namespace user {

namespace {
QueueState& queue() { return userState().queue; }

struct Filter {
    HWND hwnd;
    UINT first;
    UINT last;

    bool window(HWND h) const { return hwnd == 0 || h == hwnd || IsChild(hwnd, h); }
    bool message(UINT m) const { return (first == 0 && last == 0) || (m >= first && m <= last); }
    bool matches(const MSG& msg) const { return window(msg.hwnd) && message(msg.message); }
};

MSG stamped(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{hwnd, message, wParam, lParam, host::current().now(), cursorPosition()};
    return msg;
}

bool takeFrom(std::deque<MSG>& queue, const Filter& filter, bool remove, MSG& out) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!filter.matches(*it))
            continue;
        out = *it;
        if (remove)
            queue.erase(it);
        return true;
    }
    return false;
}

// One look at everything that is waiting, without asking the host.
bool takeWaiting(const Filter& filter, bool remove, MSG& out) {
    QueueState& q = queue();
    if (takeFrom(q.posted, filter, remove, out))
        return true;
    if (q.quitPosted && filter.message(WM_QUIT)) {
        out = stamped(0, WM_QUIT, WPARAM(q.quitCode), 0);
        if (remove)
            q.quitPosted = false;
        return true;
    }
    if (takeFrom(q.input, filter, remove, out))
        return true;
    if (filter.message(WM_PAINT)) {
        if (HWND hwnd = windowNeedingPaint(filter.hwnd)) {
            out = stamped(hwnd, WM_PAINT, 0, 0);
            return true;
        }
    }
    if (filter.message(WM_TIMER) || filter.message(WM_SYSTIMER)) {
        uint32_t now = host::current().now();
        MSG timer{};
        HWND only = filter.hwnd;
        if (takeDueTimer(timer, only, now, remove, filter.message(WM_TIMER), filter.message(WM_SYSTIMER))) {
            out = stamped(timer.hwnd, timer.message, timer.wParam, timer.lParam);
            return true;
        }
    }
    return false;
}

void delivered(MSG& msg) {
    if (hasHooks(WH_GETMESSAGE))
        callHooks(WH_GETMESSAGE, HC_ACTION, 0, paramFromPointer(&msg));
    queue().lastMessage = msg;
}

// Asks the host for one event and turns it into messages. False when the
// deadline passed without one.
bool askHost(uint32_t deadline) {
    host::Event event;
    if (!host::current().waitEvent(event, deadline))
        return false;
    handleHostEvent(event);
    return true;
}

bool fetch(MSG* lpmsg, HWND hwnd, UINT first, UINT last, bool remove, bool wait) {
    Filter filter{hwnd, first, last};
    MSG msg{};
    for (;;) {
        if (takeWaiting(filter, remove, msg)) {
            if (remove)
                delivered(msg);
            if (lpmsg)
                *lpmsg = msg;
            return true;
        }
        gdi::flushScreen();
        if (!wait) {
            // A look only: the host is polled while it has events that make
            // no message (a move over a disabled window, say).
            while (askHost(host::current().now())) {
                if (takeWaiting(filter, remove, msg)) {
                    if (remove)
                        delivered(msg);
                    if (lpmsg)
                        *lpmsg = msg;
                    return true;
                }
            }
            return false;
        }
        askHost(nextTimerDeadline());
    }
}
} // namespace

void queueInput(const MSG& msg) {
    // Mouse moves to the same window merge, as the platform keeps one.
    std::deque<MSG>& input = queue().input;
    if (msg.message == WM_MOUSEMOVE && !input.empty() && input.back().message == WM_MOUSEMOVE &&
        input.back().hwnd == msg.hwnd) {
        input.back() = msg;
        return;
    }
    input.push_back(msg);
}

bool postToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    queue().posted.push_back(stamped(hwnd, message, wParam, lParam));
    host::current().wake();
    return true;
}

void dropWindowMessages(HWND hwnd) {
    auto drop = [hwnd](std::deque<MSG>& q) {
        for (auto it = q.begin(); it != q.end();)
            it = it->hwnd == hwnd ? q.erase(it) : it + 1;
    };
    drop(queue().posted);
    drop(queue().input);
}

LRESULT sendMessageTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = windowOf(hwnd);
    if (!w || !w->proc)
        return 0;
    if (hasHooks(WH_CALLWNDPROC)) {
        CWPSTRUCT cwp{lParam, wParam, message, hwnd};
        callHooks(WH_CALLWNDPROC, HC_ACTION, 1, paramFromPointer(&cwp));
        message = cwp.message;
        wParam = cwp.wParam;
        lParam = cwp.lParam;
        w = windowOf(hwnd);
        if (!w || !w->proc)
            return 0;
    }
    return w->proc(hwnd, message, wParam, lParam);
}

} // namespace user

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        std::vector<HWND> targets;
        if (user::Window* d = user::desktop())
            for (user::Window* w : d->children)
                targets.push_back(w->handle);
        for (HWND h : targets)
            user::sendMessageTo(h, msg, wParam, lParam);
        return 0;
    }
    return user::sendMessageTo(hwnd, msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        if (user::Window* d = user::desktop())
            for (user::Window* w : d->children)
                user::postToQueue(w->handle, msg, wParam, lParam);
        return TRUE;
    }
    if (hwnd && !user::windowOf(hwnd))
        return FALSE;
    return user::postToQueue(hwnd, msg, wParam, lParam) ? TRUE : FALSE;
}

void PostQuitMessage(INT nExitCode) {
    user::queue().quitPosted = true;
    user::queue().quitCode = nExitCode;
    host::current().wake();
}

BOOL GetMessage(MSG* lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax) {
    MSG msg{};
    user::fetch(&msg, hwnd, uMsgFilterMin, uMsgFilterMax, true, true);
    if (lpmsg)
        *lpmsg = msg;
    return msg.message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax, UINT fuRemove) {
    return user::fetch(lpmsg, hwnd, uMsgFilterMin, uMsgFilterMax, (fuRemove & PM_REMOVE) != 0, false) ? TRUE : FALSE;
}

void WaitMessage() {
    user::Filter all{0, 0, 0};
    MSG msg{};
    while (!user::takeWaiting(all, false, msg)) {
        gdi::flushScreen();
        user::askHost(user::nextTimerDeadline());
    }
}

BOOL TranslateMessage(const MSG* lpmsg) {
    if (!lpmsg)
        return FALSE;
    return user::translateKeyMessage(*lpmsg) ? TRUE : FALSE;
}

LONG DispatchMessage(const MSG* lpmsg) {
    if (!lpmsg)
        return 0;
    if (lpmsg->message == WM_SYSTIMER) {
        if (TIMERPROC proc = user::systemTimerProcedure(lpmsg->hwnd, lpmsg->wParam))
            proc(lpmsg->hwnd, WM_SYSTIMER, lpmsg->wParam, host::current().now());
        return 0;
    }
    if (lpmsg->message == WM_TIMER && lpmsg->lParam != 0) {
        if (TIMERPROC proc = user::timerProcedure(lpmsg->hwnd, lpmsg->wParam)) {
            proc(lpmsg->hwnd, WM_TIMER, lpmsg->wParam, host::current().now());
            return 0;
        }
    }
    user::Window* w = user::windowOf(lpmsg->hwnd);
    if (!w || !w->proc)
        return 0;
    return w->proc(lpmsg->hwnd, lpmsg->message, lpmsg->wParam, lpmsg->lParam);
}

DWORD GetMessagePos() {
    const MSG& last = user::queue().lastMessage;
    return DWORD(WORD(last.pt.x)) | DWORD(WORD(last.pt.y)) << 16;
}

LONG GetMessageTime() { return LONG(user::queue().lastMessage.time); }

// The program is the only task, so no message ever comes from another one.
BOOL InSendMessage() { return FALSE; }

void ReplyMessage(LRESULT) {}
