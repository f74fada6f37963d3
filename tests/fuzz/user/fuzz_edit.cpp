// Random message sequences to an edit control, as a careless program and a
// busy user would send them: characters and keys, the EM_ messages with any
// index and honest buffers, texts, the clipboard, the mouse, scrolling,
// fonts, sizes and styles, memory running out, and a program that shrinks,
// fills or frees the text's block behind the edit's back.
//
// After each step: the edit is alive, its selection and lines lie within
// its text, and the lines it kept by updating are the lines it would make
// afresh.
#include "platform/host/headless/HeadlessHost.h"
#include "platform/main/PlatformLifetime.h"
#include "platform/os/gdi/internal.h"
#include "platform/os/kernel/internal.h"
#include "platform/os/user/controls/edit/EditControl.h"
#include "platform/os/user/internal.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Stops the run at the first broken promise, naming its line.
#define check(condition) checkAt((condition), __LINE__)
// Takes the line from the macro, so the report names the place of the check and not this function.
// The message goes out first because the trap ends the process at once.
void checkAt(bool condition, int line) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_edit.cpp:%d: check failed\n", line);
    __builtin_trap();
}

// The folder is made on the first call and then shared by every input of the process. mkdtemp
// fills in the X's of the pattern in place and gives null when it fails; plain /tmp then serves
// instead.
const std::string& windowsDirectory() {
    static std::string directory = [] {
        std::string pattern = "/tmp/sixteen-fuzz-edit-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        return std::string(made ? made : "/tmp");
    }();
    return directory;
}

LRESULT ownerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Two hundred messages at most, so that a message whose handling posts another cannot hold the run
// for ever. PeekMessage comes back at once when the queue is empty.
void pump() {
    MSG msg;
    for (int i = 0; i < 200 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Bit i of a number from the input switches entry i on: 0x0005 gives ES_CENTER and ES_MULTILINE.
// Moving an entry therefore changes what a saved input does.
const DWORD kStyleBits[] = {ES_CENTER,     ES_RIGHT,       ES_MULTILINE,   ES_UPPERCASE, ES_LOWERCASE,
                            ES_PASSWORD,   ES_AUTOVSCROLL, ES_AUTOHSCROLL, ES_NOHIDESEL, ES_READONLY,
                            ES_WANTRETURN, WS_VSCROLL,     WS_HSCROLL,     WS_BORDER};

const WORD kKeys[] = {VK_LEFT,  VK_RIGHT, VK_UP,     VK_DOWN,   VK_HOME, VK_END,
                      VK_PRIOR, VK_NEXT,  VK_DELETE, VK_INSERT, VK_BACK, VK_RETURN};

// Text with the characters that matter most to an edit: line breaks, tabs,
// blanks and letters.
std::string someText(FuzzedDataProvider& in, size_t most) {
    std::string text = in.ConsumeRandomLengthString(most);
    if (in.ConsumeBool()) {
        // The literal's closing NUL is counted by sizeof, hence the minus one: seven pieces. The
        // byte 'A' is 65, and 65 % 7 is 2, a blank. Without the unsigned cast a byte above 127
        // could give a negative index.
        static const char pieces[] = "ab \t\r\n.";
        for (char& c : text)
            c = pieces[static_cast<unsigned char>(c) % (sizeof pieces - 1)];
    }
    return text;
}

// The lines the edit keeps are those it would make afresh.
void checkLayout(HWND edit) {
    // Looked up afresh at each call and checked, as everything below reads the control's own
    // fields.
    user::EditControl* e = user::findWindowState<user::EditControl>(edit);
    check(e != nullptr);
    std::string_view text = e->text();
    user::EditLayout fresh;
    fresh.configure(e->layout.mode(), int32_t(e->format.right) - e->format.left);
    fresh.reset(text, e->metrics);
    // The program may have changed the block: the next message measures it.
    if (e->layout[e->layout.count() - 1].end != text.size())
        return;
    // The counts must agree before the loop, which indexes both layouts by the fresh one's count.
    check(fresh.count() == e->layout.count());
    for (size_t i = 0; i < fresh.count(); ++i) {
        check(fresh[i].start == e->layout[i].start);
        check(fresh[i].end == e->layout[i].end);
        check(fresh[i].width == e->layout[i].width);
        check(fresh[i].hardBreak == e->layout[i].hardBreak);
    }
    check(fresh.widest() == e->layout.widest());
}

// Asks through messages, as a program would, and sets the answers against the control's own state.
// The messages come first because a block changed behind the edit's back is measured only by the
// next message; lengths read before that could be out of date.
void checkAnswers(HWND edit) {
    const LRESULT length = SendMessage(edit, WM_GETTEXTLENGTH, 0, 0);
    // With EM_FMTLINES each wrapped line adds three characters.
    check(length >= 0 && length <= 4 * LRESULT(user::EditBuffer::kMaxLength));
    // A buffer's size travels in 16 bits.
    const size_t room = std::min<size_t>(size_t(length) + 1, 0xFFFF);
    // One byte more than the edit is told of, filled with '#', shows a write past the end. With
    // five characters room is 6 and the buffer 7: the answer must be 5, text[5] the NUL and
    // text[6] still '#'.
    std::vector<char> text(room + 1, '#');
    const LRESULT got = SendMessage(edit, WM_GETTEXT, WPARAM(room), user::paramFromPointer(text.data()));
    check(size_t(got) == room - 1 && text[size_t(got)] == '\0' && text[room] == '#');
    // The answer packs both ends of the selection: the start in the low word, the end in the high
    // word.
    const DWORD sel = DWORD(SendMessage(edit, EM_GETSEL, 0, 0));
    const LRESULT raw = SendMessage(edit, EM_LINEINDEX, SendMessage(edit, EM_GETLINECOUNT, 0, 0) - 1, 0);
    check(raw >= 0);
    user::EditControl* e = user::findWindowState<user::EditControl>(edit);
    const UINT characters = e->length();
    check(LOWORD(sel) <= HIWORD(sel) && HIWORD(sel) <= characters);
    const LRESULT lines = SendMessage(edit, EM_GETLINECOUNT, 0, 0);
    check(lines >= 1);
    LRESULT previous = -1;
    for (LRESULT line = 0; line < lines && line < 64; ++line) {
        const LRESULT start = SendMessage(edit, EM_LINEINDEX, WPARAM(line), 0);
        check(start > previous && start <= LRESULT(characters));
        previous = start;
    }
    // Lines count from 0, so the line count itself is the first number past the last line.
    check(SendMessage(edit, EM_LINEINDEX, WPARAM(lines), 0) == -1);
    checkLayout(edit);
}

void step(FuzzedDataProvider& in, HWND owner, HWND edit, host::HeadlessHost& host) {
    // Both ends of the range count: 27 reaches the default branch, which only pumps. A new case
    // needs a higher upper bound, or it takes over the number of the default.
    switch (in.ConsumeIntegralInRange(0, 27)) {
    case 0:
        SendMessage(edit, WM_CHAR, in.ConsumeIntegral<uint8_t>(), 1);
        break;
    case 1: {
        // The high bit marks a key as held. All other keys are up, and this state stays in force
        // for later steps until this case runs again.
        BYTE keys[256] = {};
        keys[VK_SHIFT] = in.ConsumeBool() ? 0x80 : 0;
        keys[VK_CONTROL] = in.ConsumeBool() ? 0x80 : 0;
        SetKeyboardState(keys);
        const WORD key = kKeys[in.ConsumeIntegralInRange<size_t>(0, std::size(kKeys) - 1)];
        // Bit 29 of lParam says that Alt was down when the key was pressed. It is drawn apart from
        // the message, so the two may disagree.
        SendMessage(edit, in.ConsumeBool() ? WM_KEYDOWN : WM_SYSKEYDOWN, key, in.ConsumeBool() ? (1L << 29) : 0);
        break;
    }
    case 2:
        // The 32 random bits carry both ends of the selection, one in each word, so they may lie
        // past the text or be the wrong way round.
        SendMessage(edit, EM_SETSEL, in.ConsumeBool(), LPARAM(in.ConsumeIntegral<uint32_t>()));
        break;
    case 3: {
        std::string text = someText(in, 64);
        SendMessage(edit, EM_REPLACESEL, 0, user::paramFromPointer(text.c_str()));
        break;
    }
    case 4: {
        // The long run of one letter passes 32767, where a signed 16-bit count would turn
        // negative, and costs only a few bytes of input.
        std::string text = in.ConsumeBool() ? someText(in, 300) : std::string(in.ConsumeIntegralInRange(0, 40000), 'x');
        SetWindowText(edit, text.c_str());
        break;
    }
    case 5:
        SendMessage(edit, EM_LIMITTEXT, in.ConsumeIntegral<uint16_t>(), 0);
        break;
    case 6: {
        // EM_GETLINE reads the buffer's size from its first word. The buffer therefore has at
        // least two bytes, even when the size written there is 0 or 1.
        const WORD room = in.ConsumeIntegralInRange<WORD>(0, 600);
        std::vector<char> buffer(std::max<size_t>(room, 2));
        std::memcpy(buffer.data(), &room, sizeof room);
        const LRESULT n =
            SendMessage(edit, EM_GETLINE, in.ConsumeIntegral<uint16_t>(), user::paramFromPointer(buffer.data()));
        check(n >= 0 && n <= room);
        break;
    }
    case 7: {
        static const UINT asks[] = {EM_LINEINDEX, EM_LINELENGTH, EM_LINEFROMCHAR, EM_GETFIRSTVISIBLELINE,
                                    EM_CANUNDO,   EM_GETMODIFY,  EM_GETHANDLE,    EM_GETLINECOUNT};
        SendMessage(edit, asks[in.ConsumeIntegralInRange<size_t>(0, std::size(asks) - 1)],
                    in.ConsumeIntegral<uint16_t>(), 0);
        break;
    }
    case 8:
        if (in.ConsumeBool())
            SendMessage(edit, EM_SCROLL, in.ConsumeIntegralInRange(0, 9), 0);
        else
            SendMessage(edit, EM_LINESCROLL, 0, LPARAM(in.ConsumeIntegral<uint32_t>()));
        break;
    case 9: {
        // Nothing puts the corners in order, so the right may lie left of the left edge. The
        // remainders below keep their sign: -120 % 50 is -20.
        RECT r{in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>(),
               in.ConsumeIntegral<int16_t>()};
        if (in.ConsumeBool()) // within reason, for the layout's sake
            r = RECT{INT(r.left % 50), INT(r.top % 50), INT(r.right % 400), INT(r.bottom % 300)};
        SendMessage(edit, in.ConsumeBool() ? EM_SETRECT : EM_SETRECTNP, 0,
                    in.ConsumeBool() ? user::paramFromPointer(&r) : 0);
        break;
    }
    case 10: {
        INT stops[8];
        const size_t count = in.ConsumeIntegralInRange<size_t>(0, 8);
        for (size_t i = 0; i < count; ++i)
            stops[i] = in.ConsumeIntegral<int16_t>();
        // The count never exceeds the eight entries of the array, and only entries set by the loop
        // are counted. The stops may be negative or out of order.
        SendMessage(edit, EM_SETTABSTOPS, WPARAM(count), user::paramFromPointer(stops));
        break;
    }
    case 11:
        SendMessage(edit, EM_SETPASSWORDCHAR, in.ConsumeIntegral<uint8_t>(), 0);
        break;
    case 12:
        SendMessage(edit, EM_FMTLINES, in.ConsumeBool(), 0);
        break;
    case 13: {
        static const UINT undo[] = {EM_UNDO, WM_UNDO, EM_EMPTYUNDOBUFFER, EM_SETMODIFY};
        SendMessage(edit, undo[in.ConsumeIntegralInRange<size_t>(0, 3)], in.ConsumeBool(), 0);
        break;
    }
    case 14: {
        static const UINT commands[] = {WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR};
        SendMessage(edit, commands[in.ConsumeIntegralInRange<size_t>(0, 3)], 0, 0);
        break;
    }
    case 15:
        // Only the host's clipboard is filled here; a later WM_PASTE brings the text into the
        // edit.
        host.setClipboardText(someText(in, 200));
        break;
    case 16: {
        static const UINT mouse[] = {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
        // The range reaches beyond the edit on every side. The messages go straight to it, so a
        // move or a button release may come with no press before it.
        const INT x = in.ConsumeIntegralInRange<INT>(-100, 400), y = in.ConsumeIntegralInRange<INT>(-100, 300);
        SendMessage(edit, mouse[in.ConsumeIntegralInRange<size_t>(0, 3)], in.ConsumeBool() ? MK_SHIFT : 0,
                    MAKELPARAM(x, y));
        break;
    }
    case 17:
        SendMessage(edit, in.ConsumeBool() ? WM_VSCROLL : WM_HSCROLL, in.ConsumeIntegralInRange(0, 9),
                    MAKELPARAM(in.ConsumeIntegral<uint16_t>(), 0));
        break;
    case 18:
        // The failures are left pending, to strike in the checks after this step or in a later
        // one.
        kernel::failNextAllocations(in.ConsumeIntegralInRange(0, 2));
        break;
    case 19: {
        // The program at work on the handed-out block.
        HGLOBAL block = HGLOBAL(SendMessage(edit, EM_GETHANDLE, 0, 0));
        if (!block)
            break;
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0:
            // The edit is not told of the new size, which is why checkLayout gives up when the
            // last kept line no longer ends where the text does.
            GlobalReAlloc(block, in.ConsumeIntegralInRange<DWORD>(0, 2000), GMEM_MOVEABLE);
            break;
        case 1:
            // The edit is not told that its block is gone, yet the checks after this step still
            // ask for its text, selection and lines.
            GlobalFree(block);
            break;
        default:
            if (char* p = static_cast<char*>(GlobalLock(block))) {
                std::string bytes = in.ConsumeRandomLengthString(64);
                std::memcpy(p, bytes.data(), std::min<size_t>(bytes.size(), GlobalSize(block)));
                GlobalUnlock(block);
            }
            // Changed in place, the text is handed back, as the platform asks.
            SendMessage(edit, EM_SETHANDLE, WPARAM(block), 0);
        }
        break;
    }
    case 20: {
        std::string bytes = someText(in, 200);
        // With no extra byte the text fills the block and has no NUL after it. The block may also
        // be 0, when an earlier step has asked for allocations to fail.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(bytes.size() + in.ConsumeIntegralInRange(0, 2)));
        if (char* p = block ? static_cast<char*>(GlobalLock(block)) : nullptr) {
            std::memcpy(p, bytes.data(), std::min<size_t>(bytes.size(), GlobalSize(block)));
            GlobalUnlock(block);
        }
        // Whichever block the edit does not hold afterwards is freed here. Say it held A and is
        // offered B: if it now answers B, A is freed; if it still answers A, B is freed. If it
        // held none and still answers 0, the second branch frees B.
        HGLOBAL old = HGLOBAL(SendMessage(edit, EM_GETHANDLE, 0, 0));
        SendMessage(edit, EM_SETHANDLE, WPARAM(block), 0);
        if (HGLOBAL(SendMessage(edit, EM_GETHANDLE, 0, 0)) != old && old)
            GlobalFree(old);
        else if (block && HGLOBAL(SendMessage(edit, EM_GETHANDLE, 0, 0)) != block)
            GlobalFree(block);
        break;
    }
    case 21: {
        static const INT fonts[] = {SYSTEM_FONT, ANSI_VAR_FONT, ANSI_FIXED_FONT, OEM_FIXED_FONT};
        SendMessage(edit, WM_SETFONT, WPARAM(GetStockObject(fonts[in.ConsumeIntegralInRange<size_t>(0, 3)])),
                    in.ConsumeBool());
        break;
    }
    case 22:
        // Width and height may be 0, which leaves no room to lay out text.
        SetWindowPos(edit, 0, 0, 0, in.ConsumeIntegralInRange(0, 300), in.ConsumeIntegralInRange(0, 200),
                     SWP_NOMOVE | SWP_NOZORDER);
        break;
    case 23:
        SendMessage(edit, EM_SETREADONLY, in.ConsumeBool(), 0);
        break;
    case 24:
        SetFocus(in.ConsumeBool() ? edit : owner);
        break;
    case 25:
        // The clock moves before the pump, so that timers which have fallen due can be dispatched
        // in the same step.
        host.advanceClock(in.ConsumeIntegralInRange(0, 600));
        pump();
        break;
    case 26: {
        // The extra byte is a guard past the size the edit is told. For size 10 the answer is at
        // most 9, as the NUL needs a place, and buffer[10] stays '#'; for size 0 the answer must
        // be 0.
        const size_t size = in.ConsumeIntegralInRange<size_t>(0, 300);
        std::vector<char> buffer(size + 1, '#');
        const LRESULT n = SendMessage(edit, WM_GETTEXT, WPARAM(size), user::paramFromPointer(buffer.data()));
        check(n >= 0 && (size == 0 ? n == 0 : size_t(n) < size) && buffer[size] == '#');
        break;
    }
    default:
        pump();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Host and platform are made anew for each input, so the window class is registered each time
    // too. The platform is given the host and is declared after it, so it is torn down first.
    host::HeadlessHost host(320, 240);
    kernel::StartupInfo info;
    info.windowsDirectory = windowsDirectory();
    sixteen::PlatformLifetime platform(host, info);

    WNDCLASS wc{};
    wc.lpfnWndProc = ownerProc;
    wc.lpszClassName = "FuzzOwner";
    RegisterClass(&wc);
    HWND owner = CreateWindow("FuzzOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 220, 0, 0, 0, nullptr);
    DWORD style = WS_CHILD | WS_VISIBLE;
    const uint16_t bits = in.ConsumeIntegral<uint16_t>();
    for (size_t i = 0; i < std::size(kStyleBits); ++i)
        if (bits & (1u << i))
            style |= kStyleBits[i];
    std::string initial = someText(in, 100);
    HWND edit = CreateWindow("edit", initial.c_str(), style, 5, 5, in.ConsumeIntegralInRange(0, 280),
                             in.ConsumeIntegralInRange(0, 200), owner, HMENU(1), 0, nullptr);
    if (edit) {
        SetFocus(edit);
        // Ends with the input because an empty provider hands out the lowest value of each range,
        // which would repeat case 0 up to the limit.
        for (int n = 0; n < 200 && in.remaining_bytes() > 0; ++n) {
            step(in, owner, edit, host);
            // Comes before checkAnswers, which needs a living edit to find its state.
            check(IsWindow(edit));
            checkAnswers(edit);
        }
        pump();
    }
    // Failures still pending would otherwise strike while the windows are being destroyed.
    kernel::failNextAllocations(0);
    DestroyWindow(owner);
    return 0;
}
