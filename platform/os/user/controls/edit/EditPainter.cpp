// The drawing of an edit: the background in the brush its parent answers
// to WM_CTLCOLOR (CTLCOLOR_EDIT), the lines clipped to the formatting
// rectangle in the text colour the parent set (grey while disabled), and
// the selection in the highlight colours while it shows.
#include "platform/os/api/gdi.h"
#include "platform/os/user/controls/ControlColors.h"
#include "platform/os/user/controls/edit/EditActions.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/windows.h"

#include <algorithm>
#include <string>

namespace user {

namespace {

struct Run {
    UINT from;
    UINT to;
    bool selected;
};

// The characters from..to of a line, starting x pixels into it; tabs are
// room, a password edit shows its character for each.
void drawCharacters(HDC dc, const EditControl& e, std::string_view text, int32_t lineX, int32_t x, int32_t y) {
    const EditMetrics& m = e.metrics;
    if (m.passwordChar) {
        std::string shown(text.size(), m.passwordChar);
        TextOut(dc, INT(lineX + x), INT(y), shown.data(), INT(shown.size()));
        return;
    }
    size_t i = 0;
    while (i < text.size()) {
        size_t tab = text.find('\t', i);
        size_t end = tab == std::string_view::npos ? text.size() : tab;
        if (end > i) {
            TextOut(dc, INT(lineX + x), INT(y), text.data() + i, INT(end - i));
            x += m.width(text.substr(i, end - i), x);
        }
        if (tab == std::string_view::npos)
            break;
        x += m.advance('\t', x);
        i = tab + 1;
    }
}

void drawLine(HDC dc, EditControl& e, size_t index, COLORREF ink) {
    const std::string_view text = e.text();
    const EditLine& line = e.layout[index];
    const int32_t lineX = e.lineLeft(index);
    const int32_t y = e.lineTop(index);
    const UINT end = std::min<UINT>(line.end, UINT(text.size()));
    if (line.start > end)
        return;
    Run runs[3];
    int count = 0;
    if (e.selectionShown()) {
        const UINT s = std::clamp<UINT>(e.selectionStart(), line.start, end);
        const UINT t = std::clamp<UINT>(e.selectionEnd(), line.start, end);
        runs[count++] = Run{line.start, s, false};
        runs[count++] = Run{s, t, true};
        runs[count++] = Run{t, end, false};
    } else {
        runs[count++] = Run{line.start, end, false};
    }
    int32_t x = 0;
    for (int r = 0; r < count; ++r) {
        const Run& run = runs[r];
        if (run.from >= run.to)
            continue;
        const std::string_view part = text.substr(run.from, run.to - run.from);
        const int32_t width = e.metrics.width(part, x);
        if (run.selected) {
            RECT band{INT(lineX + x), INT(y), INT(lineX + x + width), INT(y + e.metrics.lineHeight)};
            FillRect(dc, &band, systemColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            SetTextColor(dc, ink);
        }
        drawCharacters(dc, e, part, lineX, x, y);
        x += width;
    }
}

} // namespace

void paintEdit(HWND hwnd, HDC dc) {
    HGDIOBJ oldFont = 0;
    if (EditControl* e = editOf(hwnd))
        oldFont = SelectObject(dc, e->font ? HGDIOBJ(e->font) : GetStockObject(SYSTEM_FONT));
    // The parent chooses the colours, and may do anything meanwhile.
    HBRUSH background = controlColorBrush(hwnd, dc, CTLCOLOR_EDIT);
    EditControl* e = editOf(hwnd);
    if (!e)
        return;
    e->followBuffer();
    COLORREF ink = GetTextColor(dc);
    if (!IsWindowEnabled(hwnd) && GetSysColor(COLOR_GRAYTEXT) != GetBkColor(dc))
        ink = GetSysColor(COLOR_GRAYTEXT);
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, background);
    RECT painted{};
    GetClipBox(dc, &painted);
    SaveDC(dc);
    IntersectClipRect(dc, e->format.left, e->format.top, e->format.right, e->format.bottom);
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = e->topLine; i < e->layout.count(); ++i) {
        const int32_t top = e->lineTop(i);
        if (top >= e->format.bottom || top >= painted.bottom)
            break;
        if (top + e->metrics.lineHeight > painted.top)
            drawLine(dc, *e, i, ink);
    }
    RestoreDC(dc, -1);
    if (oldFont)
        SelectObject(dc, oldFont);
}

} // namespace user
