// A list box and a combo box (of any kind) of random styles driven by random
// sequences of their messages, keys, clicks, scrolls, focus changes and
// paints, under an owner that answers the owner-draw messages and now and
// then changes or destroys the box from inside them, as a program may.
#include "platform/host/ScriptExit.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/main/PlatformLifetime.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/internal.h"
#include "platform/os/windows.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

namespace {

struct Platform {
    // Members are built in the order they are declared, and the lifetime takes the host, so the
    // host must stay first.
    host::HeadlessHost host{640, 480};
    sixteen::PlatformLifetime lifetime{host, {}};
    // Nothing but polls comes: the input never ends.
    Platform() { host.setPollLimit(0x7FFFFFFF); }
};

// Never torn down: the process ends with the fuzzer.
void startPlatform() {
    // Made on the first call only. Windows and queued messages therefore outlast an input unless
    // it clears them away itself.
    static Platform* platform = new Platform;
    (void)platform;
}

// What the owner does while it answers: the input decides, within a depth,
// so that a callback never recurses without end.
struct Owner {
    // Null while no input may be drawn on; ownerProc then gives fixed answers and meddle does
    // nothing.
    FuzzedDataProvider* input = nullptr;
    // The list box is at 0 and the combo box at 1; other functions tell the kind of a box by
    // comparing its handle with the second.
    HWND boxes[2] = {0, 0};
    int depth = 0;
};
Owner owner;

// Declared ahead because the calls form a ring: ownerProc calls meddle, whose messages to a box
// can come back to ownerProc.
void meddle();

// Posted messages and paints, as the program's loop would dispatch them.
void pumpMessages(int most) {
    MSG msg;
    try {
        for (int i = 0; i < most && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i)
            DispatchMessage(&msg);
    } catch (const host::ScriptExit&) {
        // The headless host's input is over; nothing is left to dispatch.
    }
}

LRESULT ownerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_MEASUREITEM:
        // The height is stored before meddle runs, as meddle may destroy the box that is asking.
        // Heights run from 0 to 300, so an item may be flat or taller than its box.
        if (auto* mis = user::pointerFromParam<MEASUREITEMSTRUCT>(lParam))
            mis->itemHeight = owner.input ? owner.input->ConsumeIntegralInRange<UINT>(0, 300) : 12;
        meddle();
        return TRUE;
    case WM_COMPAREITEM:
        meddle();
        // Answers are drawn afresh each time and may contradict one another, so sorting must come
        // to an end without a consistent order.
        return owner.input ? owner.input->ConsumeIntegralInRange<int>(-1, 1) : 0;
    case WM_DRAWITEM:
    case WM_DELETEITEM:
    case WM_COMMAND:
        meddle();
        return TRUE;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        // For these two messages -2 means the owner has done everything, -1 asks for the default
        // action, and 0 or more names an item, which may lie past the last one.
        return owner.input ? owner.input->ConsumeIntegralInRange<int>(-2, 40) : -1;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

// The handle may belong to a box that has already been destroyed.
HWND boxFor(FuzzedDataProvider& input) { return owner.boxes[input.ConsumeBool() ? 1 : 0]; }

// A message of the box's own family with parameters that may be anything;
// pointer parameters point to buffers of the size the message needs.
void sendBoxMessage(FuzzedDataProvider& input, HWND box, bool combo) {
    const UINT first = combo ? UINT(CB_GETEDITSEL) : UINT(LB_ADDSTRING);
    const UINT last = combo ? UINT(CB_FINDSTRINGEXACT) : UINT(LB_FINDSTRINGEXACT);
    UINT msg = input.ConsumeIntegralInRange<UINT>(first, last);
    if (msg == LB_DIR || msg == CB_DIR)
        return; // the machine's files are no part of the input
    // Small numbers are likely to hit an item that exists; the other half of the draws may be any
    // value.
    WPARAM wParam = input.ConsumeBool() ? input.ConsumeIntegralInRange<WPARAM>(0, 40) : input.ConsumeIntegral<WPARAM>();
    std::string text = input.ConsumeRandomLengthString(40);
    std::vector<char> buffer;
    std::vector<INT> numbers;
    RECT rect{};
    LPARAM lParam = input.ConsumeIntegral<LPARAM>();
    // Compares with the constant of the box's own family only, so that a number is never taken for
    // a message of the other kind.
    auto is = [msg](UINT list, UINT comboMsg, bool forCombo) { return msg == (forCombo ? comboMsg : list); };
    auto either = [&](UINT list, UINT comboMsg) { return is(list, comboMsg, combo); };
    if (either(LB_ADDSTRING, CB_ADDSTRING) || either(LB_INSERTSTRING, CB_INSERTSTRING) ||
        either(LB_FINDSTRING, CB_FINDSTRING) || either(LB_FINDSTRINGEXACT, CB_FINDSTRINGEXACT) ||
        either(LB_SELECTSTRING, CB_SELECTSTRING)) {
        // Otherwise lParam stays a random number, which an owner-drawn box without strings keeps
        // as the item's data.
        if (input.ConsumeBool())
            lParam = user::paramFromPointer(text.c_str());
    } else if (either(LB_GETTEXT, CB_GETLBTEXT)) {
        // The length is asked first to size the buffer. An error answer of -1 counts as 0 and
        // gives one byte.
        LRESULT length = SendMessage(box, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, wParam, 0);
        if (!IsWindow(box))
            return;
        buffer.resize(size_t(length < 0 ? 0 : length) + 1);
        lParam = user::paramFromPointer(buffer.data());
    } else if (!combo && msg == LB_GETSELITEMS) {
        // The message writes up to wParam numbers, so the array gets exactly that many places.
        numbers.resize(wParam);
        lParam = user::paramFromPointer(numbers.data());
    } else if (!combo && msg == LB_SETTABSTOPS) {
        // Drawn again, so that the count sent matches the stops in the array.
        wParam = input.ConsumeIntegralInRange<WPARAM>(0, 8);
        for (WPARAM i = 0; i < wParam; ++i)
            numbers.push_back(input.ConsumeIntegral<INT>());
        lParam = user::paramFromPointer(numbers.data());
    } else if (either(LB_GETITEMRECT, CB_GETDROPPEDCONTROLRECT)) {
        lParam = user::paramFromPointer(&rect);
    }
    // The pointers lead to locals of this function, which is why the message is sent and not
    // posted: it is dealt with before they go.
    SendMessage(box, msg, wParam, lParam);
}

void sendInput(FuzzedDataProvider& input, HWND box) {
    static const UINT kinds[] = {WM_KEYDOWN,       WM_SYSKEYDOWN, WM_CHAR,      WM_LBUTTONDOWN,
                                 WM_LBUTTONDBLCLK, WM_MOUSEMOVE,  WM_LBUTTONUP, WM_VSCROLL,
                                 WM_HSCROLL,       WM_TIMER,      WM_CANCELMODE};
    UINT msg = kinds[input.ConsumeIntegralInRange<size_t>(0, std::size(kinds) - 1)];
    // Stays random for all but the two key messages, where it is replaced by a key from the list;
    // elsewhere it serves as character, scroll code or timer number.
    WPARAM wParam = input.ConsumeIntegral<WPARAM>();
    if (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) {
        static const WORD keys[] = {VK_UP,   VK_DOWN, VK_LEFT,  VK_RIGHT, VK_PRIOR,  VK_NEXT,
                                    VK_HOME, VK_END,  VK_SPACE, VK_F4,    VK_RETURN, VK_ESCAPE};
        wParam = keys[input.ConsumeIntegralInRange<size_t>(0, std::size(keys) - 1)];
    }
    LPARAM lParam =
        MAKELPARAM(input.ConsumeIntegralInRange<int>(-50, 250), input.ConsumeIntegralInRange<int>(-50, 250));
    SendMessage(box, msg, wParam, lParam);
}

void act(FuzzedDataProvider& input, HWND parent) {
    HWND box = boxFor(input);
    // An earlier step or meddle may have destroyed the box. The input still shrinks, as choosing
    // the box has used some of it.
    if (!IsWindow(box))
        return;
    const bool combo = box == owner.boxes[1];
    // Several numbers share a branch to weight it: three in ten for the box's own messages, two in
    // ten for keys and mouse.
    switch (input.ConsumeIntegralInRange<int>(0, 9)) {
    case 0:
    case 1:
    case 2:
        sendBoxMessage(input, box, combo);
        break;
    case 3:
    case 4:
        // A combo box's edit or list takes input of its own.
        if (HWND part = combo && input.ConsumeBool() ? GetWindow(box, GW_CHILD) : HWND(0))
            sendInput(input, part);
        else
            sendInput(input, box);
        break;
    case 5:
        SetFocus(input.ConsumeBool() ? box : parent);
        break;
    case 6:
        // UpdateWindow paints at once, so an owner-drawn box asks its owner to draw within this
        // step.
        InvalidateRect(box, nullptr, TRUE);
        UpdateWindow(box);
        break;
    case 7:
        MoveWindow(box, 10, 10, input.ConsumeIntegralInRange<INT>(0, 300), input.ConsumeIntegralInRange<INT>(0, 300),
                   TRUE);
        break;
    case 8: {
        std::string text = input.ConsumeRandomLengthString(20);
        SetWindowText(box, text.c_str());
        EnableWindow(box, input.ConsumeBool());
        break;
    }
    default:
        pumpMessages(50);
        break;
    }
}

void meddle() {
    // The order matters: an empty provider would answer 0 to the last question, and the owner
    // would then meddle at every callback. With input left it does so about one time in eight. The
    // depth lets one meddling happen inside another, but not a third inside those.
    if (!owner.input || owner.depth >= 2 || owner.input->remaining_bytes() == 0 ||
        owner.input->ConsumeIntegralInRange<int>(0, 7) != 0)
        return;
    ++owner.depth;
    FuzzedDataProvider& input = *owner.input;
    HWND box = boxFor(input);
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        DestroyWindow(box);
        break;
    case 1:
        SendMessage(box, box == owner.boxes[1] ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
        break;
    default:
        sendBoxMessage(input, box, box == owner.boxes[1]);
        break;
    }
    --owner.depth;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startPlatform();
    FuzzedDataProvider input(data, size);
    // The class is registered once because the platform outlives the input.
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc{};
        wc.lpfnWndProc = ownerProc;
        wc.lpszClassName = "FuzzOwner";
        RegisterClass(&wc);
        registered = true;
    }
    // Drops the handles and depth of the previous input. The input pointer stays null while the
    // parent is created.
    owner = Owner{};
    HWND parent = CreateWindow("FuzzOwner", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
    const DWORD listStyle = input.ConsumeIntegral<uint16_t>() & 0x1FFF;
    // The mask clears the low four bits to make room for the kind, 1 to 3: 0xABCD becomes 0x0BC0,
    // and kind 2 makes it 0x0BC2.
    const DWORD comboStyle = (input.ConsumeIntegral<uint16_t>() & 0x0FF0) | input.ConsumeIntegralInRange<DWORD>(1, 3);
    const DWORD bars = input.ConsumeBool() ? WS_VSCROLL | WS_HSCROLL : WS_VSCROLL;
    // Set before the boxes are created, so that the owner can already draw on it for messages sent
    // during their creation.
    owner.input = &input;
    owner.boxes[0] = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | bars | listStyle, 10, 10, 150, 120,
                                  parent, HMENU(1), 0, nullptr);
    owner.boxes[1] = CreateWindow("combobox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | comboStyle, 170, 10, 150, 150,
                                  parent, HMENU(2), 0, nullptr);
    while (input.remaining_bytes() > 0)
        act(input, parent);
    // The provider is a local of this call, and destroying the boxes can still send messages to
    // the owner.
    owner.input = nullptr;
    DestroyWindow(parent);
    // Empties the queue that the next input will share.
    pumpMessages(1000);
    return 0;
}
