/*
 * Turns spans into rectangles of the banded form. RegionBuilder gathers the spans of a row or
 * band, merges them when it ends, and stretches the last band or starts a new one, so rows must
 * come in order. SpanCollector lifts that rule by sorting its spans by row before feeding a
 * RegionBuilder.
 */
#include "platform/os/gdi/region/RegionBuilder.h"

#include <algorithm>

namespace gdi {

void RegionBuilder::endBand(int32_t top, int32_t bottom) {
    if (pending_.empty() || top >= bottom) {
        pending_.clear();
        return;
    }
    std::sort(pending_.begin(), pending_.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    size_t merged = 0;
    for (size_t i = 1; i < pending_.size(); ++i) {
        // Touching spans are joined too: [0, 4), [4, 6), [9, 12) become [0, 6), [9, 12).
        if (pending_[i].left <= pending_[merged].right)
            pending_[merged].right = std::max(pending_[merged].right, pending_[i].right);
        else
            pending_[++merged] = pending_[i];
    }
    pending_.resize(merged + 1);

    // The band below a band with the same spans makes that band taller.
    bool extends = !rects_.empty() && rects_.back().bottom == top && rects_.size() - lastBand_ == pending_.size();
    for (size_t k = 0; extends && k < pending_.size(); ++k)
        extends = rects_[lastBand_ + k].left == pending_[k].left && rects_[lastBand_ + k].right == pending_[k].right;
    if (extends) {
        for (size_t r = lastBand_; r < rects_.size(); ++r)
            rects_[r].bottom = bottom;
    } else {
        // A new band starts also after skipped or empty rows, as top then differs from the last
        // bottom.
        lastBand_ = rects_.size();
        for (const Span& s : pending_)
            rects_.push_back({s.left, top, s.right, bottom});
    }
    pending_.clear();
}

Region RegionBuilder::take() {
    pending_.clear();
    lastBand_ = 0;
    return Region::fromBanded(std::move(rects_));
}

Region SpanCollector::take() {
    std::sort(spans_.begin(), spans_.end(), [](const RowSpan& a, const RowSpan& b) { return a.y < b.y; });
    RegionBuilder builder;
    for (size_t i = 0; i < spans_.size();) {
        int32_t y = spans_[i].y;
        // All spans of a row go in before its single endRow.
        for (; i < spans_.size() && spans_[i].y == y; ++i)
            builder.addSpan(spans_[i].left, spans_[i].right);
        builder.endRow(y);
    }
    spans_.clear();
    return builder.take();
}

} // namespace gdi
