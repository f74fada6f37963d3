// The outline that shows where a window goes while it is moved or sized: a
// frame as wide as the sizing border, drawn over the whole screen in the
// halftone grey by inverting through the pattern, so that drawing it again
// in the same place takes it away to the last pixel.
//
// Whoever draws on the screen while the outline shows draws under it and
// breaks that: hide it first, and show it again once the painting is done.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"
#include "platform/os/user/look/KeptObject.h"

namespace user {

// What the outlines keep in the window manager's state (UserState).
struct DragOutlines {
    KeptObject halftone; // the brush of every other pixel
};

class DragOutline {
public:
    explicit DragOutline(int thickness);
    // Takes the outline away.
    ~DragOutline();
    DragOutline(const DragOutline&) = delete;
    DragOutline& operator=(const DragOutline&) = delete;

    // Shows the outline at the screen rectangle, moving it there when it
    // shows elsewhere.
    void showAt(const RECT& screen);
    void hide();
    bool shown() const { return shown_; }
    const RECT& where() const { return at_; }

private:
    void invert(const RECT& r);

    HDC dc_ = 0;
    int thickness_;
    RECT at_{};
    bool shown_ = false;
};

} // namespace user
