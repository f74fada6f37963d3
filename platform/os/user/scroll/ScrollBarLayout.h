// Where the parts of a scroll bar lie in its rectangle, which part a point
// is on, and the position the thumb stands for at a place of its travel.
//
// Along the bar: an arrow's face, a black line, the trough, a black line
// and the other arrow's face. The thumb is a face between two black lines
// that moves through the trough; at either end its line is the arrow's.
// Across, the faces fill the bar inside the black lines of its outline: a
// control outlines all four sides, a window's own bar only the side that
// meets the client area (the window's frame draws the others).
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"
#include "platform/os/user/scroll/ScrollBarState.h"

namespace user {

// Sides of the bar's rectangle that get a black line.
inline constexpr UINT kOutlineLeft = 1, kOutlineTop = 2, kOutlineRight = 4, kOutlineBottom = 8;
inline constexpr UINT kOutlineAll = kOutlineLeft | kOutlineTop | kOutlineRight | kOutlineBottom;

struct ScrollBarLayout {
    bool vertical = true;
    RECT bar{};
    UINT outline = 0;
    RECT inside{};               // bar without its outline
    RECT upArrow{}, downArrow{}; // faces: top and bottom, or left and right
    RECT trough{};               // between the arrows' lines
    bool hasThumb = false;       // no thumb: the trough takes no clicks
    RECT thumb{};                // the thumb's face
    RECT pageUp{}, pageDown{};   // the trough before and after the thumb's lines
    int travel = 0;              // pixels the thumb moves from end to end
    int thumbOffset = 0;         // where it stands, 0 to travel

    // The coordinate of p along the bar.
    int along(POINT p) const { return vertical ? p.y : p.x; }
    // The thumb's first line, along the bar, at offset 0.
    int travelStart() const { return (vertical ? trough.top : trough.left) - 1; }
    // A span of the bar along it, from..to, across the inside.
    RECT span(int from, int to) const;
};

// The layout of a bar in rect. Without a range (max not above min), with
// both arrows disabled, disabled (enabled false) or too short for it, the
// bar has no thumb.
ScrollBarLayout layoutScrollBar(const RECT& rect, bool vertical, UINT outline, const ScrollBarValues& values,
                                bool enabled);

// The part under p; None outside the bar and on a trough without thumb.
ScrollBarPart scrollBarPartAt(const ScrollBarLayout& layout, POINT p);

// The position of the range that the thumb shows at offset (0 to travel),
// rounded to the nearest; and the offset that shows a position.
INT scrollPositionAt(const ScrollBarValues& values, int travel, int offset);
int thumbOffsetOf(const ScrollBarValues& values, int travel, INT pos);

} // namespace user
