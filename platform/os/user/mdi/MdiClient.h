// The MDI client window class: the window that fills a frame's client area
// and holds the frame's document windows (its children), with the state it
// keeps on its window, and the parts of the window manager that the other
// modules reach.
//
// Where the parts live: the client's procedure in MdiClientProc.cpp; making
// and losing children, their ids and their system menu in MdiChildren.cpp;
// activation and the next and previous child in MdiActivation.cpp; cascade,
// tile and the icons in MdiArrangement.cpp; the maximised child's boxes in
// the frame's menu bar and the joined title in MdiMaximized.cpp; the Window
// menu's list in MdiWindowMenu.cpp and its More Windows dialog in
// MoreWindowsDialog.cpp; the default procedures of the frame and
// the children in DefFrameProc.cpp and DefMDIChildProc.cpp; their keys in
// MdiSysAccel.cpp.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/mdi.h"
#include "platform/os/api/window.h"
#include "platform/os/types.h"

#include <string>
#include <vector>

namespace user {

inline constexpr const char* kMdiClientClass = "MDICLIENT";

LRESULT mdiClientWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// What a client keeps on its window, from WM_CREATE on.
struct MdiClientState {
    HMENU windowMenu = 0;
    UINT firstChildId = 0;
    // The children in the order of their ids: children[i] has the id
    // firstChildId + i, and ids close up when a child goes.
    std::vector<HWND> children;
    HWND active = 0;
    // Where the next child of default place goes in the cascade.
    int nextDefaultPlace = 0;
    // The client's height at its last WM_SIZE, which the icons follow.
    int height = 0;

    // The maximised child whose system-menu box and restore button are in
    // the frame's menu bar (buttonsBar), and the frame's own title, which
    // the frame shows joined with the child's while it is maximised.
    HWND maximized = 0;
    HMENU buttonsBar = 0;
    HMENU buttonsPopup = 0; // the child's system menu, as the bar's first item
    std::string frameTitle;
    HBITMAP systemBoxBitmap = 0;
    HBITMAP restoreBitmap = 0;

    // The menu the children are listed in now (the Window menu when they
    // were listed), and whether the list added its separator.
    HMENU listedIn = 0;
    bool listSeparator = false;

    MdiClientState() = default;
    // Takes the boxes out of the frame's menu bar (it does not own the
    // child's system menu) and the list out of the Window menu, and frees
    // the boxes' bitmaps.
    ~MdiClientState();
    MdiClientState(const MdiClientState&) = delete;
    MdiClientState& operator=(const MdiClientState&) = delete;
};

// The state of an MDI client window; nullptr for any other window.
MdiClientState* mdiClientState(HWND client);
// The client of an MDI child, 0 when hwnd is none.
HWND mdiClientOfChild(HWND child);
// The top-level window the client belongs to (its frame).
HWND mdiFrameOf(HWND client);

// Children (MdiChildren.cpp). A child is listed from its creation until it
// starts to go; listedChildren drops windows that went some other way.
HWND createMdiChild(HWND client, const MDICREATESTRUCT* create);
void destroyMdiChild(HWND client, HWND child);
// A child is going (WM_PARENTNOTIFY from its DestroyWindow): the next one
// becomes active, the child leaves the list and the ids close up.
void mdiChildLeaving(HWND client, HWND child);
const std::vector<HWND>& listedChildren(HWND client);
bool isListedChild(HWND client, HWND child);

// Activation (MdiActivation.cpp). child 0 leaves no child active. With
// previous false the child after `from` in the z-order becomes active and
// `from` goes to the bottom; with previous true the bottom-most one does.
void activateMdiChild(HWND client, HWND child);
void activateMdiChild(HWND client, HWND child, bool oldIsLeaving);
void activateNextMdiChild(HWND client, HWND from, bool previous);
// The child that takes over when `leaving` goes: the topmost other visible
// child; 0 when there is none.
HWND mdiChildAfter(HWND client, HWND leaving);
// The MDI child that holds hwnd (or is hwnd) while another child of its
// client is active; 0 otherwise. A press of a mouse button there activates
// the child even though its frame is active already.
HWND inactiveMdiChildAt(HWND hwnd);

// Arrangement (MdiArrangement.cpp). FALSE when there was nothing to arrange.
BOOL cascadeMdiChildren(HWND client, UINT flags);
BOOL tileMdiChildren(HWND client, UINT flags);
void arrangeMdiIcons(HWND client);
// The place and size of a new child whose MDICREATESTRUCT leaves them to
// the client.
RECT defaultMdiChildRect(HWND client, const MDICREATESTRUCT& create);
// The client was resized: a maximised child fills it again and the icons
// keep their distance to its bottom.
void followMdiClientSize(HWND client, int oldHeight);

// Maximised children (MdiMaximized.cpp).
void mdiChildMaximized(HWND child);
void mdiChildNotMaximized(HWND child);
// The window rectangle of a maximised child (client coordinates of the
// client): its client area covers the client's, caption and frame outside.
MINMAXINFO maximizedMdiChildInfo(HWND child, const MINMAXINFO& defaults);
// The frame's title set by the program (DefFrameProc's WM_SETTEXT): joined
// with the maximised child's while there is one.
void setMdiFrameTitle(HWND frame, HWND client, LPCSTR title);
// The maximised child's title changed: the frame shows it.
void showJoinedFrameTitle(HWND client);
// The boxes leave the bar they are in and, with newBar, go into that one.
void moveMaximizedButtons(HWND client, HMENU newBar);
void takeMaximizedButtonsAway(MdiClientState& state);

// The Window menu (MdiWindowMenu.cpp).
void updateWindowMenuList(HWND client);
// Takes the list (and the separator it added) out of the menu it is in.
void takeWindowMenuListAway(MdiClientState& state);
LRESULT setMdiMenu(HWND client, WPARAM refreshOnly, LPARAM menus);
// The first child id past the listed ones: "More Windows..."
inline constexpr UINT kListedChildren = 9;
// "More Windows...": a dialog offers every child (MoreWindowsDialog.cpp).
void chooseMoreMdiWindows(HWND client);

} // namespace user
