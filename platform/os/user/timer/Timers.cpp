/*
 * Keeps program and system timers in one table in the user state and turns due ones into messages.
 * SetTimer and setSystemTimer add or re-arm entries, takeDueTimer picks the earliest due one and
 * nextTimerDeadline tells how long a wait may last. The system flag is part of a timer's identity,
 * so equal window and id pairs of the two kinds stay apart. Times are 32-bit clock readings that
 * wrap, and are therefore compared by signed difference.
 */
#include "platform/os/user/timer/Timers.h"
#include "platform/os/windows.h"

#include "platform/host/Host.h"
#include "platform/os/user/internal.h"
#include "platform/os/user/startup/UserState.h"
#include "platform/os/user/window/Window.h"

#include <algorithm>
#include <vector>

namespace user {

namespace {
std::vector<Timer>& timers() { return userState().timers.timers; }

// The signed difference survives the clock's wrap: with due 0x10, now 0xFFFFFFF8 gives -24, not
// reached, and now 0x12 gives 2, reached. It holds while the two are less than 2^31 apart.
bool reached(uint32_t now, uint32_t due) { return int32_t(now - due) >= 0; }

// The pointer leads into the vector, so adding or erasing a timer can invalidate it.
Timer* find(HWND hwnd, UINT id, bool system = false) {
    for (Timer& t : timers())
        if (t.hwnd == hwnd && t.id == id && t.system == system)
            return &t;
    return nullptr;
}
} // namespace

bool takeDueTimer(MSG& msg, HWND filter, uint32_t now, bool remove, bool programTimers, bool systemTimers) {
    Timer* best = nullptr;
    for (Timer& t : timers()) {
        if (filter && t.hwnd != filter)
            continue;
        if (t.system ? !systemTimers : !programTimers)
            continue;
        if (!reached(now, t.due))
            continue;
        // The strict comparison lets the earlier table entry win when two timers are due at the
        // same time.
        if (!best || int32_t(t.due - best->due) < 0)
            best = &t;
    }
    if (!best)
        return false;
    msg.hwnd = best->hwnd;
    msg.message = best->system ? WM_SYSTIMER : WM_TIMER;
    msg.wParam = best->id;
    msg.lParam = best->proc ? paramFromFunction(best->proc) : 0;
    // Counting from now merges missed ticks: interval 50, due at 100 and taken at 230 gives one
    // message and a next due time of 280. Without remove, the timer stays due and is found again.
    if (remove)
        best->due = now + best->interval;
    return true;
}

uint32_t nextTimerDeadline() {
    uint32_t deadline = UINT32_MAX;
    bool any = false;
    uint32_t now = host::current().now();
    for (const Timer& t : timers()) {
        // UINT32_MAX is no neutral start for a wrapping comparison: a due time of 5 minus it is 6,
        // which looks later. The first timer is therefore taken through any.
        if (!any || int32_t(t.due - deadline) < 0)
            deadline = t.due;
        any = true;
    }
    if (!any)
        return UINT32_MAX;
    // A due time in the past waits not at all.
    return reached(now, deadline) ? now : deadline;
}

TIMERPROC timerProcedure(HWND hwnd, UINT id) {
    Timer* t = find(hwnd, id);
    return t ? t->proc : nullptr;
}

TIMERPROC systemTimerProcedure(HWND hwnd, UINT id) {
    Timer* t = find(hwnd, id, true);
    return t ? t->proc : nullptr;
}

bool setSystemTimer(HWND hwnd, UINT id, UINT interval, TIMERPROC proc) {
    if (!windowOf(hwnd) || !proc)
        return false;
    // An interval of 0 would leave the timer due again at the very moment it is re-armed.
    uint32_t ms = std::max<uint32_t>(interval, 1);
    uint32_t due = host::current().now() + ms;
    if (Timer* t = find(hwnd, id, true)) {
        t->interval = ms;
        t->due = due;
        t->proc = proc;
        return true;
    }
    timers().push_back({hwnd, id, ms, due, proc, true});
    return true;
}

void killSystemTimer(HWND hwnd, UINT id) {
    timers().erase(std::remove_if(timers().begin(), timers().end(),
                                  [&](const Timer& t) { return t.system && t.hwnd == hwnd && t.id == id; }),
                   timers().end());
}

void killWindowTimers(HWND hwnd) {
    timers().erase(std::remove_if(timers().begin(), timers().end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                   timers().end());
}

void failNextTimers(int n) { userState().timers.failuresArmed = std::max(n, 0); }

} // namespace user

UINT SetTimer(HWND hwnd, UINT idTimer, UINT uTimeout, TIMERPROC tmprc) {
    if (hwnd && !user::windowOf(hwnd))
        return 0;
    // An armed failure is used up only by a call that got past the window check.
    if (int& failures = user::userState().timers.failuresArmed; failures > 0) {
        --failures;
        return 0;
    }
    uint32_t interval = std::max<uint32_t>(uTimeout, 1);
    uint32_t due = host::current().now() + interval;
    if (hwnd) {
        if (user::Timer* t = user::find(hwnd, idTimer)) {
            t->interval = interval;
            t->due = due;
            t->proc = tmprc;
            return idTimer ? idTimer : 1;
        }
        user::timers().push_back({hwnd, idTimer, interval, due, tmprc});
        // The platform answers the id; 0 means failure, so a timer with id
        // 0 answers 1 (nonzero) while keeping its id.
        return idTimer ? idTimer : 1;
    }
    // Timers without a window get an id of the system's: the next free one,
    // and failure when every id is taken.
    size_t taken = size_t(std::count_if(user::timers().begin(), user::timers().end(),
                                        [](const user::Timer& t) { return t.hwnd == 0 && !t.system; }));
    if (taken >= 0xFFFF)
        return 0;
    UINT id = user::userState().timers.nextFreeId;
    // The count above guarantees a free id, so the search ends. It skips 0, which would read as
    // failure, including after nextFreeId wraps.
    while (user::find(0, id) || id == 0)
        ++id;
    // Moving on from the last id keeps a timer just killed from passing its id straight to the
    // next one.
    user::userState().timers.nextFreeId = UINT(id + 1);
    user::timers().push_back({0, id, interval, due, tmprc});
    return id;
}

BOOL KillTimer(HWND hwnd, UINT idTimer) {
    auto& timers = user::timers();
    // The stored id is what counts: a window's timer set with id 0 is found by 0, not by the 1
    // that SetTimer returned.
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const user::Timer& t) { return t.hwnd == hwnd && t.id == idTimer && !t.system; });
    if (it == timers.end())
        return FALSE;
    timers.erase(it);
    return TRUE;
}
