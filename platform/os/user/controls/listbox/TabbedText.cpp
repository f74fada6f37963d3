#include "platform/os/user/controls/listbox/TabbedText.h"

#include "platform/os/windows.h"

#include <algorithm>

namespace user {

namespace {

int nextStop(int at, const std::vector<int>& stops, int defaultStop, int spaceWidth) {
    int every = stops.size() == 1 ? stops[0] : (stops.empty() ? defaultStop : 0);
    if (every > 0)
        return (at / every + 1) * every;
    for (int stop : stops)
        if (stop > at)
            return stop;
    return at + spaceWidth;
}

} // namespace

void drawTabbedText(HDC dc, int x, int y, const std::string& text, const std::vector<int>& stops, int defaultStop,
                    const RECT& clip) {
    const int spaceWidth = LOWORD(GetTextExtent(dc, " ", 1));
    int at = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t tab = text.find('\t', start);
        size_t end = tab == std::string::npos ? text.size() : tab;
        if (end > start) {
            const char* piece = text.c_str() + start;
            const INT length = INT(std::min<size_t>(end - start, 0x7FFF));
            ExtTextOut(dc, INT(x + at), INT(y), ETO_CLIPPED, &clip, piece, UINT(length), nullptr);
            at += LOWORD(GetTextExtent(dc, piece, length));
        }
        if (tab == std::string::npos)
            break;
        at = nextStop(at, stops, defaultStop, spaceWidth);
        start = tab + 1;
        if (x + at > clip.right)
            break;
    }
}

} // namespace user
