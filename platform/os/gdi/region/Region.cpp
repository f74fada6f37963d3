// Every operation on two regions is the same band sweep with a different
// rule for "inside", which keeps the banded form canonical; the cases where
// one side is a rectangle that settles the answer skip the sweep.
#include "platform/os/gdi/region/Region.h"

#include <algorithm>

namespace gdi {

namespace {

enum class Rule { Union, Intersect, Subtract, Xor };

// Every rule is false when a and b are both false, so nothing outside both operands is emitted and
// a span still open closes at the last boundary at the latest.
bool inside(Rule rule, bool a, bool b) {
    switch (rule) {
    case Rule::Union:
        return a || b;
    case Rule::Intersect:
        return a && b;
    case Rule::Subtract:
        return a && !b;
    case Rule::Xor:
        return a != b;
    }
    return false;
}

// One band of a region: rects[first, last) share top and bottom.
struct BandRange {
    size_t first;
    size_t last;
};

// Relies on the banded form: rectangles of equal top stand next to each other and share their
// bottom, so a change of top is enough to end a band.
std::vector<BandRange> bandsOf(const std::vector<IntRect>& rects) {
    std::vector<BandRange> bands;
    size_t i = 0;
    while (i < rects.size()) {
        size_t j = i + 1;
        while (j < rects.size() && rects[j].top == rects[i].top)
            ++j;
        bands.push_back({i, j});
        i = j;
    }
    return bands;
}

struct Span {
    int32_t left, right;
};

// Combines the spans of one band of each operand into out.
void combineSpans(Rule rule, const IntRect* a, size_t aCount, const IntRect* b, size_t bCount, std::vector<Span>& out) {
    out.clear();
    // ia and ib count boundaries, not rectangles: an even index is a left edge and an odd one a
    // right edge, so index 3 is the right edge of rectangle 1.
    size_t ia = 0, ib = 0;
    // Walk the x boundaries of both span lists in order; between two
    // boundaries membership in each operand is constant.
    int32_t x = INT32_MIN;
    bool inA = false, inB = false;
    bool open = false;
    int32_t openLeft = 0;
    while (ia < aCount * 2 || ib < bCount * 2) {
        int32_t nextA = ia < aCount * 2 ? (ia % 2 == 0 ? a[ia / 2].left : a[ia / 2].right) : INT32_MAX;
        int32_t nextB = ib < bCount * 2 ? (ib % 2 == 0 ? b[ib / 2].left : b[ib / 2].right) : INT32_MAX;
        x = std::min(nextA, nextB);
        if (nextA == x) {
            inA = ia % 2 == 0;
            ++ia;
        }
        if (nextB == x) {
            inB = ib % 2 == 0;
            ++ib;
        }
        // The rule is asked after both lists have taken their boundary at x. In a union of [0, 5)
        // and [5, 9), A ends and B begins in the same step, so the span stays open and comes out
        // as [0, 9).
        bool now = inside(rule, inA, inB);
        if (now && !open) {
            open = true;
            openLeft = x;
        } else if (!now && open) {
            open = false;
            // Joins a span that begins where the last one ended, so rectangles of a band never
            // touch in the result even if those of an operand do.
            if (!out.empty() && out.back().right == openLeft)
                out.back().right = x;
            else
                out.push_back({openLeft, x});
        }
    }
}

// The band compared runs from bandStart to the end of rects, so it must be the last one there.
bool sameSpans(const std::vector<IntRect>& rects, size_t bandStart, const std::vector<Span>& spans) {
    if (rects.size() - bandStart != spans.size())
        return false;
    for (size_t k = 0; k < spans.size(); ++k) {
        if (rects[bandStart + k].left != spans[k].left || rects[bandStart + k].right != spans[k].right)
            return false;
    }
    return true;
}

// Cuts the plane at each top and bottom of either operand; within a strip between two cuts the
// spans of both are constant, so one combineSpans settles it. The union of [0, 10) x [0, 10) and
// [5, 15) x [5, 15) has cuts 0, 5, 10, 15 and gives the bands [0, 10), [0, 15) and [5, 15).
std::vector<IntRect> combine(Rule rule, const std::vector<IntRect>& a, const std::vector<IntRect>& b) {
    std::vector<BandRange> bandsA = bandsOf(a);
    std::vector<BandRange> bandsB = bandsOf(b);

    std::vector<int32_t> ys;
    ys.reserve((bandsA.size() + bandsB.size()) * 2);
    for (const BandRange& band : bandsA) {
        ys.push_back(a[band.first].top);
        ys.push_back(a[band.first].bottom);
    }
    for (const BandRange& band : bandsB) {
        ys.push_back(b[band.first].top);
        ys.push_back(b[band.first].bottom);
    }
    std::sort(ys.begin(), ys.end());
    // Without duplicates each strip is at least one row high, so no empty rectangle is emitted.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<IntRect> result;
    std::vector<Span> spans;
    size_t lastBandStart = 0; // start of the last band emitted into result
    bool haveLastBand = false;
    size_t ba = 0, bb = 0;
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        int32_t top = ys[k], bottom = ys[k + 1];
        // Bands and strips both run downwards, so ba and bb never go back. No boundary lies inside
        // a strip: the band found here either covers the whole strip or starts below it, which the
        // test of its top tells apart.
        while (ba < bandsA.size() && a[bandsA[ba].first].bottom <= top)
            ++ba;
        while (bb < bandsB.size() && b[bandsB[bb].first].bottom <= top)
            ++bb;
        const IntRect* spansA = nullptr;
        size_t countA = 0;
        if (ba < bandsA.size() && a[bandsA[ba].first].top <= top) {
            spansA = &a[bandsA[ba].first];
            countA = bandsA[ba].last - bandsA[ba].first;
        }
        const IntRect* spansB = nullptr;
        size_t countB = 0;
        if (bb < bandsB.size() && b[bandsB[bb].first].top <= top) {
            spansB = &b[bandsB[bb].first];
            countB = bandsB[bb].last - bandsB[bb].first;
        }
        combineSpans(rule, spansA, countA, spansB, countB, spans);
        // A strip without pixels leaves a gap: the next band's top then differs from the last
        // bottom, and the two are not joined.
        if (spans.empty())
            continue;
        // Extend the previous band downwards when it touches and matches.
        if (haveLastBand && result[lastBandStart].bottom == top && sameSpans(result, lastBandStart, spans)) {
            for (size_t r = lastBandStart; r < result.size(); ++r)
                result[r].bottom = bottom;
            continue;
        }
        lastBandStart = result.size();
        haveLastBand = true;
        for (const Span& span : spans)
            result.push_back({span.left, top, span.right, bottom});
    }
    return result;
}

} // namespace

// An empty rectangle gives a region with no rectangles and zero bounds, the one form of an empty
// region.
Region::Region(const IntRect& rect) {
    if (!rect.isEmpty()) {
        rects_.push_back(rect);
        bounds_ = rect;
    }
}

// The banded form is taken on trust and not checked; samePixels and the binary searches give wrong
// answers without it.
Region Region::fromBanded(std::vector<IntRect>&& rects) {
    Region r;
    r.adopt(std::move(rects));
    return r;
}

// Puts rectangles and bounds in place together. As bands are sorted, the first rectangle has the
// top and the last the bottom; left and right can come from any band and need the scan.
void Region::adopt(std::vector<IntRect>&& rects) {
    rects_ = std::move(rects);
    if (rects_.empty()) {
        bounds_ = {};
        return;
    }
    IntRect box = rects_.front();
    box.bottom = rects_.back().bottom;
    for (const IntRect& r : rects_) {
        box.left = std::min(box.left, r.left);
        box.right = std::max(box.right, r.right);
    }
    bounds_ = box;
}

void Region::clear() {
    rects_.clear();
    bounds_ = {};
}

bool Region::containsInBands(int32_t x, int32_t y) const {
    // Bottoms never decrease in the banded form, so the band holding y is the
    // first whose bottom lies below y.
    auto it = std::upper_bound(rects_.begin(), rects_.end(), y,
                               [](int32_t value, const IntRect& r) { return value < r.bottom; });
    for (; it != rects_.end() && it->top <= y; ++it) {
        // Rectangles of a band are sorted by left, so once one starts beyond x no later one of the
        // band can hold it.
        if (it->left > x)
            return false;
        if (x < it->right)
            return true;
    }
    return false;
}

bool Region::intersects(const IntRect& rect) const {
    // The empty test must come first: IntRect::intersects is true for a zero-width rectangle at x
    // = 5 against [0, 10).
    if (rect.isEmpty() || !bounds_.intersects(rect))
        return false;
    bool hit = false;
    // Meeting the bounds is not enough, as the region may have holes or notches there; forEachIn
    // reports the pieces that really meet rect.
    forEachIn(rect, [&](const IntRect&) { hit = true; });
    return hit;
}

void Region::unite(const Region& other) {
    if (other.rects_.empty())
        return;
    // Covering the bounds covers the region, but the other side must be a single rectangle: bounds
    // alone say nothing of holes inside them.
    if (rects_.empty() || (other.isRect() && other.bounds_.containsRect(bounds_))) {
        *this = other;
        return;
    }
    if (isRect() && bounds_.containsRect(other.bounds_))
        return;
    adopt(combine(Rule::Union, rects_, other.rects_));
}

// An empty rect turns into an empty region here, which leaves the union unchanged.
void Region::unite(const IntRect& rect) { unite(Region(rect)); }

void Region::intersect(const Region& other) {
    if (other.isRect()) {
        intersect(other.bounds_);
        return;
    }
    if (rects_.empty())
        return;
    // An empty other has zero bounds, which pass this test when they lie strictly inside these;
    // the copy or the sweep below then still yields the empty region.
    if (!bounds_.intersects(other.bounds_)) {
        clear();
        return;
    }
    if (isRect() && bounds_.containsRect(other.bounds_)) {
        *this = other;
        return;
    }
    adopt(combine(Rule::Intersect, rects_, other.rects_));
}

void Region::intersect(const IntRect& rect) {
    if (rects_.empty())
        return;
    if (rect.isEmpty() || !bounds_.intersects(rect)) {
        clear();
        return;
    }
    if (rect.containsRect(bounds_))
        return;
    // Two rectangles meet in one rectangle, and the test above has ruled out an empty one, so no
    // sweep is needed.
    if (isRect()) {
        *this = Region(bounds_.intersection(rect));
        return;
    }
    adopt(combine(Rule::Intersect, rects_, std::vector<IntRect>{rect}));
}

void Region::subtract(const Region& other) {
    if (rects_.empty() || other.rects_.empty() || !bounds_.intersects(other.bounds_))
        return;
    // Only a single rectangle may clear by its bounds; a region with a hole would leave pixels
    // behind.
    if (other.isRect() && other.bounds_.containsRect(bounds_)) {
        clear();
        return;
    }
    adopt(combine(Rule::Subtract, rects_, other.rects_));
}

void Region::subtract(const IntRect& rect) { subtract(Region(rect)); }

// Disjoint bounds give no shortcut here: the pixels of both sides stay, and bands or spans that
// touch must be joined by the sweep. Two equal regions leave nothing, and adopt then resets the
// bounds.
void Region::exclusiveOr(const Region& other) {
    if (other.rects_.empty())
        return;
    if (rects_.empty()) {
        *this = other;
        return;
    }
    adopt(combine(Rule::Xor, rects_, other.rects_));
}

// One shift for all rectangles keeps their order, gaps and bands, so the form stays canonical
// without a sweep. The moved coordinates must fit in int32_t.
void Region::offset(int32_t dx, int32_t dy) {
    for (IntRect& r : rects_) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
    // An empty region keeps its zero bounds wherever it is moved.
    if (!rects_.empty())
        bounds_ = {bounds_.left + dx, bounds_.top + dy, bounds_.right + dx, bounds_.bottom + dy};
}

} // namespace gdi
