/*
 * Cuts a scroll bar's rectangle into arrows, trough, thumb and page areas, and converts between
 * pixels and positions. layoutScrollBar calculates along one axis and lets span build the
 * rectangles, so the same sums serve both directions. scrollBarPartAt reads a finished layout,
 * while scrollPositionAt and thumbOffsetOf map the thumb's travel to the range and back. A layout
 * is a snapshot: it must be made again once the values or the rectangle change.
 */
#include "platform/os/user/scroll/ScrollBarLayout.h"

#include "platform/os/api/metrics.h"
#include "platform/os/api/rectangles.h"
#include "platform/os/api/scrollbar.h"

#include <algorithm>
#include <cstdint>

namespace user {

RECT ScrollBarLayout::span(int from, int to) const {
    if (vertical)
        return RECT{inside.left, INT(from), inside.right, INT(to)};
    return RECT{INT(from), inside.top, INT(to), inside.bottom};
}

ScrollBarLayout layoutScrollBar(const RECT& rect, bool vertical, UINT outline, const ScrollBarValues& values,
                                bool enabled) {
    ScrollBarLayout l;
    l.vertical = vertical;
    l.bar = rect;
    l.outline = outline;
    l.inside = rect;
    if (outline & kOutlineLeft)
        ++l.inside.left;
    if (outline & kOutlineTop)
        ++l.inside.top;
    if (outline & kOutlineRight)
        --l.inside.right;
    if (outline & kOutlineBottom)
        --l.inside.bottom;
    const int start = vertical ? l.inside.top : l.inside.left;
    // An outline can eat up a tiny bar, so end is held at start and no length below turns
    // negative.
    const int end = std::max(start, int(vertical ? l.inside.bottom : l.inside.right));
    // An arrow's face and its line take the system's arrow size; a bar too
    // short for two gives each half of what it has.
    int arrow = GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL) - 1;
    if (2 * (arrow + 1) > end - start)
        arrow = std::max(0, (end - start - 2) / 2);
    l.upArrow = l.span(start, start + arrow);
    l.downArrow = l.span(end - arrow, end);
    // The extra pixel is the arrow's line. With start 0, end 100 and arrow 16, the line is at 16,
    // the trough runs from 17 to 83 and the other line is at 83.
    const int troughStart = start + arrow + 1;
    const int troughEnd = std::max(troughStart, end - arrow - 1);
    l.trough = l.span(troughStart, troughEnd);

    const int face = GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB) - 1;
    const int travel = troughEnd - troughStart - face;
    const bool bothDisabled = (values.disabledArrows & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH;
    // A travel of 0 still gives a thumb, one that fills the trough and cannot move.
    l.hasThumb = enabled && !bothDisabled && values.maxPos > values.minPos && travel >= 0;
    if (!l.hasThumb)
        return l;
    l.travel = travel;
    // The dragged offset is clamped because the bar may have changed size since the drag stored
    // it.
    l.thumbOffset =
        values.draggingThumb ? std::clamp(values.draggedThumb, 0, travel) : thumbOffsetOf(values, travel, values.pos);
    // In a trough from 17 to 83 with a face of 16, travel is 50. Offset 0 puts the first line at
    // 16 and offset 50 puts the last at 83, both on the arrows' lines.
    const int firstLine = troughStart - 1 + l.thumbOffset;
    l.thumb = l.span(firstLine + 1, firstLine + 1 + face);
    l.pageUp = l.span(troughStart, firstLine);
    l.pageDown = l.span(firstLine + face + 2, troughEnd);
    return l;
}

ScrollBarPart scrollBarPartAt(const ScrollBarLayout& l, POINT p) {
    if (!PtInRect(&l.bar, p))
        return ScrollBarPart::None;
    const int a = l.along(p);
    // The arrows take their lines and the outline at their end.
    if (a < (l.vertical ? l.trough.top : l.trough.left))
        return ScrollBarPart::LineUp;
    if (a >= (l.vertical ? l.trough.bottom : l.trough.right))
        return ScrollBarPart::LineDown;
    if (!l.hasThumb)
        return ScrollBarPart::None;
    const int thumbStart = (l.vertical ? l.thumb.top : l.thumb.left) - 1;
    const int thumbEnd = (l.vertical ? l.thumb.bottom : l.thumb.right) + 1;
    if (a < thumbStart)
        return ScrollBarPart::PageUp;
    if (a < thumbEnd)
        return ScrollBarPart::Thumb;
    return ScrollBarPart::PageDown;
}

INT scrollPositionAt(const ScrollBarValues& values, int travel, int offset) {
    const int64_t range = int64_t(values.maxPos) - values.minPos;
    if (travel <= 0 || range <= 0)
        return values.minPos;
    const int64_t o = std::clamp(offset, 0, travel);
    // Adding half the divisor rounds to nearest: range 0 to 100, travel 60 and offset 10 give
    // (1000 + 30) / 60 = 17.
    return INT(values.minPos + (o * range + travel / 2) / travel);
}

int thumbOffsetOf(const ScrollBarValues& values, int travel, INT pos) {
    const int64_t range = int64_t(values.maxPos) - values.minPos;
    if (travel <= 0 || range <= 0)
        return 0;
    const int64_t p = std::clamp(pos, values.minPos, values.maxPos) - int64_t(values.minPos);
    // Rounding makes the two conversions inexact inverses: in 0 to 100 with travel 50, position 25
    // gives offset 13, which reads back as 26.
    return int((p * travel + range / 2) / range);
}

} // namespace user
