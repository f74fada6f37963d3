// The lines of a list box: adding them where they sort, taking them out,
// finding them, and the owner's messages that go with them
// (WM_MEASUREITEM, WM_COMPAREITEM, WM_DELETEITEM).
#include "platform/os/user/controls/listbox/ListBoxState.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "platform/os/api/kernel.h"
#include "platform/os/api/listbox.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

namespace user {

namespace {

bool isOwnerDrawn(const ListBoxState& s) { return s.style.ownerDraw != OwnerDrawKind::None; }

// AnsiUpper takes a single character in place of a pointer when the high part is zero. Going
// through uint8_t keeps a char of 0x80 or more from being sign-extended into what looks like a
// real pointer.
UINT upperOf(char c) { return UINT(uintptr_t(AnsiUpper(reinterpret_cast<LPSTR>(uintptr_t(uint8_t(c)))))); }

bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (upperOf(text[i]) != upperOf(prefix[i]))
            return false;
    return true;
}

// The owner's order of the new line's data and a line of the list.
int compareByOwner(HWND box, DWORD data, int index) {
    ListBoxState* s = listBoxState(box);
    if (!s || index < 0 || size_t(index) >= s->items.size())
        return 0;
    ListOwner owner = listOwner(box);
    // The new line has no index yet, so it goes first as -1; the line already in the list goes
    // second with its own index.
    COMPAREITEMSTRUCT cis{
        owner.type, owner.id, owner.control, UINT(-1), data, UINT(index), s->items[size_t(index)].data};
    LRESULT r = SendMessage(owner.window, WM_COMPAREITEM, WPARAM(owner.id), paramFromPointer(&cis));
    return INT(LOWORD(r));
}

// After the lines that sort equal to it, so that lines of the same text
// keep the order they came in.
int sortedPosition(HWND box, const ListItem& line) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return 0;
    if (s->style.hasStrings) {
        // The upper bound is the first line that the new text sorts before: a "b" added to a, b,
        // b, c goes to index 3.
        const char* text = line.text.c_str();
        return int(
            s->items.upperBound([text](const ListItem& other) { return lstrcmpi(text, other.text.c_str()) < 0; }));
    }
    // The owner answers each comparison and may change the list meanwhile,
    // so the bounds are checked again after each one.
    int lo = 0, hi = int(s->items.size());
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        int order = compareByOwner(box, line.data, mid);
        if (!(s = listBoxState(box)))
            return 0;
        // If the list shrank, hi comes down with it. An answer of 0 moves lo past mid, the same
        // rule as for strings: adding 20 to 10, 20, 20, 30 tries index 2, then 3, and ends at 3.
        hi = std::min(hi, int(s->items.size()));
        if (order < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return std::min(lo, int(s->items.size()));
}

// The line at the insertion point moves down as well: with at = 3, index 3 becomes 4 and 2 stays.
int shiftedUp(int index, int at) { return index >= at ? index + 1 : index; }

// An index after the line at index is gone: the lines below move up.
int shiftedDown(int value, int index) { return value > index ? value - 1 : value; }

void sendDeleteItem(HWND box, int index, DWORD data) {
    ListOwner owner = listOwner(box);
    if (!owner.window)
        return;
    DELETEITEMSTRUCT dis{owner.type, owner.id, UINT(index), owner.control, data};
    SendMessage(owner.window, WM_DELETEITEM, WPARAM(owner.id), paramFromPointer(&dis));
}

// Where the lines changed: the focus frame, the bars and the picture.
void afterLinesChanged(HWND box, int from) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    s->focusShown = s->focused ? s->caret : -1;
    s->emptyFocusShown = s->focused && s->items.empty();
    // The top is brought into range before the bars are updated, since the vertical bar takes its
    // position from it.
    s->top = std::clamp(s->top, 0, lastTop(box, *s));
    updateScrollBars(box);
    invalidateFrom(box, from);
}

} // namespace

// For a combo box's list the messages go to the combo's parent and name the combo as the control,
// not the list. If the combo window is gone, the box stands for itself. The window can be null,
// which measureLine and sendDeleteItem check before sending.
ListOwner listOwner(HWND box) {
    ListOwner owner;
    ListBoxState* s = listBoxState(box);
    if (s && s->combo && IsWindow(s->combo)) {
        owner.window = GetParent(s->combo);
        owner.type = ODT_COMBOBOX;
        owner.id = UINT(GetWindowWord(s->combo, GWW_ID));
        owner.control = s->combo;
    } else {
        owner.window = GetParent(box);
        owner.type = ODT_LISTBOX;
        owner.id = UINT(GetWindowWord(box, GWW_ID));
        owner.control = box;
    }
    return owner;
}

int measureLine(HWND box, int index, DWORD data) {
    ListOwner owner = listOwner(box);
    int proposed = fontLineHeight(box);
    // The font's line height is filled in beforehand, so an owner that leaves the struct alone
    // gets that height.
    MEASUREITEMSTRUCT mis{owner.type, owner.id, UINT(index), UINT(std::max(0, clientWidth(box))), UINT(proposed), data};
    if (owner.window)
        SendMessage(owner.window, WM_MEASUREITEM, WPARAM(owner.id), paramFromPointer(&mis));
    // A line is between 1 and 255 pixels high, as LB_SETITEMHEIGHT allows.
    return std::clamp(int(mis.itemHeight), 1, 255);
}

void setItemData(HWND box, int index, DWORD data) {
    ListBoxState* s = listBoxState(box);
    if (!s || index < 0 || size_t(index) >= s->items.size())
        return;
    s->items[size_t(index)].data = data;
    // A pointer token stays good while the box lives, however many other
    // pointers pass meanwhile.
    if (void* pointer = pointerFromParam(LPARAM(data)); pointer && !s->pinned.count(data)) {
        try {
            // Recorded before the pinning, so that a value carried by several lines is pinned
            // once.
            s->pinned.insert(data);
        } catch (const std::bad_alloc&) {
            return;
        }
        paramPinnedToWindow(box, pointer);
    }
}

// A value of -1 for at means the end; with sorted set in a box that sorts, the sort order decides
// instead. The owner may be asked to compare and to measure, and can destroy the box meanwhile, so
// the state is fetched again after each of these steps.
LRESULT addLine(HWND box, int at, LPARAM param, bool sorted) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return LB_ERR;
    if (at > int(s->items.size()) || at < -1)
        return LB_ERR;
    auto refuse = [&]() {
        notifyParent(box, LBN_ERRSPACE);
        return LRESULT(LB_ERRSPACE);
    };
    if (s->items.size() >= kMaxListLines)
        return refuse();
    ListItem line;
    if (s->style.hasStrings) {
        const char* text = pointerFromParam<const char>(param);
        try {
            line.text = text ? text : "";
        } catch (const std::bad_alloc&) {
            return refuse();
        }
    } else {
        line.data = DWORD(param);
    }
    int position = at;
    if (sorted && s->style.sort)
        position = sortedPosition(box, line);
    else if (at < 0)
        position = int(s->items.size());
    if (!(s = listBoxState(box)))
        return LB_ERR;
    if (s->style.ownerDraw == OwnerDrawKind::Variable) {
        int height = measureLine(box, position, line.data);
        if (!(s = listBoxState(box)))
            return LB_ERR;
        line.height = uint8_t(height);
    }
    // The owner may have changed the list while it answered.
    if (s->items.size() >= kMaxListLines)
        return refuse();
    // The position was worked out before the owner was asked to measure; if the list has shrunk
    // below it since, the line goes to the end.
    position = std::clamp(position, 0, int(s->items.size()));
    DWORD data = line.data;
    try {
        s->items.insert(size_t(position), std::move(line));
    } catch (const std::bad_alloc&) {
        return refuse();
    }
    s->selection = s->selection >= 0 ? shiftedUp(s->selection, position) : -1;
    s->anchor = s->anchor >= 0 ? shiftedUp(s->anchor, position) : -1;
    s->caret = s->caret >= 0 ? shiftedUp(s->caret, position) : 0;
    if (!s->style.hasStrings)
        setItemData(box, position, data);
    afterLinesChanged(box, position);
    return position;
}

LRESULT deleteLine(HWND box, int index) {
    ListBoxState* s = listBoxState(box);
    if (!s || index < 0 || size_t(index) >= s->items.size())
        return LB_ERR;
    // Taken out before the owner hears of it, so its handler finds the list without the line; gone
    // keeps the data for the message.
    ListItem gone = s->items.erase(size_t(index));
    const int count = int(s->items.size());
    if (s->selection == index)
        s->selection = -1;
    else
        s->selection = shiftedDown(s->selection, index);
    s->anchor = s->anchor == index ? -1 : shiftedDown(s->anchor, index);
    s->caret = count == 0 ? -1 : std::min(shiftedDown(s->caret, index), count - 1);
    s->top = shiftedDown(s->top, index);
    bool ownerDrawn = isOwnerDrawn(*s);
    afterLinesChanged(box, index);
    if (ownerDrawn)
        sendDeleteItem(box, index, gone.data);
    // The owner can change the list or destroy the box while it handles WM_DELETEITEM, so the
    // count is read only afterwards.
    s = listBoxState(box);
    return s ? LRESULT(s->items.size()) : LRESULT(LB_ERR);
}

void resetContent(HWND box) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    // The lines move to a local list first. The owner's messages walk that list, so lines it adds
    // in answer go into the box and don't disturb the walk.
    ListItems gone = std::move(s->items);
    s->selection = -1;
    s->anchor = -1;
    s->caret = -1;
    s->top = 0;
    s->horizontalPos = 0;
    bool ownerDrawn = isOwnerDrawn(*s);
    afterLinesChanged(box, 0);
    if (ownerDrawn)
        gone.forEach([&](size_t index, const ListItem& line) { sendDeleteItem(box, int(index), line.data); });
}

void deleteLinesAtDestroy(HWND box) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return;
    // The same hand-over as in resetContent, but without updating the bars or repainting.
    ListItems gone = std::move(s->items);
    s->selection = s->caret = s->anchor = -1;
    if (isOwnerDrawn(*s))
        gone.forEach([&](size_t index, const ListItem& line) { sendDeleteItem(box, int(index), line.data); });
}

LRESULT findLine(HWND box, int start, LPARAM param, bool exact) {
    ListBoxState* s = listBoxState(box);
    if (!s)
        return LB_ERR;
    const int count = int(s->items.size());
    if (start < -1 || start >= count)
        return LB_ERR;
    // A null text counts as an empty one, which matches an empty line when exact and any line as a
    // prefix. Boxes without strings compare the parameter with the data and ignore exact.
    const char* text = s->style.hasStrings ? pointerFromParam<const char>(param) : nullptr;
    if (s->style.hasStrings && !text)
        text = "";
    for (int k = 1; k <= count; ++k) {
        int i = (start + k) % count;
        const ListItem& line = s->items[size_t(i)];
        bool match;
        if (!s->style.hasStrings)
            match = line.data == DWORD(param);
        else if (exact)
            match = lstrcmpi(line.text.c_str(), text) == 0;
        else
            match = startsWithNoCase(line.text, text);
        if (match)
            return i;
    }
    return LB_ERR;
}

int lineStartingWith(const ListBoxState& s, int start, char c) {
    const int count = int(s.items.size());
    if (!s.style.hasStrings || count == 0)
        return -1;
    UINT wanted = upperOf(c);
    for (int k = 1; k <= count; ++k) {
        // Beginning after the start lets a repeated key step through its lines: with matches at 2
        // and 6, a caret at 2 goes to 6 and the next press returns to 2.
        int i = ((start < 0 ? -1 : start) + k) % count;
        const std::string& text = s.items[size_t(i)].text;
        if (!text.empty() && upperOf(text[0]) == wanted)
            return i;
    }
    return -1;
}

} // namespace user
