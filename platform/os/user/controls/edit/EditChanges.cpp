// Changes of an edit's text and selection, and how they reach the screen
// and the parent.
#include "platform/host/text/CodePage1252.h"
#include "platform/os/user/caret/Caret.h"
#include "platform/os/user/controls/edit/EditActions.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <cstring>

namespace user {

namespace {

// The case style of the edit applied to text that goes into it.
void applyCase(const EditControl& e, std::string& text) {
    // Only the text about to go in is changed here, never what the edit already holds. With both
    // styles set, upper case wins because it is tested first.
    const DWORD s = e.style();
    if (s & ES_UPPERCASE)
        for (char& c : text)
            c = char(host::cp1252::toUpper(static_cast<uint8_t>(c)));
    else if (s & ES_LOWERCASE)
        for (char& c : text)
            c = char(host::cp1252::toLower(static_cast<uint8_t>(c)));
}

// A cut that would leave the CR of a CR LF at the end leaves it out too.
void cutTo(std::string& text, size_t size) {
    // This return also keeps text[size] below within the string.
    if (size >= text.size())
        return;
    // Cutting "ab\r\nc" to 3 would end in a lone CR, so the result is "ab", one shorter than asked
    // for.
    bool splitsBreak = size > 0 && text[size - 1] == '\r' && text[size] == '\n';
    text.resize(splitsBreak ? size - 1 : size);
}

// An edit that does not scroll takes only what it can show: a single-line
// edit as wide as its rectangle, a multi-line one as many lines as it has
// rows.
bool fitsWithout(EditControl& e, UINT position, UINT count, const std::string& inserted) {
    // The answer comes from laying out a trial copy of the whole text as it would be after the
    // change, so the edit itself stays untouched. A style that scrolls along the axis that matters
    // skips that work.
    const bool single = !e.multiLine();
    if (single ? e.scrollsHorizontally() : e.scrollsVertically())
        return true;
    std::string whole(e.text());
    whole.replace(position, count, inserted);
    EditLayout trial;
    EditLayout::Mode mode = single                    ? EditLayout::Mode::SingleLine
                            : e.scrollsHorizontally() ? EditLayout::Mode::Lines
                                                      : EditLayout::Mode::Wrapped;
    // Width and mode are chosen as in layOutAll(), so that the trial breaks its lines where the
    // real layout would.
    trial.configure(mode, int32_t(e.format.right) - e.format.left);
    trial.reset(whole, e.metrics);
    if (single)
        return trial[0].width <= int32_t(e.format.right) - e.format.left;
    return int(trial.count()) <= e.visibleLines();
}

// The longest start of inserted that fits; cut is set when it is shorter.
void fitInBox(EditControl& e, UINT position, UINT count, std::string& inserted, bool& cut) {
    if (fitsWithout(e, position, count, inserted))
        return;
    // A binary search, which relies on a longer start never fitting where a shorter one did not.
    // With 10 characters of which 6 fit, it tries 5 (fits), 7 (does not) and 6 (fits), and stops
    // with low at 6.
    size_t low = 0, high = inserted.size(); // low fits, high does not
    // When even inserting nothing leaves too much text, high becomes 0, the loop is skipped and
    // the whole insertion is dropped.
    if (!fitsWithout(e, position, count, std::string()))
        high = 0;
    while (high - low > 1) {
        size_t middle = (low + high) / 2;
        if (fitsWithout(e, position, count, inserted.substr(0, middle)))
            low = middle;
        else
            high = middle;
    }
    // low may fall between a CR and its LF, so the cut goes through cutTo() and may end up one
    // shorter.
    cutTo(inserted, low);
    cut = true;
}

// Called once the buffer has changed, with removed copied beforehand. It either extends the record
// held, when the change continues the same run, or replaces it, so one undo takes back a whole run
// of keys.
void recordUndo(EditUndo& u, EditChange change, UINT position, UINT count, UINT insertedLength,
                const std::string& removed) {
    using Run = EditUndo::Run;
    switch (change) {
    case EditChange::Typing:
        // Typing "a" at 5 records position 5 and length 1; "b" then arrives at 6, which is 5 + 1,
        // and the length becomes 2. Typing over a selection has a count above 0 and so starts a
        // new record.
        if (u.valid && u.run == Run::Typing && count == 0 && position == u.position + u.insertedLength) {
            u.insertedLength = UINT(u.insertedLength + insertedLength);
            return;
        }
        u = EditUndo{true, position, insertedLength, removed, Run::Typing};
        return;
    case EditChange::Backspace:
        // Backspace over what was just typed takes it out of the record.
        if (u.valid && u.run == Run::Typing && u.insertedLength >= count &&
            position + count == u.position + u.insertedLength) {
            // With 3 characters typed at 5, a Backspace at 7 ends at 8, which is 5 + 3, and leaves
            // a length of 2. The record's removed text stays, as the characters taken out were
            // never part of it.
            u.insertedLength = UINT(u.insertedLength - count);
            return;
        }
        // Backspace works towards the start, so the new characters go in front: after "c" was
        // removed at 2, removing "b" at 1 gives "bc" at position 1.
        if (u.valid && u.run == Run::Backspace && u.insertedLength == 0 && position + count == u.position) {
            u.position = position;
            u.removed.insert(0, removed);
            return;
        }
        u = EditUndo{true, position, 0, removed, Run::Backspace};
        return;
    case EditChange::Delete:
        // Delete leaves the caret where it is while the text closes up, so the position stays the
        // same and the new characters go at the end.
        if (u.valid && u.run == Run::Delete && u.insertedLength == 0 && position == u.position) {
            u.removed += removed;
            return;
        }
        u = EditUndo{true, position, 0, removed, Run::Delete};
        return;
    default:
        // Run::None matches none of the tests above, so the next key starts a record of its own.
        u = EditUndo{true, position, insertedLength, removed, Run::None};
        return;
    }
}

// EN_UPDATE, the change drawn, EN_CHANGE.
bool announceChange(HWND hwnd) {
    // The parent may destroy the edit during either notification. False tells the caller that its
    // EditControl pointer must not be used again.
    if (!notifyEditParent(hwnd, EN_UPDATE))
        return false;
    showEditState(hwnd);
    // Paints at once instead of waiting for the message queue, so that the new text is on the
    // screen before the parent hears EN_CHANGE.
    UpdateWindow(hwnd);
    return notifyEditParent(hwnd, EN_CHANGE);
}

void placeCaret(HWND hwnd, EditControl& e) {
    // The system has one caret, shared by all windows, so it is left alone while another window
    // owns it.
    if (!e.focused || caretWindow() != hwnd)
        return;
    POINT p = e.pointOf(e.caret, e.caretAtLineEnd);
    // The right edge counts as inside while the bottom does not: a caret after the last character
    // may stand exactly on the right edge.
    const bool inside = p.y >= e.format.top && p.y < e.format.bottom && p.x >= e.format.left && p.x <= e.format.right;
    if (inside) {
        SetCaretPos(p.x, p.y);
        // HideCaret calls add up and each needs its own ShowCaret. The flag keeps them paired
        // however often this runs.
        if (e.caretHiddenOutside) {
            e.caretHiddenOutside = false;
            ShowCaret(hwnd);
        }
    } else if (!e.caretHiddenOutside) {
        e.caretHiddenOutside = true;
        HideCaret(hwnd);
    }
}

// The thumb at the place of the first line shown (of the left edge), on
// the bars' range of 0 to 100.
INT thumbOf(int32_t at, int32_t last) { return last > 0 ? INT((at * 100 + last / 2) / last) : INT(0); }

void placeThumbs(HWND hwnd, EditControl& e) {
    if (e.hasVerticalBar) {
        INT pos = thumbOf(int32_t(e.topLine), int32_t(e.layout.count()) - 1);
        if (pos != e.shownVerticalPos) {
            e.shownVerticalPos = pos;
            SetScrollPos(hwnd, SB_VERT, pos, TRUE);
        }
    }
    if (e.hasHorizontalBar) {
        INT pos = thumbOf(e.xOffset, e.maxXOffset());
        if (pos != e.shownHorizontalPos) {
            e.shownHorizontalPos = pos;
            SetScrollPos(hwnd, SB_HORZ, pos, TRUE);
        }
    }
}

void invalidateDirtyRows(HWND hwnd, EditControl& e) {
    if (e.dirty.empty())
        return;
    // The background is not erased in either case, as the last argument is FALSE.
    if (e.dirty.everything) {
        InvalidateRect(hwnd, nullptr, FALSE);
    } else {
        RECT client{};
        GetClientRect(hwnd, &client);
        const int32_t lh = e.metrics.lineHeight;
        int32_t top = e.lineTop(e.dirty.first);
        // A last row beyond the layout, as replace() marks it when lines moved, reaches down to
        // the client's bottom, so rows that lost their line are drawn again too.
        int32_t bottom = e.dirty.last >= e.layout.count() ? int32_t(client.bottom) : e.lineTop(e.dirty.last) + lh;
        top = std::max<int32_t>(top, client.top);
        bottom = std::min<int32_t>(bottom, client.bottom);
        if (top < bottom) {
            RECT rows{client.left, INT(top), client.right, INT(bottom)};
            InvalidateRect(hwnd, &rows, FALSE);
        }
    }
    // Windows now holds these rows in the window's update region until they are painted, so the
    // record can start afresh.
    e.dirty.clear();
}

} // namespace

EditControl* editOf(HWND hwnd) { return findWindowState<EditControl>(hwnd); }

// The pointer taken before the message is only compared afterwards, never followed, since the
// parent may have destroyed the edit. An edit without a parent sends nothing and still returns
// true.
bool notifyEditParent(HWND hwnd, WORD code) {
    EditControl* before = editOf(hwnd);
    if (!before)
        return false;
    if (HWND parent = GetParent(hwnd))
        SendMessage(parent, WM_COMMAND, WPARAM(GetWindowWord(hwnd, GWW_ID)), MAKELPARAM(hwnd, code));
    return editOf(hwnd) == before;
}

void showEditState(HWND hwnd) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return;
    invalidateDirtyRows(hwnd, *e);
    placeCaret(hwnd, *e);
    placeThumbs(hwnd, *e);
}

// The result says whether the edit still exists, not whether the text went in: a failed allocation
// also returns true if the edit survives EN_ERRSPACE.
bool replaceText(HWND hwnd, UINT position, UINT count, std::string text, EditChange change) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return false;
    // Must come before any index is used, as the program may have changed the text through its
    // handle.
    e->followBuffer();
    const UINT length = e->length();
    position = std::min(position, length);
    // The position is clamped first, so this subtraction cannot wrap below zero.
    count = std::min<UINT>(count, UINT(length - position));
    applyCase(*e, text);

    bool cut = false;
    const UINT kept = UINT(length - count);
    const UINT limit = std::min<UINT>(e->limit, EditBuffer::kMaxLength);
    // The limit applies to the result, so replaced characters make room: with a limit of 10, a
    // length of 8 and 3 replaced, 5 are kept and 5 may go in. A text already over the limit gives
    // 0 instead of a wrapped difference.
    const size_t room = kept < limit ? size_t(limit - kept) : 0;
    if (text.size() > room) {
        cutTo(text, room);
        cut = true;
    }
    fitInBox(*e, position, count, text, cut);
    // Nothing to insert and nothing to remove leaves text, undo record and selection alone. With
    // characters to remove, the change goes on even if the whole insertion was cut.
    if (text.empty() && count == 0) {
        if (cut) {
            if (change == EditChange::Typing)
                MessageBeep(0);
            return notifyEditParent(hwnd, EN_MAXTEXT);
        }
        return true;
    }

    // A copy, because the view from text() ends with the replacement below and the undo record
    // needs these characters.
    std::string removed(e->text().substr(position, count));
    if (!e->replace(position, count, text))
        return notifyEditParent(hwnd, EN_ERRSPACE);
    recordUndo(e->undo, change, position, count, UINT(text.size()), removed);
    e->modified = true;
    const UINT after = UINT(position + text.size());
    e->setSelection(after, after);
    e->caretAtLineEnd = false;
    e->goalX = -1;
    e->scrollCaretIntoView();
    if (!announceChange(hwnd))
        return false;
    // When a part went in, EN_MAXTEXT follows EN_UPDATE and EN_CHANGE.
    return cut ? notifyEditParent(hwnd, EN_MAXTEXT) : true;
}

bool replaceSelection(HWND hwnd, std::string text, EditChange change) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return false;
    // A new layout also brings anchor and caret back within the text, so the selection is read
    // only after this.
    e->followBuffer();
    const UINT start = e->selectionStart();
    return replaceText(hwnd, start, UINT(e->selectionEnd() - start), std::move(text), change);
}

bool setWholeText(HWND hwnd, const char* text) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return false;
    e->followBuffer();
    // Reading one character beyond kMaxLength tells a text of just that length from one too long,
    // without scanning the rest. A null pointer empties the edit.
    std::string whole = text ? std::string(text, strnlen(text, EditBuffer::kMaxLength + 1)) : std::string();
    if (whole.size() > EditBuffer::kMaxLength) {
        notifyEditParent(hwnd, EN_ERRSPACE);
        return false;
    }
    applyCase(*e, whole);
    if (!e->replace(0, e->length(), whole)) {
        notifyEditParent(hwnd, EN_ERRSPACE);
        return false;
    }
    e->undo = EditUndo{};
    e->modified = false;
    // Set directly instead of through setSelection(), as dirty.all() below covers the rows of the
    // old selection.
    e->anchor = e->caret = 0;
    e->caretAtLineEnd = false;
    e->goalX = -1;
    e->scrollTo(0, 0);
    // Needed even after scrollTo(), which marks nothing when the view was already at the start.
    e->dirty.all();
    return announceChange(hwnd);
}

bool undoLastChange(HWND hwnd) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return false;
    e->followBuffer();
    if (!e->undo.valid)
        return false;
    // A copy, since e->undo is overwritten below while its fields are still in use.
    const EditUndo record = e->undo;
    const UINT length = e->length();
    // The program may have shortened the text since the record was made, so both ends are clamped
    // again.
    const UINT position = std::min(record.position, length);
    const UINT count = std::min<UINT>(record.insertedLength, UINT(length - position));
    std::string current(e->text().substr(position, count));
    if (!e->replace(position, count, record.removed)) {
        notifyEditParent(hwnd, EN_ERRSPACE);
        return false;
    }
    // If "cat" was typed over "dog" at 4, the undo puts "dog" back and records "cat" as removed
    // with length 3, so a second undo brings "cat" back.
    e->undo = EditUndo{true, position, UINT(record.removed.size()), current, EditUndo::Run::None};
    e->modified = true;
    e->setSelection(position, UINT(position + record.removed.size()));
    e->caretAtLineEnd = false;
    e->goalX = -1;
    e->scrollCaretIntoView();
    // The parent may destroy the edit here. True still means that the undo took place, so callers
    // must look the edit up again.
    announceChange(hwnd);
    return true;
}

void moveCaret(HWND hwnd, UINT index, bool extend, bool atLineEnd, bool keepGoal) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return;
    e->setSelection(extend ? e->anchor : index, index);
    // setSelection() may move the caret off the middle of a CR LF; the line-end flag then no
    // longer belongs to it and is dropped.
    e->caretAtLineEnd = atLineEnd && e->caret == index;
    if (!keepGoal)
        e->goalX = -1;
    e->scrollCaretIntoView();
    showEditState(hwnd);
}

void selectRange(HWND hwnd, UINT anchor, UINT caret, bool scroll) {
    EditControl* e = editOf(hwnd);
    if (!e)
        return;
    e->followBuffer();
    e->setSelection(anchor, caret);
    e->caretAtLineEnd = false;
    e->goalX = -1;
    // Without scroll the selection may lie out of view, and placeCaret() then hides the caret.
    if (scroll)
        e->scrollCaretIntoView();
    showEditState(hwnd);
}

} // namespace user
