// Window timers, due by the host's clock.
//
// A timer is due when host now() reaches its due time; the queue makes one
// WM_TIMER of it when nothing else is waiting, and the timer's next due time
// counts from then, so at most one WM_TIMER per timer is ever pending.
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
};

// The timers of the window manager's state (UserState).
struct TimerTable {
    std::vector<Timer> timers;
    UINT nextFreeId = 1; // for the next timer without a window
};

// The first due timer matching the filter (hwnd 0 matches every window);
// fills msg and re-arms the timer when remove is true.
bool takeDueTimer(MSG& msg, HWND filter, uint32_t now, bool remove);
// The earliest due time, UINT32_MAX without timers.
uint32_t nextTimerDeadline();
// The procedure of a timer, for DispatchMessage; nullptr for none.
TIMERPROC timerProcedure(HWND hwnd, UINT id);
void killWindowTimers(HWND hwnd);

} // namespace user
