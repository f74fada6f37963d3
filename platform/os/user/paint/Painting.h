// Update regions and visible regions.
//
// A window's visible region is where it may draw on the screen: its area
// clipped by the client areas of its ancestors, minus the top-level windows
// above its own top-level window, minus siblings above it (top-level windows
// always, child windows when they have WS_CLIPSIBLINGS), minus its children
// for a WS_CLIPCHILDREN window's own DC. Update regions are in client
// coordinates; WM_PAINT goes to windows in tree order, parents before their
// children, so that children paint over what their parent drew.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/internal.h"
#include "platform/os/types.h"

#include <vector>

namespace user {

struct Window;

enum class Area { Client, Window };

// A DC that GetDC, GetWindowDC or BeginPaint opened on a window.
struct OpenDC {
    HDC dc;
    HWND hwnd;
    Area area;
    bool wholeScreen;
    bool paint;
    gdi::Region paintRegion; // client coordinates, for paint DCs
};

// The open DCs of the window manager's state (UserState); those a program
// left open are closed with it.
struct OpenDCs {
    std::vector<OpenDC> list;

    OpenDCs() = default;
    ~OpenDCs();
    OpenDCs(const OpenDCs&) = delete;
    OpenDCs& operator=(const OpenDCs&) = delete;
};
gdi::Region visibleRegion(const Window* window, Area area, bool clipChildren);

// Adds region (client coordinates) to the update region, and to the
// children's that it covers unless the window clips its children.
void invalidateClient(Window* window, const gdi::Region& region, bool erase, bool children);
// The children's parts under region (the window's client coordinates),
// their frames with them, are invalidated: what the window draws there
// without clipping its children, they draw again after it.
void invalidateChildrenUnder(Window* window, const gdi::Region& region, bool erase);
void validateClient(Window* window, const gdi::Region& region, bool children);
// The window is drawn again, frame, client and children.
void invalidateWhole(Window* window);
// Everything visible under a screen area repaints (frames and clients):
// what a moved or hidden window uncovered.
void invalidateScreenArea(const gdi::Region& screenArea);

bool needsPaint(const Window* window);
HWND windowNeedingPaint(HWND filter);
// Sends WM_PAINT now to the window (and its children when asked) while it
// needs painting.
void updateNow(Window* window, bool children);

// DCs opened by GetDC/GetWindowDC/BeginPaint follow their window.
void refreshOpenDCs();
void closeWindowDCs(HWND hwnd);
// A DC on the window's client area that draws only inside clip (client
// coordinates), as BeginPaint's does; ReleaseDC closes it.
HDC openClippedClientDC(HWND hwnd, const gdi::Region& clip);
// What the window's painting does before WM_PAINT, now: its pending
// WM_NCPAINT and WM_ERASEBKGND (WM_ICONERASEBKGND for an icon). The update
// region stays for the WM_PAINT to come.
void eraseNow(Window* window);

// The area that the painting calls name: the region when there is one,
// else the rectangle, else the whole client area (client coordinates).
gdi::Region regionFromParameters(Window* window, const RECT* rect, HRGN region);
// The window a painting call names; the desktop for 0.
Window* windowOrDesktop(HWND hwnd);

} // namespace user
