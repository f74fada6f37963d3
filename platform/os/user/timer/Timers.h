// Window timers, due by the host's clock.
//
// A timer is due when host now() reaches its due time; the queue makes one
// WM_TIMER of it when nothing else is waiting, and the timer's next due time
// counts from then, so at most one WM_TIMER per timer is ever pending.
//
// The system keeps timers of its own beside the program's (the caret's
// blink, an edit's scrolling while the mouse holds a selection past its
// edge). They come as WM_SYSTIMER, and DispatchMessage calls their
// procedure, so no window procedure has to know them; SetTimer and KillTimer
// never meet them, whatever ids the program picks.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/messages.h"
#include "platform/os/types.h"

#include <cstdint>
#include <vector>

namespace user {

struct Timer {
    HWND hwnd;
    UINT id;
    uint32_t interval;
    uint32_t due;
    TIMERPROC proc;
    bool system = false;
};

// The timers of the window manager's state (UserState).
struct TimerTable {
    std::vector<Timer> timers;
    UINT nextFreeId = 1;   // for the next timer without a window
    int failuresArmed = 0; // SetTimer calls still to fail (failNextTimers)
};

// The first due timer matching the filter (hwnd 0 matches every window) of
// the kinds asked for; fills msg (WM_TIMER or WM_SYSTIMER) and re-arms the
// timer when remove is true.
bool takeDueTimer(MSG& msg, HWND filter, uint32_t now, bool remove, bool programTimers, bool systemTimers);
// The earliest due time, UINT32_MAX without timers.
uint32_t nextTimerDeadline();
// The procedure of a timer, for DispatchMessage; nullptr for none.
TIMERPROC timerProcedure(HWND hwnd, UINT id);
TIMERPROC systemTimerProcedure(HWND hwnd, UINT id);
// Every timer of the window, the program's and the system's.
void killWindowTimers(HWND hwnd);

// The ids of the system's timers, one per use, so that two uses on one
// window (the caret's blink in an edit that scrolls) never meet.
enum SystemTimerId : UINT {
    kCaretBlinkTimer = 1,
    kEditAutoScrollTimer = 2,
};

// A system timer of a live window, replacing one of the same id; false for
// a handle that names no window or a timer without a procedure.
bool setSystemTimer(HWND hwnd, UINT id, UINT interval, TIMERPROC proc);
void killSystemTimer(HWND hwnd, UINT id);

} // namespace user
