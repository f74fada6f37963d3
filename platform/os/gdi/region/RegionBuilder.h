// Builds a region row by row from spans, as the scan conversion of a shape
// or a pen's stroke produces them, straight into the banded form.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/region/Region.h"

#include <cstdint>
#include <vector>

namespace gdi {

// A run of pixels [left, right) of one row.
struct Span {
    int32_t left, right;
};

class RegionBuilder {
public:
    // Rows come from top to bottom, each once; a row's spans in any order,
    // overlapping or touching as they may (they are merged).
    void addSpan(int32_t left, int32_t right) {
        if (left < right)
            pending_.push_back({left, right});
    }
    // Ends the row y: the spans added since the last call are its pixels.
    void endRow(int32_t y) { endBand(y, y + 1); }
    // The same for a band of rows [top, bottom) that share their spans.
    void endBand(int32_t top, int32_t bottom);

    Region take();

private:
    std::vector<Span> pending_;
    std::vector<IntRect> rects_;
    size_t lastBand_ = 0; // first rectangle of the last band in rects_
};

// Pixels in no particular order, as a wide pen's stamps or a flood fill
// find them: spans of rows given in any order.
class SpanCollector {
public:
    void add(int32_t y, int32_t left, int32_t right) {
        if (left < right)
            spans_.push_back({y, left, right});
    }
    void add(int32_t x, int32_t y) { add(y, x, x + 1); }
    bool isEmpty() const { return spans_.empty(); }
    Region take();

private:
    struct RowSpan {
        int32_t y, left, right;
    };
    std::vector<RowSpan> spans_;
};

} // namespace gdi
