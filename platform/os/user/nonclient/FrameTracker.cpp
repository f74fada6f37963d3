#include "platform/os/user/nonclient/FrameTracker.h"

#include "platform/os/user/input/Input.h"
#include "platform/os/user/nonclient/DragOutline.h"
#include "platform/os/user/nonclient/Frame.h"
#include "platform/os/user/paint/Painting.h"
#include "platform/os/user/window/Placement.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/user/window/WindowClass.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace user {

namespace {

constexpr int kKeyStep = 8;
// How much of a moved window stays on the screen, across and down.
constexpr int kKeptOnScreen = 8;

// The edges that follow the mouse while sizing.
enum Edge { Left = 1, Right = 2, Top = 4, Bottom = 8 };

// SC_SIZE's low bits, 1 to 8, as edges.
int edgesOfCommand(WPARAM command) {
    static const int edges[9] = {0, Left, Right, Top, Top | Left, Top | Right, Bottom, Bottom | Left, Bottom | Right};
    WPARAM code = command & 0x000F;
    return code <= 8 ? edges[code] : 0;
}

HCURSOR cursorForEdges(int edges) {
    bool horizontal = edges & (Left | Right), vertical = edges & (Top | Bottom);
    if (horizontal && vertical)
        return LoadCursor(0, (edges == (Top | Left) || edges == (Bottom | Right)) ? IDC_SIZENWSE : IDC_SIZENESW);
    if (horizontal)
        return LoadCursor(0, IDC_SIZEWE);
    if (vertical)
        return LoadCursor(0, IDC_SIZENS);
    return LoadCursor(0, IDC_SIZE);
}

POINT centreOf(const RECT& r) { return POINT{INT((r.left + r.right) / 2), INT((r.top + r.bottom) / 2)}; }

// Everything waiting to be painted is painted now, so that nothing paints
// over the outline once it shows.
void paintPending() {
    if (Window* d = desktop())
        updateNow(d, true);
}

HCURSOR dragCursorOf(HWND hwnd) {
    HCURSOR cursor = HCURSOR(SendMessage(hwnd, WM_QUERYDRAGICON, 0, 0));
    if (!cursor)
        if (Window* w = windowOf(hwnd); w && w->windowClass)
            cursor = w->windowClass->icon;
    return cursor;
}

class FrameTracker {
public:
    FrameTracker(HWND hwnd, WPARAM command)
        : hwnd_(hwnd), sizing_((command & 0xFFF0) == SC_SIZE),
          keyboard_(sizing_ ? edgesOfCommand(command) == 0 : (command & 0x000F) != HTCAPTION),
          edges_(sizing_ ? edgesOfCommand(command) : 0) {}

    // A tracker left by an exception (the script ending inside the loop)
    // still gives the capture back; the outline goes with its object.
    ~FrameTracker() {
        if (GetCapture() == hwnd_)
            ReleaseCapture();
    }
    FrameTracker(const FrameTracker&) = delete;
    FrameTracker& operator=(const FrameTracker&) = delete;

    TrackEnd run() {
        if (begin())
            loop();
        return finish();
    }

private:
    bool begin() {
        Window* w = windowOf(hwnd_);
        if (!w || w->isMaximized() || (sizing_ && w->isMinimized()))
            return false;
        iconic_ = w->isMinimized();
        initial_ = start_ = current_ = toRect(windowRectOnScreen(w));
        area_ = w->parent ? toRect(clientRectOnScreen(w->parent)) : start_;
        if (sizing_) {
            limits_ = defaultMinMaxInfo(w);
            limits_.ptReserved = POINT{INT(start_.right - start_.left), INT(start_.bottom - start_.top)};
            SendMessage(hwnd_, WM_GETMINMAXINFO, 0, paramFromPointer(&limits_));
            if (!alive(hwnd_))
                return false;
        }
        origin_ = cursorPosition();
        if (keyboard_) {
            // The mouse goes to the middle of the caption (of an icon, of the
            // window being sized) and the moves start from there.
            RECT caption = captionRect(hwnd_);
            OffsetRect(&caption, start_.left, start_.top);
            origin_ = sizing_ || iconic_ || IsRectEmpty(&caption) ? centreOf(start_) : centreOf(caption);
            setCursorPosition(origin_);
        }
        HCURSOR cursor = iconic_ ? dragCursorOf(hwnd_) : (sizing_ || keyboard_) ? cursorForEdges(edges_) : HCURSOR(0);
        if (!alive(hwnd_))
            return false;
        if (cursor) {
            oldCursor_ = SetCursor(cursor);
            cursorChanged_ = true;
        }
        paintPending();
        if (!alive(hwnd_))
            return false;
        if (!iconic_)
            outline_.emplace(GetSystemMetrics(SM_CXFRAME));
        // A move by the mouse shows its outline once the mouse moves.
        if (outline_ && (keyboard_ || sizing_))
            outline_->showAt(current_);
        SetCapture(hwnd_);
        return true;
    }

    void loop() {
        MSG msg{};
        while (!done_) {
            if (!GetMessage(&msg, 0, 0, 0)) {
                PostQuitMessage(INT(msg.wParam));
                return;
            }
            if (!alive(hwnd_) || GetCapture() != hwnd_)
                return;
            if (CallMsgFilter(&msg, sizing_ ? MSGF_SIZE : MSGF_MOVE))
                continue;
            switch (msg.message) {
            case WM_MOUSEMOVE:
                follow(msg.pt);
                break;
            case WM_LBUTTONDOWN:
                // A click ends what the keyboard started; a press already
                // holds the button that started the rest.
                if (keyboard_)
                    done_ = accepted_ = true;
                break;
            case WM_LBUTTONUP:
                done_ = accepted_ = true;
                break;
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
                onKey(msg.wParam);
                break;
            case WM_KEYUP:
            case WM_SYSKEYUP:
            case WM_CHAR:
            case WM_SYSCHAR:
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
                break;
            default:
                dispatchUnderOutline(msg);
                break;
            }
        }
    }

    // Other messages (timers, paints, posted work) are handled with the
    // outline out of the way, and it comes back once everything is painted.
    void dispatchUnderOutline(const MSG& msg) {
        bool showing = outline_ && outline_->shown();
        if (showing)
            outline_->hide();
        DispatchMessage(&msg);
        paintPending();
        if (showing && alive(hwnd_))
            outline_->showAt(current_);
    }

    void onKey(WPARAM key) {
        switch (key) {
        case VK_RETURN:
            done_ = accepted_ = true;
            return;
        case VK_ESCAPE:
            done_ = true;
            return;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            break;
        default:
            return;
        }
        int edge = key == VK_LEFT ? Left : key == VK_RIGHT ? Right : key == VK_UP ? Top : Bottom;
        if (sizing_ && keyboard_ && addEdge(edge))
            return;
        POINT p = cursorPosition();
        p.x = INT(p.x + (key == VK_LEFT ? -kKeyStep : key == VK_RIGHT ? kKeyStep : 0));
        p.y = INT(p.y + (key == VK_UP ? -kKeyStep : key == VK_DOWN ? kKeyStep : 0));
        SetCursorPos(p.x, p.y);
        follow(cursorPosition());
    }

    // A keyboard size picks its edges as it goes: the edge the key points to,
    // unless one edge of that direction follows already. The size so far
    // becomes the start, and the mouse goes to the edges that follow it.
    bool addEdge(int edge) {
        int sameDirection = (edge & (Left | Right)) ? (Left | Right) : (Top | Bottom);
        if (edges_ & sameDirection)
            return false;
        edges_ |= edge;
        start_ = current_;
        POINT centre = centreOf(current_);
        origin_ = POINT{(edges_ & Left)    ? current_.left
                        : (edges_ & Right) ? INT(current_.right - 1)
                                           : centre.x,
                        (edges_ & Top)      ? current_.top
                        : (edges_ & Bottom) ? INT(current_.bottom - 1)
                                            : centre.y};
        setCursorPosition(origin_);
        SetCursor(cursorForEdges(edges_));
        return true;
    }

    void follow(POINT pt) {
        if (sizing_ && edges_ == 0) {
            // The first motion of a keyboard size picks the edge it heads for.
            int dx = pt.x - origin_.x, dy = pt.y - origin_.y;
            if (dx || dy)
                addEdge(std::abs(dx) >= std::abs(dy) ? (dx < 0 ? Left : Right) : (dy < 0 ? Top : Bottom));
            return;
        }
        RECT next = trackedRect(pt);
        if (EqualRect(&next, &current_))
            return;
        current_ = next;
        changed_ = true;
        if (outline_)
            outline_->showAt(current_);
    }

    RECT trackedRect(POINT pt) const {
        int dx = pt.x - origin_.x, dy = pt.y - origin_.y;
        RECT r = start_;
        if (!sizing_) {
            int w = r.right - r.left, h = r.bottom - r.top;
            int left = std::clamp(int(r.left) + dx, area_.left + kKeptOnScreen - w, area_.right - kKeptOnScreen);
            int top = std::clamp(int(r.top) + dy, int(area_.top), area_.bottom - kKeptOnScreen);
            return RECT{INT(left), INT(top), INT(left + w), INT(top + h)};
        }
        int left = r.left, top = r.top, right = r.right, bottom = r.bottom;
        if (edges_ & Left)
            left += dx;
        if (edges_ & Right)
            right += dx;
        if (edges_ & Top)
            top += dy;
        if (edges_ & Bottom)
            bottom += dy;
        limitSpan(left, right, (edges_ & Left) != 0, limits_.ptMinTrackSize.x, limits_.ptMaxTrackSize.x);
        limitSpan(top, bottom, (edges_ & Top) != 0, limits_.ptMinTrackSize.y, limits_.ptMaxTrackSize.y);
        return RECT{INT(left), INT(top), INT(right), INT(bottom)};
    }

    // The span keeps within the limits by moving the edge that follows.
    static void limitSpan(int& low, int& high, bool lowFollows, int minimum, int maximum) {
        int span = std::clamp(high - low, minimum, std::max(minimum, maximum));
        if (lowFollows)
            low = high - span;
        else
            high = low + span;
    }

    TrackEnd finish() {
        outline_.reset();
        if (cursorChanged_ && alive(hwnd_))
            SetCursor(oldCursor_);
        if (GetCapture() == hwnd_)
            ReleaseCapture();
        Window* w = windowOf(hwnd_);
        if (!w || !accepted_)
            return TrackEnd::Cancelled;
        if (!changed_)
            return iconic_ && !keyboard_ ? TrackEnd::IconClicked : TrackEnd::Unchanged;
        if (EqualRect(&current_, &initial_))
            return TrackEnd::Unchanged;
        // From screen to the parent's client coordinates.
        const RECT& r = w->windowRect;
        int x = r.left + (current_.left - initial_.left), y = r.top + (current_.top - initial_.top);
        if (iconic_) {
            w->iconPosition = POINT{INT(x), INT(y)};
            w->hasIconPosition = true;
        }
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (sizing_ ? 0 : SWP_NOSIZE);
        SetWindowPos(hwnd_, 0, INT(x), INT(y), INT(current_.right - current_.left), INT(current_.bottom - current_.top),
                     flags);
        return TrackEnd::Changed;
    }

    HWND hwnd_;
    bool sizing_;
    bool keyboard_;
    int edges_;
    bool iconic_ = false;
    RECT initial_{};           // screen, when it began
    RECT start_{}, current_{}; // screen
    RECT area_{};              // the parent's client area on the screen
    POINT origin_{};           // where the mouse was when the window was at start_
    MINMAXINFO limits_{};
    std::optional<DragOutline> outline_;
    HCURSOR oldCursor_ = 0;
    bool cursorChanged_ = false;
    bool changed_ = false;
    bool accepted_ = false;
    bool done_ = false;
};

} // namespace

TrackEnd trackMoveOrSize(HWND hwnd, WPARAM command) { return FrameTracker(hwnd, command).run(); }

HCURSOR sizingCursor(INT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return LoadCursor(0, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM:
        return LoadCursor(0, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
    case HTGROWBOX:
        return LoadCursor(0, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return LoadCursor(0, IDC_SIZENESW);
    default:
        return 0;
    }
}

} // namespace user
