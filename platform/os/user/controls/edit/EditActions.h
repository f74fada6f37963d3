// The edit control's changes as the window procedure's files make them:
// each looks the control up by its window, and answers whether it is still
// there, since every notification reaches the program, which may destroy it.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"
#include "platform/os/user/controls/edit/EditControl.h"

#include <string>

namespace user {

EditControl* editOf(HWND hwnd);

// What made a change, for the undo record and for the checks it passes.
enum class EditChange {
    Typing,    // characters typed, which extend the record of those before
    Backspace, // characters removed before the caret
    Delete,    // characters removed after it
    Paste,
    Replace, // EM_REPLACESEL
    Clear,   // the selection removed (Delete with a selection, WM_CLEAR, cut)
};

// Replaces count characters at position with text, as a user's change is
// made: the case style, the limit (EN_MAXTEXT for what is cut), the room of
// an edit that does not scroll, the undo record, the caret after the text,
// EN_UPDATE, the redraw, EN_CHANGE; EN_ERRSPACE with the text unchanged when
// memory runs out.
bool replaceText(HWND hwnd, UINT position, UINT count, std::string text, EditChange change);
bool replaceSelection(HWND hwnd, std::string text, EditChange change);
// WM_SETTEXT: the whole text, without undo, limit or modification mark.
bool setWholeText(HWND hwnd, const char* text);
// EM_UNDO: false when there is nothing to undo or no memory.
bool undoLastChange(HWND hwnd);

// Moves the caret to index, keeping the anchor when extending, and shows it.
void moveCaret(HWND hwnd, UINT index, bool extend, bool atLineEnd = false, bool keepGoal = false);
void selectRange(HWND hwnd, UINT anchor, UINT caret, bool scroll);

// What changed, on the screen: the rows marked dirty drawn again, the caret
// moved (hidden outside the formatting rectangle), the scroll bars' thumbs.
void showEditState(HWND hwnd);

// WM_COMMAND to the parent with the notification code.
bool notifyEditParent(HWND hwnd, WORD code);

// The clipboard commands (WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR).
bool copySelection(HWND hwnd);
void cutSelection(HWND hwnd);
void pasteClipboard(HWND hwnd);
void clearSelection(HWND hwnd);

// Input.
void editKeyDown(HWND hwnd, WPARAM key);
void editCharacter(HWND hwnd, WPARAM character);
void editMouseDown(HWND hwnd, POINT point, WPARAM keys, bool doubleClick);
void editMouseMove(HWND hwnd, POINT point);
void endEditMouse(HWND hwnd);
// WM_VSCROLL and WM_HSCROLL of the edit's own scroll bars.
void editScrollBar(HWND hwnd, bool vertical, WPARAM request, INT thumb);

// The EM_ messages; handled is false for other messages.
LRESULT editMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);

// WM_PAINT.
void paintEdit(HWND hwnd, HDC dc);

} // namespace user
