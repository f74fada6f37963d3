#include "platform/os/user/controls/edit/EditLayout.h"

#include <algorithm>

namespace user {

int32_t EditMetrics::advance(char c, int32_t x) const {
    if (passwordChar)
        return widths[static_cast<unsigned char>(passwordChar)];
    if (c != '\t')
        return widths[static_cast<unsigned char>(c)];
    for (int32_t stop : tabStops)
        if (stop > x)
            return stop - x;
    int32_t interval = std::max<int32_t>(tabInterval, 1);
    return interval - x % interval;
}

int32_t EditMetrics::width(std::string_view text, int32_t x) const {
    int32_t start = x;
    for (char c : text)
        x += advance(c, x);
    return x - start;
}

void EditLayout::configure(Mode mode, int32_t wrapWidth) {
    mode_ = mode;
    wrapWidth_ = std::max<int32_t>(wrapWidth, 1);
}

UINT EditLayout::makeLine(std::string_view text, const EditMetrics& metrics, UINT start, EditLine& line) const {
    const UINT n = UINT(text.size());
    line = EditLine{start, n, 0, false};
    if (mode_ == Mode::SingleLine) {
        line.width = metrics.width(text.substr(start));
        return kNoNextLine;
    }
    auto breaksAt = [&](UINT i) { return text[i] == '\r' && i + 1 < n && text[i + 1] == '\n'; };
    // The line ends at a CR LF (or the text's end) at hardEnd.
    auto finish = [&](UINT hardEnd, int32_t width) {
        line.end = hardEnd;
        line.width = width;
        line.hardBreak = hardEnd < n;
        return line.hardBreak ? UINT(hardEnd + 2) : kNoNextLine;
    };
    if (mode_ == Mode::Lines) {
        UINT hardEnd = start;
        while (hardEnd < n && !breaksAt(hardEnd))
            ++hardEnd;
        return finish(hardEnd, metrics.width(text.substr(start, hardEnd - start)));
    }

    // Wrapped: the scan stops where the line does, so that a long paragraph
    // costs its lines once, not its length once a line.
    int32_t x = 0;
    UINT breakAt = kNoNextLine; // where the next word after a run of blanks starts
    int32_t breakWidth = 0;     // the line's width up to that run
    int32_t widthBeforeBlanks = 0;
    bool ink = false, inBlanks = false, blanksAfterInk = false;
    for (UINT j = start;; ++j) {
        if (j >= n || breaksAt(j))
            return finish(j, x);
        char c = text[j];
        if (c == ' ') {
            if (!inBlanks) {
                inBlanks = true;
                widthBeforeBlanks = x;
                blanksAfterInk = ink;
            }
            x += metrics.advance(c, x);
            continue;
        }
        if (inBlanks) {
            inBlanks = false;
            if (blanksAfterInk) {
                breakAt = j;
                breakWidth = widthBeforeBlanks;
            }
        }
        int32_t a = metrics.advance(c, x);
        if (x + a > wrapWidth_) {
            if (breakAt != kNoNextLine) {
                line.end = breakAt;
                line.width = breakWidth;
                return breakAt;
            }
            // A word wider than the line breaks where it runs out of room,
            // keeping at least one character on the line; at the end of its
            // paragraph it simply ends the line there.
            UINT cut = j > start ? j : UINT(j + 1);
            if (cut < n && !breaksAt(cut)) {
                line.end = cut;
                line.width = j > start ? x : a;
                return cut;
            }
        }
        ink = true;
        x += a;
    }
}

void EditLayout::findWidest() {
    widest_ = 0;
    for (const EditLine& line : lines_)
        widest_ = std::max(widest_, line.width);
}

void EditLayout::reset(std::string_view text, const EditMetrics& metrics) {
    lines_.clear();
    UINT start = 0;
    for (;;) {
        EditLine line;
        UINT next = makeLine(text, metrics, start, line);
        lines_.push_back(line);
        if (next == kNoNextLine)
            break;
        start = next;
    }
    findWidest();
}

EditLayout::Change EditLayout::update(std::string_view text, const EditMetrics& metrics, UINT position, UINT removed,
                                      UINT inserted) {
    if (mode_ == Mode::SingleLine) {
        reset(text, metrics);
        return Change{0, 0, false};
    }
    const int32_t delta = int32_t(inserted) - int32_t(removed);
    const UINT oldEditEnd = UINT(position + removed);
    const UINT newEditEnd = UINT(position + inserted);

    // The line before the change may change too: a break next to it (CR
    // LF) or a word moving back up to a wrapped line.
    size_t first = lineOf(position > 0 ? UINT(position - 1) : UINT(0));
    if (mode_ == Mode::Wrapped && first > 0 && !lines_[first - 1].hardBreak)
        --first;

    std::vector<EditLine> made;
    size_t keptFrom = lines_.size();
    size_t k = first;
    UINT start = lines_[first].start;
    bool removedWidest = false;
    for (;;) {
        EditLine line;
        UINT next = makeLine(text, metrics, start, line);
        made.push_back(line);
        if (next == kNoNextLine)
            break;
        if (next >= newEditEnd) {
            // The rest is the old layout moved by delta, from the first old
            // line after the change that starts where this one ends.
            int32_t oldStart = int32_t(next) - delta;
            while (k < lines_.size() && int32_t(lines_[k].start) < oldStart)
                ++k;
            if (k < lines_.size() && int32_t(lines_[k].start) == oldStart && UINT(oldStart) >= oldEditEnd) {
                keptFrom = k;
                break;
            }
        }
        start = next;
    }
    for (size_t i = first; i < keptFrom; ++i)
        removedWidest = removedWidest || lines_[i].width >= widest_;
    const std::vector<EditLine> old(lines_.begin() + std::ptrdiff_t(first), lines_.begin() + std::ptrdiff_t(keptFrom));
    lines_.erase(lines_.begin() + std::ptrdiff_t(first), lines_.begin() + std::ptrdiff_t(keptFrom));
    lines_.insert(lines_.begin() + std::ptrdiff_t(first), made.begin(), made.end());
    for (size_t i = first + made.size(); i < lines_.size(); ++i) {
        lines_[i].start = UINT(int32_t(lines_[i].start) + delta);
        lines_[i].end = UINT(int32_t(lines_[i].end) + delta);
    }
    // Lines made again as they were, wholly before the change, need no
    // drawing: the change starts after them.
    size_t same = 0;
    while (same + 1 < made.size() && same < keptFrom - first && made[same].end <= position &&
           made[same].start == old[same].start && made[same].end == old[same].end &&
           made[same].width == old[same].width && made[same].hardBreak == old[same].hardBreak)
        ++same;
    int32_t madeWidest = 0;
    for (const EditLine& line : made)
        madeWidest = std::max(madeWidest, line.width);
    if (removedWidest && madeWidest < widest_)
        findWidest();
    else
        widest_ = std::max(widest_, madeWidest);
    return Change{first + same, first + made.size() - 1, made.size() != keptFrom - first};
}

size_t EditLayout::lineOf(UINT index) const {
    auto after = std::upper_bound(lines_.begin(), lines_.end(), index,
                                  [](UINT i, const EditLine& line) { return i < line.start; });
    return after == lines_.begin() ? 0 : size_t(after - lines_.begin() - 1);
}

int32_t EditLayout::xOf(std::string_view text, const EditMetrics& metrics, size_t line, UINT index) const {
    const EditLine& l = lines_[line];
    if (l.start >= text.size())
        return 0;
    UINT to = std::clamp<UINT>(index, l.start, std::min<UINT>(l.end, UINT(text.size())));
    return metrics.width(text.substr(l.start, to - l.start));
}

UINT EditLayout::indexAt(std::string_view text, const EditMetrics& metrics, size_t line, int32_t x) const {
    const EditLine& l = lines_[line];
    UINT end = std::min<UINT>(l.end, UINT(text.size()));
    int32_t pen = 0;
    for (UINT i = l.start; i < end; ++i) {
        int32_t a = metrics.advance(text[i], pen);
        if (x < pen + (a + 1) / 2)
            return i;
        pen += a;
    }
    return end;
}

} // namespace user
