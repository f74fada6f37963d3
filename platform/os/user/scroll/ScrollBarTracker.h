// A press of the left button on a scroll bar, followed until the button
// is released, as the platform does it: the owner is told what the user
// asks (ScrollBar::notify) while a local message loop runs.
//
// - An arrow scrolls a line at once, again after kScrollFirstRepeatDelay
//   and then every kScrollRepeatInterval (by the host's clock) while the
//   mouse stays on it; it shows pressed while the mouse is over it.
// - A page area scrolls a page the same way, for as long as the part under
//   the mouse is still that page area: the repeat ends when the thumb
//   reaches the mouse. It shows inverted while the mouse is in it.
// - The thumb follows the mouse: SB_THUMBTRACK with each new position, back
//   at the starting position whenever the mouse is far from the bar, and
//   SB_THUMBPOSITION at the release.
// - Every press ends with SB_ENDSCROLL. A disabled arrow takes no press.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"
#include "platform/os/user/scroll/ScrollBar.h"

namespace user {

inline constexpr UINT kScrollFirstRepeatDelay = 250; // milliseconds
inline constexpr UINT kScrollRepeatInterval = 50;

// Follows a press at press (in the coordinates of the bar's DC); returns
// after the release, or at once when the press is on no part that acts.
void trackScrollBar(const ScrollBar& bar, POINT press);

} // namespace user
