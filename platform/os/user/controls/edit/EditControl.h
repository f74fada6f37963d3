// What an edit control keeps on its window: its text, lines, selection,
// scroll position, undo record and settings, and the operations on them
// that call nothing outside the control. Whatever reaches the program
// (notifications, the parent's colours, the clipboard) is done by the window
// procedure's files, which look the control up again afterwards: a
// notification may destroy it.
//
// Geometry: the formatting rectangle (EM_GETRECT) is where the text goes,
// in client coordinates. Lines are lineHeight apart from its top, the first
// one shown being topLine. Horizontally, lines are placed in a row as wide
// as the rectangle or the widest line, whichever is wider, aligned in it as
// the style says, and the row is scrolled left by xOffset pixels.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"
#include "platform/os/user/controls/edit/EditBuffer.h"
#include "platform/os/user/controls/edit/EditLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace user {

// One level of undo: putting removed back at position in place of the
// insertedLength characters there undoes the last change, and doing so
// makes the record that undoes the undo.
struct EditUndo {
    // What may extend the record: typing goes on where it stopped,
    // Backspace and Delete go on removing next to it.
    enum class Run { None, Typing, Backspace, Delete };
    bool valid = false;
    UINT position = 0;
    UINT insertedLength = 0;
    std::string removed;
    Run run = Run::None;
};

// Rows to draw again, in line numbers; empty when first > last.
struct EditDirty {
    size_t first = 1;
    size_t last = 0;
    bool everything = false;

    void add(size_t from, size_t to);
    void all() { everything = true; }
    void clear() { *this = EditDirty{}; }
    bool empty() const { return !everything && first > last; }
};

class EditControl {
public:
    // The limit before EM_LIMITTEXT.
    static constexpr UINT kDefaultLimit = 30000;

    HWND hwnd = 0;
    EditBuffer buffer;
    EditLayout layout;
    EditMetrics metrics;
    HFONT font = 0; // 0: the system font

    UINT anchor = 0; // where the selection started
    UINT caret = 0;  // where it ends, and the caret is
    // The caret stands at the end of a wrapped line rather than at the start
    // of the next, which is the same index.
    bool caretAtLineEnd = false;
    int32_t goalX = -1; // the x that moves up and down keep, -1 for none

    size_t topLine = 0;
    int32_t xOffset = 0;
    RECT format{};
    bool formatFixed = false; // set by EM_SETRECT, kept when the size changes

    UINT limit = kDefaultLimit;
    bool modified = false;
    bool focused = false;
    bool formatLines = false; // EM_FMTLINES
    bool hasVerticalBar = false;
    bool hasHorizontalBar = false;
    bool caretHiddenOutside = false;
    bool tracking = false; // the mouse holds a selection
    POINT trackPoint{};
    INT shownVerticalPos = -1;
    INT shownHorizontalPos = -1;
    EditUndo undo;
    EditDirty dirty;
    // EM_SETTABSTOPS: in dialog units of the edit's font; empty for the
    // default of a stop every 32.
    std::vector<int32_t> tabUnits;

    // From the creation's style and text; false when there is no memory.
    bool create(HWND window, const char* initialText);

    DWORD style() const;
    bool multiLine() const;
    bool readOnly() const;
    bool password() const { return metrics.passwordChar != 0; }
    // Horizontal scrolling (ES_AUTOHSCROLL or a horizontal bar); a
    // multi-line edit without it wraps its lines.
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    bool selectionShown() const;

    std::string_view text() { return buffer.text(); }
    UINT length() { return buffer.length(); }
    UINT selectionStart() const { return anchor < caret ? anchor : caret; }
    UINT selectionEnd() const { return anchor < caret ? caret : anchor; }

    // The font's widths and tab stops; layOutAll() must follow.
    void measureFont();
    void applyTabStops();
    // The formatting rectangle from the client area (unless fixed), the
    // lines laid out again, the selection and scrolling kept in range.
    void layOutAll();
    // After the program changed the text through its handle.
    void followBuffer();

    // Replaces count characters at position; false when the block cannot
    // grow (nothing changed). The rows that change are marked dirty.
    bool replace(UINT position, UINT count, std::string_view inserted);

    // An index moved off the middle of a CR LF, within the text.
    UINT validIndex(UINT index);
    void setSelection(UINT newAnchor, UINT newCaret);
    size_t caretLine();
    // The caret's line, or its line's rows, in view; true when it scrolled.
    bool scrollCaretIntoView();
    // Scrolls to the line and the offset, kept in range; true when it moved.
    bool scrollTo(int32_t line, int32_t offset);

    int visibleLines() const;
    int32_t rowWidth() const;
    int32_t lineLeft(size_t line) const; // client x of the line's start
    int32_t lineTop(size_t line) const;  // client y of the line's top
    int32_t maxXOffset() const;
    // Client coordinates of the caret place before the character index.
    POINT pointOf(UINT index, bool atLineEnd);
    // The index nearest a client point; atLineEnd says the point lies past
    // the end of a wrapped line.
    UINT indexAt(POINT point, bool& atLineEnd);

    // The text as WM_GETTEXT gives it: with EM_FMTLINES, a wrapped line
    // ends in CR CR LF, which may make it longer than a 16-bit count.
    std::string textForProgram();
    size_t lengthForProgram();

private:
    void markSelectionRows(UINT from, UINT to);
};

} // namespace user
