/*
 * Follows one mouse press on a scroll bar in a local message loop and tells the owner what to
 * scroll. trackScrollBar picks the part and hands it to a ScrollBarTracker, whose run goes through
 * begin, the loop and finish. Arrows and page areas repeat on a timer, while the thumb follows the
 * mouse through dragThumbTo. The pressed part and dragged offset live in the bar's shared values,
 * where layout reads the offset. The owner can change or destroy the bar during a notification, so
 * values and layout are fetched afresh.
 */
#include "platform/os/user/scroll/ScrollBarTracker.h"

#include "platform/os/windows.h"

#include <algorithm>

namespace user {

namespace {

WORD requestOf(ScrollBarPart part) {
    switch (part) {
    case ScrollBarPart::LineUp:
        return SB_LINEUP;
    case ScrollBarPart::PageUp:
        return SB_PAGEUP;
    case ScrollBarPart::PageDown:
        return SB_PAGEDOWN;
    case ScrollBarPart::LineDown:
        return SB_LINEDOWN;
    default:
        return SB_ENDSCROLL;
    }
}

bool isArrow(ScrollBarPart part) { return part == ScrollBarPart::LineUp || part == ScrollBarPart::LineDown; }

// The dragged thumb stays with the mouse inside the bar grown by twice its
// thickness across and once along; farther away it goes back.
bool nearBar(const ScrollBarLayout& l, POINT p) {
    // A vertical bar 16 wide and 100 high accepts the mouse up to 32 pixels to either side and 16
    // beyond each end.
    RECT r = l.bar;
    const int thickness = l.vertical ? r.right - r.left : r.bottom - r.top;
    const int across = 2 * thickness, along = thickness;
    InflateRect(&r, INT(l.vertical ? across : along), INT(l.vertical ? along : across));
    return PtInRect(&r, p) != FALSE;
}

} // namespace

class ScrollBarTracker {
public:
    ScrollBarTracker(const ScrollBar& bar, ScrollBarPart part, POINT press) : bar_(bar), part_(part), mouse_(press) {}
    // Lets go of the capture, the timer and the pressed look even when the
    // loop is left by an exception (the end of a headless run's input).
    ~ScrollBarTracker() { letGo(); }
    ScrollBarTracker(const ScrollBarTracker&) = delete;
    ScrollBarTracker& operator=(const ScrollBarTracker&) = delete;

    void run();

private:
    void begin();
    void mouseAt(POINT p);
    void repeat();
    void showPressed(bool shown);
    void dragThumbTo(POINT p);
    void letGo();
    void finish();

    ScrollBar bar_;
    ScrollBarPart part_;
    POINT mouse_;
    // Zero once letGo has run, which keeps a second call from releasing a capture taken later.
    HWND capture_ = 0;
    UINT timer_ = 0;
    // False while the timer still runs with the longer first delay.
    bool repeating_ = false;
    // A dragged thumb: where the mouse holds it (pixels after its first
    // line), where it started and the position it shows.
    int grab_ = 0;
    int startOffset_ = 0;
    INT startPos_ = 0;
    INT trackedPos_ = 0;
};

void ScrollBarTracker::begin() {
    capture_ = bar_.window();
    SetCapture(capture_);
    ScrollBarValues* v = bar_.values();
    if (part_ == ScrollBarPart::Thumb) {
        const ScrollBarLayout l = bar_.layout();
        startOffset_ = l.thumbOffset;
        startPos_ = trackedPos_ = v->pos;
        // With the travel starting at 16, an offset of 20 and the mouse at 40, grab_ is 4; moving
        // to 50 then gives offset 50 - 4 - 16 = 30, so the thumb does not jump to the mouse.
        grab_ = l.along(mouse_) - (l.travelStart() + l.thumbOffset);
        v->draggingThumb = true;
        v->draggedThumb = startOffset_;
        return;
    }
    // Without a window the timer gets a free id from SetTimer, so it cannot replace a timer of the
    // program.
    timer_ = SetTimer(0, 0, kScrollFirstRepeatDelay, nullptr);
    showPressed(true);
    bar_.notify(requestOf(part_));
}

void ScrollBarTracker::run() {
    begin();
    MSG msg{};
    bool released = false;
    while (!released) {
        // A notification or a dispatched message may have destroyed the window or moved the
        // capture, and either ends the press.
        if (!bar_.values() || GetCapture() != capture_)
            break;
        if (!GetMessage(&msg, 0, 0, 0)) {
            // GetMessage has consumed WM_QUIT, so it is posted again for the outer loop to end as
            // well.
            PostQuitMessage(INT(msg.wParam));
            break;
        }
        if (!bar_.values() || GetCapture() != capture_)
            break;
        // Inside this switch, continue goes on with the tracking loop, while break leads to
        // DispatchMessage below.
        switch (msg.message) {
        case WM_MOUSEMOVE:
            mouseAt(bar_.fromScreen(msg.pt));
            continue;
        case WM_LBUTTONUP:
            // The release point counts as a last move, so the final thumb position is the one
            // under the button's release.
            mouseAt(bar_.fromScreen(msg.pt));
            released = true;
            continue;
        case WM_TIMER:
            if (msg.hwnd == 0 && msg.wParam == timer_) {
                repeat();
                continue;
            }
            break;
        default:
            // The keyboard waits until the mouse lets go.
            if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)
                continue;
            break;
        }
        DispatchMessage(&msg);
    }
    finish();
}

void ScrollBarTracker::mouseAt(POINT p) {
    mouse_ = p;
    if (part_ == ScrollBarPart::Thumb)
        dragThumbTo(p);
    else
        showPressed(scrollBarPartAt(bar_.layout(), p) == part_);
}

void ScrollBarTracker::repeat() {
    // The first tick swaps the long delay for the short interval. The new timer's id goes into
    // timer_, which run compares with each WM_TIMER.
    if (!repeating_) {
        KillTimer(0, timer_);
        timer_ = SetTimer(0, 0, kScrollRepeatInterval, nullptr);
        repeating_ = true;
    }
    // The owner has moved the thumb since: the page area under the mouse
    // may have become the thumb.
    const bool over = scrollBarPartAt(bar_.layout(), mouse_) == part_;
    showPressed(over);
    // The owner may disable an arrow while it is held, for example on reaching the end of the
    // range. The timer runs on, so scrolling resumes if the mouse returns.
    if (!over || (isArrow(part_) && !bar_.arrowEnabled(part_)))
        return;
    bar_.notify(requestOf(part_));
    showPressed(scrollBarPartAt(bar_.layout(), mouse_) == part_);
}

void ScrollBarTracker::showPressed(bool shown) {
    ScrollBarValues* v = bar_.values();
    const ScrollBarPart wanted = shown ? part_ : ScrollBarPart::None;
    // Returning when nothing changes spares a redraw on every mouse move.
    if (!v || v->pressed == wanted)
        return;
    v->pressed = wanted;
    bar_.redraw();
}

void ScrollBarTracker::dragThumbTo(POINT p) {
    ScrollBarValues* v = bar_.values();
    if (!v)
        return;
    const ScrollBarLayout l = bar_.layout();
    // The starting values are kept rather than recalculated, since converting an offset back to a
    // position can give a neighbouring one.
    int offset = startOffset_;
    INT pos = startPos_;
    if (l.hasThumb && nearBar(l, p)) {
        offset = std::clamp(l.along(p) - grab_ - l.travelStart(), 0, l.travel);
        pos = scrollPositionAt(*v, l.travel, offset);
    }
    // Offset and position are compared separately: with a range of 0 to 3 and a travel of 50, the
    // thumb slides many pixels before the owner hears of a new position.
    if (offset != v->draggedThumb) {
        v->draggedThumb = offset;
        bar_.redraw();
    }
    if (pos != trackedPos_) {
        trackedPos_ = pos;
        bar_.notify(SB_THUMBTRACK, pos);
    }
}

// Runs from finish and again from the destructor; the cleared timer_ and capture_ keep the second
// call from ending anything twice.
void ScrollBarTracker::letGo() {
    if (timer_) {
        KillTimer(0, timer_);
        timer_ = 0;
    }
    if (capture_ && GetCapture() == capture_)
        ReleaseCapture();
    capture_ = 0;
    if (ScrollBarValues* v = bar_.values()) {
        v->pressed = ScrollBarPart::None;
        v->draggingThumb = false;
    }
}

void ScrollBarTracker::finish() {
    // Dragging must be off before the redraw below, so that the thumb is drawn at the owner's pos.
    // An owner that ignores SB_THUMBPOSITION sees it return there.
    letGo();
    if (part_ == ScrollBarPart::Thumb)
        bar_.notify(SB_THUMBPOSITION, trackedPos_);
    if (!bar_.values())
        return;
    bar_.redraw();
    bar_.notify(SB_ENDSCROLL);
}

void trackScrollBar(const ScrollBar& bar, POINT press) {
    if (!bar.values())
        return;
    const ScrollBarPart part = scrollBarPartAt(bar.layout(), press);
    if (part == ScrollBarPart::None || (isArrow(part) && !bar.arrowEnabled(part)))
        return;
    // The temporary lives to the end of this statement, so its destructor runs right after run
    // returns or throws.
    ScrollBarTracker(bar, part, press).run();
}

} // namespace user
