// What a list box keeps on its window, and the parts of the class that work
// on it, one file each: the lines and the owner's messages
// (ListBoxLines.cpp), geometry and scrolling (ListBoxLayout.cpp), the
// selection and the notifications (ListBoxSelection.cpp), painting
// (ListBoxPainter.cpp), keyboard and mouse (ListBoxInput.cpp). The window
// procedure is in ListBox.cpp.
//
// The owner may answer a message of the box (WM_MEASUREITEM, WM_DRAWITEM,
// WM_CTLCOLOR, a notification ...) with anything, destroying the box
// included, so every function takes the window and looks its state up
// again after each message it sends.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"
#include "platform/os/user/controls/listbox/ListItems.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace user {

enum class SelectionKind { Single, Multiple, Extended };
enum class OwnerDrawKind { None, Fixed, Variable };

// The styles, read once at creation as the platform does.
struct ListBoxStyle {
    SelectionKind selection = SelectionKind::Single;
    OwnerDrawKind ownerDraw = OwnerDrawKind::None;
    bool hasStrings = true;
    bool sort = false;
    bool notify = false;
    bool wantKeyboard = false;
    bool useTabStops = false;
    bool integralHeight = true;
    bool verticalBar = false;   // WS_VSCROLL: the bar shows when the lines need it
    bool horizontalBar = false; // WS_HSCROLL: the same for LB_SETHORIZONTALEXTENT
};

struct ListBoxState {
    ListBoxStyle style;
    ListItems items;
    int selection = -1; // the selected line of a single-selection box
    int caret = -1;     // the line with the focus; -1 only while empty
    int anchor = -1;    // where an extended selection by Shift starts
    int top = 0;        // the first line shown
    int itemHeight = 1; // every line's, but in a variable owner-drawn box
    int horizontalExtent = 0;
    int horizontalPos = 0;
    std::vector<int> tabStops; // pixels, ascending; empty: every default stop
    int defaultTabStop = 0;    // pixels
    HFONT font = 0;
    bool focused = false;
    int focusShown = -1;          // the line drawn with the focus frame
    bool emptyFocusShown = false; // the frame of an empty box with the focus
    bool redraw = true;           // WM_SETREDRAW
    bool fittingHeight = false;

    // Mouse tracking: the button is down over the box.
    bool tracking = false;
    POINT lastMouse{};

    // The list of a combo box.
    HWND combo = 0;
    bool dropped = false; // shown below the combo, following the mouse
    bool droppedPressed = false;

    // Pointer tokens given as item data, pinned to the window once each.
    std::unordered_set<DWORD> pinned;
};

// The box's state; nullptr once the window is gone.
ListBoxState* listBoxState(HWND box);

// The most lines a box holds: indexes are the platform's 16-bit ints.
inline constexpr size_t kMaxListLines = 32767;

// ---- ListBoxLines.cpp -----------------------------------------------------

// Where the owner's messages go and what they name: the parent with the
// box's id, or for a combo box's list the combo's parent with the combo's.
struct ListOwner {
    HWND window = 0;
    UINT type = 0; // ODT_LISTBOX or ODT_COMBOBOX
    UINT id = 0;
    HWND control = 0;
};
ListOwner listOwner(HWND box);

// LB_ADDSTRING (at -1, sorted when the box sorts) and LB_INSERTSTRING (at
// an index, -1 for the end, never sorted): the new line's index, LB_ERR or
// LB_ERRSPACE.
LRESULT addLine(HWND box, int at, LPARAM param, bool sorted);
LRESULT deleteLine(HWND box, int index);
void resetContent(HWND box);
// At WM_DESTROY: WM_DELETEITEM for every line of an owner-drawn box, while
// the box and its owner still exist; the lines go with it.
void deleteLinesAtDestroy(HWND box);
// LB_FINDSTRING (prefix) and LB_FINDSTRINGEXACT from after start (-1 for
// the whole list), going round; without strings, the item data equal to
// param. LB_ERR when nothing matches or start is no line.
LRESULT findLine(HWND box, int start, LPARAM param, bool exact);
// The first line after start whose text begins with the character
// (type-ahead), going round; -1 for none.
int lineStartingWith(const ListBoxState& s, int start, char c);
void setItemData(HWND box, int index, DWORD data);
// The height the owner gives a line of a variable owner-drawn box (or
// every line of a fixed one, index 0 and data 0, at creation).
int measureLine(HWND box, int index, DWORD data);

// ---- ListBoxLayout.cpp ----------------------------------------------------

int clientWidth(HWND box);
int clientHeight(HWND box);
int lineHeight(const ListBoxState& s, int index);
// The line's rectangle in client coordinates, also for a line scrolled out
// of sight.
RECT lineRect(HWND box, const ListBoxState& s, int index);
// The line under a client point, -1 below the last line or outside.
int lineAt(HWND box, const ListBoxState& s, POINT pt);
// Lines shown whole from the top, at least 1.
int linesPerPage(HWND box, const ListBoxState& s);
// The last top index that still fills the box.
int lastTop(HWND box, const ListBoxState& s);
void setTop(HWND box, int top);
// Scrolls as little as shows the whole line.
void scrollIntoView(HWND box, int index);
void updateScrollBars(HWND box);
// Shrinks the box to whole lines, unless LBS_NOINTEGRALHEIGHT or variable.
void fitIntegralHeight(HWND box);
void scrollVertically(HWND box, UINT code, int position);
void scrollHorizontally(HWND box, UINT code, int position);
// The text height of the box's font: a plain line's height.
int fontLineHeight(HWND box);

// ---- ListBoxSelection.cpp -------------------------------------------------

bool isLineSelected(const ListBoxState& s, int index);
// The focus frame off its line, and back on the caret line when the box
// has the focus.
void hideFocus(HWND box);
void showFocus(HWND box);
// The only selected line (single and extended boxes); -1 for none.
void selectOnly(HWND box, int index);
void setLineSelected(HWND box, int index, bool selected);
// Lines first to last (either order) selected; with only, all others not.
void selectRange(HWND box, int first, int last, bool selected, bool only);
void moveCaret(HWND box, int index);
// The user's move to a line, by key or click: what it selects depends on
// the kind of box and the Shift and Ctrl keys (extend, toggle).
struct UserMove {
    bool extend = false; // Shift in an extended box
    bool toggle = false; // Ctrl: the caret moves alone (keys) or the line toggles (click)
};
void userMoveTo(HWND box, int index, UserMove how, bool fromMouse);
// Notifications to the parent (WM_COMMAND); LBN_SELCHANGE, LBN_DBLCLK and
// LBN_SELCANCEL only with LBS_NOTIFY.
void notifyParent(HWND box, int code);

// ---- ListBoxPainter.cpp ---------------------------------------------------

void paintListBox(HWND box, HDC dc);
// Draws one line now: ODA_DRAWENTIRE, ODA_SELECT or ODA_FOCUS for an owner-drawn
// box; index -1 for the focus of an empty one.
void drawLineNow(HWND box, int index, UINT action);
void invalidateFrom(HWND box, int index);
void invalidateAll(HWND box);

// ---- ListBoxInput.cpp -----------------------------------------------------

void listKeyDown(HWND box, WPARAM key);
void listCharacter(HWND box, char c);
void listMouseDown(HWND box, POINT pt, bool doubleClick);
void listMouseMove(HWND box, POINT pt);
void listMouseUp(HWND box, POINT pt);
void listTimer(HWND box);
void endTracking(HWND box);
void droppedMouseDown(HWND box, POINT pt);
void droppedMouseMove(HWND box, POINT pt);
void droppedMouseUp(HWND box, POINT pt);

} // namespace user
