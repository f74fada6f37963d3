// The program's message queue.
//
// Messages come out in the platform's order: posted messages, then the quit
// request, then input, then WM_PAINT for a window that needs painting, then
// WM_TIMER (WM_SYSTIMER for the system's own) for a due timer. The host is asked for input only when none of
// these is waiting: with the next timer's deadline when the caller waits,
// with the deadline now() when it only looks (PeekMessage).
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/messages.h"
#include "platform/os/types.h"

#include <deque>

namespace user {

// The queue of the window manager's state (UserState).
struct QueueState {
    std::deque<MSG> posted;
    std::deque<MSG> input;
    bool quitPosted = false;
    INT quitCode = 0;
    MSG lastMessage{}; // for GetMessagePos and GetMessageTime
};

// Input made from host events; the input layer queues it here.
void queueInput(const MSG& msg);
// Posts with the current time and cursor position.
bool postToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Forgets every message of a window that is being destroyed.
void dropWindowMessages(HWND hwnd);

// A window procedure call with the WH_CALLWNDPROC hook, as SendMessage does.
LRESULT sendMessageTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace user
