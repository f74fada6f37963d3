#include "platform/os/gdi/draw/FigureOutline.h"

#include <algorithm>

namespace gdi {

namespace {

using Wide = __int128;

// Rows farther than this beyond the drawable area are left out of a figure:
// far enough that no figure a 16-bit program draws in pixels loses any.
constexpr int32_t RowMargin = 1 << 16;

struct Direction {
    IntPoint pixel;
    int64_t dx, dy; // doubled, from the centre
};

// Before in the counter-clockwise order from start, as the screen shows it
// (y grows downward): ccw(a, b) = a.y * b.x - a.x * b.y > 0 when b follows a.
class AngleOrder {
public:
    AngleOrder(int64_t sx, int64_t sy) : sx_(sx), sy_(sy) {}
    bool operator()(const Direction& a, const Direction& b) const {
        int ha = half(a), hb = half(b);
        if (ha != hb)
            return ha < hb;
        Wide turn = Wide{a.dy} * b.dx - Wide{a.dx} * b.dy;
        if (turn != 0)
            return turn > 0;
        return Wide{a.dx} * a.dx + Wide{a.dy} * a.dy < Wide{b.dx} * b.dx + Wide{b.dy} * b.dy;
    }

private:
    // 0 for directions in [start, start + 180 degrees), 1 for the rest.
    int half(const Direction& d) const {
        Wide turn = Wide{sy_} * d.dx - Wide{sx_} * d.dy;
        if (turn > 0)
            return 0;
        if (turn < 0)
            return 1;
        return Wide{sx_} * d.dx + Wide{sy_} * d.dy >= 0 ? 0 : 1;
    }
    int64_t sx_, sy_;
};

// The outline's pixels of every row, in rows order.
template <class Keep> std::vector<Direction> outlinePixels(const RoundRectShape& shape, RowRange rows, Keep&& keep) {
    std::vector<Direction> out;
    const IntRect& box = shape.box();
    const int64_t cx = int64_t{box.left} + box.right, cy = int64_t{box.top} + box.bottom;
    int32_t top = std::max(rows.top, box.top), bottom = std::min(rows.bottom, box.bottom);
    if (top >= bottom)
        return out;
    Span above = shape.row(top - 1), here = shape.row(top);
    for (int32_t y = top; y < bottom; ++y) {
        Span below = shape.row(y + 1);
        auto has = [](const Span& s) { return s.left < s.right; };
        if (has(here)) {
            // Inside pixels have both row neighbours inside and the pixels
            // above and below too.
            int32_t innerLeft = here.left + 1, innerRight = here.right - 1;
            if (!has(above) || !has(below)) {
                innerRight = innerLeft;
            } else {
                innerLeft = std::max({innerLeft, above.left, below.left});
                innerRight = std::min({innerRight, above.right, below.right});
            }
            auto add = [&](int32_t x) {
                if (keep(x, y))
                    out.push_back({{x, y}, 2 * int64_t{x} + 1 - cx, 2 * int64_t{y} + 1 - cy});
            };
            if (innerLeft >= innerRight) {
                for (int32_t x = here.left; x < here.right; ++x)
                    add(x);
            } else {
                for (int32_t x = here.left; x < innerLeft; ++x)
                    add(x);
                for (int32_t x = innerRight; x < here.right; ++x)
                    add(x);
            }
        }
        above = here;
        here = below;
    }
    return out;
}

PixelPath sortedFrom(std::vector<Direction>& pixels, int64_t sx, int64_t sy) {
    if (sx == 0 && sy == 0)
        sx = 1;
    std::sort(pixels.begin(), pixels.end(), AngleOrder(sx, sy));
    PixelPath path;
    path.reserve(pixels.size());
    for (const Direction& d : pixels)
        path.push_back(d.pixel);
    return path;
}

// floor(n / sqrt(q)) for q > 0.
int64_t floorOverRoot(Wide n, Wide q) {
    bool negative = n < 0;
    Wide magnitude = negative ? -n : n;
    Wide square = magnitude * magnitude;
    uint64_t k = integerSqrt(static_cast<uint64_t>(square / q));
    if (!negative)
        return static_cast<int64_t>(k);
    bool exact = Wide{k} * k * q == square;
    return -static_cast<int64_t>(k) - (exact ? 0 : 1);
}

int64_t floorHalf(int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

} // namespace

RowRange RowRange::around(const IntRect& box, const IntRect& drawable) {
    int64_t top = std::max<int64_t>(box.top, int64_t{drawable.top} - RowMargin);
    int64_t bottom = std::min<int64_t>(box.bottom, int64_t{drawable.bottom} + RowMargin);
    return {static_cast<int32_t>(top), static_cast<int32_t>(std::max(top, bottom))};
}

PixelPath convexOutline(const RoundRectShape& shape, RowRange rows, int64_t startX, int64_t startY) {
    std::vector<Direction> pixels = outlinePixels(shape, rows, [](int32_t, int32_t) { return true; });
    return sortedFrom(pixels, startX, startY);
}

PixelPath arcOutline(const RoundRectShape& shape, RowRange rows, const Wedge& wedge, int64_t startX, int64_t startY) {
    std::vector<Direction> pixels =
        outlinePixels(shape, rows, [&](int32_t x, int32_t y) { return wedge.contains(x, y); });
    return sortedFrom(pixels, startX, startY);
}

IntPoint ellipsePointToward(const IntRect& box, int64_t dirX, int64_t dirY) {
    if (dirX == 0 && dirY == 0)
        dirX = 1;
    // Keep the direction within 2^20 so that the products below fit.
    while (dirX > (1 << 20) || dirX < -(1 << 20) || dirY > (1 << 20) || dirY < -(1 << 20)) {
        dirX /= 2;
        dirY /= 2;
    }
    if (dirX == 0 && dirY == 0)
        dirX = 1;
    // In doubled coordinates the ellipse has the semi-axes w and h:
    // P = C + d * w h / sqrt(d.x^2 h^2 + d.y^2 w^2).
    const int64_t w = int64_t{box.right} - box.left, h = int64_t{box.bottom} - box.top;
    const Wide q = Wide{dirX} * dirX * h * h + Wide{dirY} * dirY * w * w;
    const int64_t px = int64_t{box.left} + box.right + floorOverRoot(Wide{dirX} * w * h, q);
    const int64_t py = int64_t{box.top} + box.bottom + floorOverRoot(Wide{dirY} * w * h, q);
    return {static_cast<int32_t>(std::clamp<int64_t>(floorHalf(px), box.left, int64_t{box.right} - 1)),
            static_cast<int32_t>(std::clamp<int64_t>(floorHalf(py), box.top, int64_t{box.bottom} - 1))};
}

Region shapeRegion(const RoundRectShape& shape, RowRange rows) { return shape.region(rows.top, rows.bottom); }

} // namespace gdi
