/*
 * Keeps the text, line layout, selection and scroll position of an edit in step, and converts
 * between character indexes and client pixels. A change goes through replace(), which alters the
 * buffer first and then updates the layout from it; followBuffer() catches a text changed through
 * the handle. Horizontal places build on one another: rowWidth() gives lineLeft() its room and
 * maxXOffset() its range, and pointOf() and indexAt() start from lineLeft(). Nothing is painted
 * here: rows to redraw gather in dirty until showEditState() passes them on.
 */
#include "platform/os/user/controls/edit/EditControl.h"

#include "platform/os/api/gdi.h"
#include "platform/os/user/window/Window.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace user {

namespace {
// Between the client area's edges and the text.
constexpr INT kMarginX = 2;
constexpr INT kMultiLineMarginY = 1;
} // namespace

// One range is kept, so a gap is filled: adding 7 to 8 to a record of 2 to 3 gives 2 to 8.
void EditDirty::add(size_t from, size_t to) {
    if (from > to)
        std::swap(from, to);
    // An empty record has first above last, and its values must not take part in the minimum and
    // maximum below.
    if (first > last) {
        first = from;
        last = to;
        return;
    }
    first = std::min(first, from);
    last = std::max(last, to);
}

bool EditControl::create(HWND window, const char* initialText) {
    hwnd = window;
    const DWORD s = style();
    // A multi-line edit ignores ES_PASSWORD, so password() is false for it.
    if ((s & ES_PASSWORD) && !(s & ES_MULTILINE))
        metrics.passwordChar = '*';
    hasVerticalBar = (s & ES_MULTILINE) && (s & WS_VSCROLL);
    hasHorizontalBar = (s & ES_MULTILINE) && (s & WS_HSCROLL);
    if (!buffer.allocate())
        return false;
    // The layout below needs the character widths and line height, so the font comes first.
    measureFont();
    if (initialText) {
        // A longer initial text is cut to kMaxLength without a notification.
        std::string_view start(initialText, strnlen(initialText, EditBuffer::kMaxLength));
        if (!buffer.replace(0, 0, start))
            return false;
    }
    layOutAll();
    return true;
}

// Read from the window at every call, so a changed style counts at once. Without a window the
// result is 0, which acts as a single-line, writable edit.
DWORD EditControl::style() const {
    const Window* w = windowOf(hwnd);
    return w ? w->style : 0;
}

bool EditControl::multiLine() const { return (style() & ES_MULTILINE) != 0; }
bool EditControl::readOnly() const { return (style() & ES_READONLY) != 0; }

bool EditControl::scrollsHorizontally() const { return (style() & ES_AUTOHSCROLL) || hasHorizontalBar; }
bool EditControl::scrollsVertically() const { return (style() & ES_AUTOVSCROLL) || hasVerticalBar; }

bool EditControl::selectionShown() const { return anchor != caret && (focused || (style() & ES_NOHIDESEL)); }

void EditControl::measureFont() {
    HDC dc = GetDC(0);
    // Without a device context the earlier measurements stay in place.
    if (!dc)
        return;
    HGDIOBJ old = SelectObject(dc, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
    for (int c = 0; c < 256; ++c) {
        const char ch = char(c);
        metrics.widths[size_t(c)] = INT(LOWORD(GetTextExtent(dc, &ch, 1)));
    }
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // The old font goes back before the release, so that the edit's font is not left selected in a
    // shared device context.
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    // At least 1, because indexAt() divides by the line height.
    metrics.lineHeight = std::max<INT>(tm.tmHeight, 1);
    metrics.aveCharWidth = std::max<INT>(tm.tmAveCharWidth, 1);
    applyTabStops();
}

void EditControl::applyTabStops() {
    // Dialog units of the edit's own font: four to an average character.
    auto pixels = [&](int32_t units) { return std::max<int32_t>(units * metrics.aveCharWidth / 4, 1); };
    metrics.tabStops.clear();
    // With an average width of 8, 32 units make 32 * 8 / 4 = 64 pixels. The lambda never returns
    // less than 1, so the interval cannot be zero.
    metrics.tabInterval = pixels(32);
    // A single value is a distance repeated along the line; several values are places measured
    // from its start.
    if (tabUnits.size() == 1) {
        metrics.tabInterval = pixels(tabUnits.front());
        return;
    }
    // The stops must rise, so one not beyond the last is left out: 20, 10 and 40 units at a width
    // of 8 give 40 and 80 pixels.
    for (int32_t units : tabUnits) {
        int32_t stop = pixels(units);
        if (metrics.tabStops.empty() || stop > metrics.tabStops.back())
            metrics.tabStops.push_back(stop);
    }
}

void EditControl::layOutAll() {
    // A rectangle set by the program is kept as it is, and only the lines are laid out again.
    if (!formatFixed) {
        RECT client{};
        GetClientRect(hwnd, &client);
        if (multiLine()) {
            format = RECT{INT(client.left + kMarginX), INT(client.top + kMultiLineMarginY),
                          INT(client.right - kMarginX), INT(client.bottom - kMultiLineMarginY)};
        } else {
            // One line, in the middle of the height.
            INT top = INT(client.top + std::max(0, (client.bottom - client.top - metrics.lineHeight) / 2));
            format =
                RECT{INT(client.left + kMarginX), top, INT(client.right - kMarginX), INT(top + metrics.lineHeight)};
        }
        // A client area narrower than the margins would turn the rectangle inside out: a width of
        // 3 gives left 2 and right 1, so right becomes 2.
        if (format.right < format.left)
            format.right = format.left;
        if (format.bottom < format.top)
            format.bottom = format.top;
    }
    EditLayout::Mode mode = !multiLine()            ? EditLayout::Mode::SingleLine
                            : scrollsHorizontally() ? EditLayout::Mode::Lines
                                                    : EditLayout::Mode::Wrapped;
    layout.configure(mode, int32_t(format.right) - format.left);
    layout.reset(text(), metrics);
    // These checks read the new text, and scrollTo() below clamps to the new line count, so both
    // follow the reset.
    anchor = validIndex(anchor);
    caret = validIndex(caret);
    scrollTo(int32_t(std::min(topLine, size_t(0x7FFFFFFF))), xOffset);
    // scrollTo() marks rows only when it moves, but the lines themselves may differ now.
    dirty.all();
}

void EditControl::followBuffer() {
    // The end of the last line is the length that was laid out. A new layout is made only when the
    // buffer's length differs from it.
    const size_t n = layout.count();
    if (n > 0 && layout[n - 1].end == length())
        return;
    layOutAll();
}

bool EditControl::replace(UINT position, UINT count, std::string_view inserted) {
    // Taken before the layout changes, to notice below whether aligned lines shift sideways.
    const int32_t rowBefore = rowWidth();
    if (!buffer.replace(position, count, inserted))
        return false;
    EditLayout::Change change = layout.update(text(), metrics, position, count, UINT(inserted.size()));
    // When lines were added or removed, every row from the first changed one down is drawn again,
    // as the rows below have moved.
    if (change.linesMoved)
        dirty.add(change.firstLine, std::numeric_limits<size_t>::max());
    else
        dirty.add(change.firstLine, change.lastLine);
    // Lines aligned to the right or centre sit in a row as wide as the
    // widest line.
    if (rowWidth() != rowBefore && (style() & (ES_CENTER | ES_RIGHT)))
        dirty.all();
    // After a deletion the top line may no longer exist, and the view goes back to the last line.
    // scrollTo() turns the -1 of an empty layout into 0.
    if (!layout.count() || topLine >= layout.count())
        scrollTo(int32_t(layout.count()) - 1, xOffset);
    if (xOffset > maxXOffset())
        scrollTo(int32_t(topLine), maxXOffset());
    return true;
}

UINT EditControl::validIndex(UINT index) {
    std::string_view t = text();
    index = std::min<UINT>(index, UINT(t.size()));
    // In "a\r\nb" index 2 lies between CR and LF and becomes 1. Testing index against the size
    // first keeps t[index] within the text.
    if (multiLine() && index > 0 && index < t.size() && t[index - 1] == '\r' && t[index] == '\n')
        --index;
    return index;
}

void EditControl::markSelectionRows(UINT from, UINT to) {
    if (from != to)
        dirty.add(layout.lineOf(std::min(from, to)), layout.lineOf(std::max(from, to)));
}

void EditControl::setSelection(UINT newAnchor, UINT newCaret) {
    newAnchor = validIndex(newAnchor);
    newCaret = validIndex(newCaret);
    // Compared after validIndex(), so a request that lands on the same place redraws nothing.
    if (newAnchor == anchor && newCaret == caret)
        return;
    // The old rows are marked to lose their highlight and the new ones to gain it. The test is
    // made twice because selectionShown() depends on anchor and caret, which change in between.
    if (selectionShown())
        markSelectionRows(anchor, caret);
    anchor = newAnchor;
    caret = newCaret;
    if (selectionShown())
        markSelectionRows(anchor, caret);
}

size_t EditControl::caretLine() {
    size_t line = layout.lineOf(caret);
    // At a soft wrap one index is both the end of a line and the start of the next, and the flag
    // decides which is meant. After a hard break the two differ, so the flag is not applied.
    if (caretAtLineEnd && line > 0 && caret == layout[line].start && !layout[line - 1].hardBreak)
        return line - 1;
    return line;
}

int EditControl::visibleLines() const {
    // A partly visible row does not count: a height of 50 with lines of 16 gives 3. The result is
    // at least 1, so scrolling by it makes progress.
    return std::max(1, (int(format.bottom) - int(format.top)) / std::max<int>(metrics.lineHeight, 1));
}

int32_t EditControl::rowWidth() const {
    const int32_t formatWidth = int32_t(format.right) - format.left;
    if (layout.mode() == EditLayout::Mode::Wrapped)
        return formatWidth;
    // One pixel more than the widest line, for the caret after its end.
    return std::max(formatWidth, layout.widest() + 1);
}

int32_t EditControl::maxXOffset() const {
    // A multi-line edit without horizontal scrolling stays at 0, while a single-line one may still
    // be moved.
    if (!scrollsHorizontally() && multiLine())
        return 0;
    // With a rectangle 100 wide and a widest line of 140, the row is 141 and the offset goes up to
    // 41.
    return std::max<int32_t>(0, rowWidth() - (int32_t(format.right) - format.left));
}

int32_t EditControl::lineLeft(size_t line) const {
    // In a row of 100, a line of 60 has 40 to spare: right alignment shifts it by 39, keeping a
    // pixel for the caret, and centring by 20. ES_RIGHT wins when both are set.
    const int32_t room = rowWidth() - layout[line].width;
    int32_t shift = 0;
    if (style() & ES_RIGHT)
        shift = room - 1;
    else if (style() & ES_CENTER)
        shift = room / 2;
    return int32_t(format.left) + std::max<int32_t>(shift, 0) - xOffset;
}

int32_t EditControl::lineTop(size_t line) const {
    // Both numbers are made signed before subtracting, so that a line above the top one gets a
    // negative distance instead of a wrapped one.
    return int32_t(format.top) + (int32_t(line) - int32_t(topLine)) * metrics.lineHeight;
}

bool EditControl::scrollTo(int32_t line, int32_t offset) {
    const int32_t lastLine = std::max<int32_t>(int32_t(layout.count()) - 1, 0);
    // Callers may pass any line or offset, even negative, and rely on this clamping.
    const size_t newTop = size_t(std::clamp<int32_t>(line, 0, lastLine));
    const int32_t newOffset = std::clamp<int32_t>(offset, 0, maxXOffset());
    if (newTop == topLine && newOffset == xOffset)
        return false;
    topLine = newTop;
    xOffset = newOffset;
    dirty.all();
    return true;
}

bool EditControl::scrollCaretIntoView() {
    const size_t line = caretLine();
    int32_t top = int32_t(topLine);
    if (multiLine()) {
        const int32_t visible = visibleLines();
        if (int32_t(line) < top)
            top = int32_t(line);
        else if (int32_t(line) >= top + visible)
            top = int32_t(line) - visible + 1;
    }
    int32_t offset = xOffset;
    if (maxXOffset() > 0 || xOffset > 0) {
        const int32_t width = int32_t(format.right) - format.left;
        // The caret's place in the row, and a quarter of the width beyond
        // it when the text has to move, as far as the text goes.
        const int32_t x = lineLeft(line) + xOffset - format.left + layout.xOf(text(), metrics, line, caret);
        // With a width of 100 and an offset of 50, x at 40 gives 40 - 25 = 15; x at 200 gives 200
        // - 100 + 1 + 25 = 126. scrollTo() then limits either to the row.
        if (x < offset)
            offset = x - width / 4;
        else if (x > offset + width - 1)
            offset = x - width + 1 + width / 4;
    }
    return scrollTo(top, offset);
}

POINT EditControl::pointOf(UINT index, bool atLineEnd) {
    size_t line = layout.lineOf(index);
    if (atLineEnd && line > 0 && index == layout[line].start && !layout[line - 1].hardBreak)
        --line;
    const int32_t x = lineLeft(line) + layout.xOf(text(), metrics, line, index);
    // The sums are 32-bit but a POINT holds 16-bit INTs, so far-off places are clamped instead of
    // wrapping back into view.
    return POINT{INT(std::clamp<int32_t>(x, -0x7FFF, 0x7FFF)),
                 INT(std::clamp<int32_t>(lineTop(line), -0x7FFF, 0x7FFF))};
}

UINT EditControl::indexAt(POINT point, bool& atLineEnd) {
    atLineEnd = false;
    const int32_t rows = (int32_t(point.y) - format.top);
    // Rounds down above the rectangle as well: with lines of 16, y at -1 gives row -1 and -17
    // gives -2, where plain division would give 0 and -1.
    int32_t row = int32_t(topLine) + (rows >= 0 ? rows / metrics.lineHeight : (rows + 1) / metrics.lineHeight - 1);
    // A point above or below the text takes the first or last line, as when a selection is dragged
    // out of the edit.
    row = std::clamp<int32_t>(row, 0, int32_t(layout.count()) - 1);
    const size_t line = size_t(row);
    const UINT index = layout.indexAt(text(), metrics, line, int32_t(point.x) - lineLeft(line));
    const EditLine& l = layout[line];
    // Set only for a soft wrap with a line after it, the one case where the index alone does not
    // tell which line was hit.
    atLineEnd = index == l.end && !l.hardBreak && line + 1 < layout.count();
    return validIndex(index);
}

std::string EditControl::textForProgram() {
    std::string_view t = text();
    if (!formatLines || layout.mode() != EditLayout::Mode::Wrapped)
        return std::string(t);
    std::string out;
    // Three extra characters a line are enough for the longest ending, CR CR LF.
    out.reserve(t.size() + 3 * layout.count());
    for (size_t i = 0; i < layout.count(); ++i) {
        const EditLine& l = layout[i];
        out.append(t.substr(l.start, l.end - l.start));
        if (l.hardBreak)
            out += "\r\n";
        else if (i + 1 < layout.count())
            out += "\r\r\n";
    }
    return out;
}

size_t EditControl::lengthForProgram() {
    size_t n = length();
    if (!formatLines || layout.mode() != EditLayout::Mode::Wrapped)
        return n;
    // Counts what textForProgram() would give without building it. Hard breaks are already in
    // length(), and the last line gets no ending: 20 characters with one soft wrap make 23.
    for (size_t i = 0; i + 1 < layout.count(); ++i)
        n += layout[i].hardBreak ? 0 : 3;
    return n;
}

} // namespace user
