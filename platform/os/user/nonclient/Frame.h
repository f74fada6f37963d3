// The non-client area in the platform's look: frame kinds and widths, the
// caption with its system-menu box and minimise/maximise boxes, the menu
// bar's place, scroll-bar space; hit testing; painting.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

namespace user {

struct Window;

enum class FrameKind { None, Border, DialogFrame, ThickFrame };

// The parts of a window's non-client area, in window coordinates. Empty
// rectangles for parts the window lacks.
struct FrameLayout {
    FrameKind kind = FrameKind::None;
    int thickness = 0; // of the frame on every side
    RECT caption{};    // the caption bar without its bottom line
    RECT systemBox{};
    RECT minimizeBox{};
    RECT maximizeBox{};
    RECT menuBar{};
    RECT verticalScroll{};
    RECT horizontalScroll{};
    RECT client{};
};

FrameKind frameKindOf(DWORD style, DWORD exStyle, bool dialogClass);
int frameThickness(FrameKind kind);
bool hasCaption(DWORD style);
// The layout of a window of this size; the menu bar height from the menus.
FrameLayout frameLayout(const Window* window, int width, int height);
// WM_NCCALCSIZE's default: the client rectangle for a window rectangle
// (both in the parent's client coordinates).
RECT defaultClientRect(const Window* window, const RECT& windowRect);
// WM_NCHITTEST's default.
INT defaultHitTest(const Window* window, POINT screen);

// The rectangles of the non-client parts, in window coordinates (0, 0 at
// the window's top left): the system-menu box and the caption bar; empty
// when the window has none.
RECT systemMenuBoxRect(HWND hwnd);
RECT captionRect(HWND hwnd);

// The window's whole frame is redrawn (after a style or menu change).
void redrawFrame(HWND hwnd);

// WM_NCPAINT's default: the whole frame into the window DC.
void paintFrame(Window* window, HDC windowDC);
void paintCaption(Window* window, HDC windowDC);
enum class CaptionButton { Minimize, Maximize };
void paintCaptionButton(Window* window, HDC windowDC, CaptionButton button, bool pressed);

// A DC on the whole screen, over every window, for tracking outlines.
HDC openWholeScreenDC();

} // namespace user

namespace user {
// Tracks a press on the minimise or maximise box until the button is
// released; true when it was released over the box.
bool trackCaptionButton(Window* window, INT hit);
} // namespace user
