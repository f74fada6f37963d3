#include "platform/os/gdi/raster/BlitEngine.h"

#include "platform/os/gdi/raster/RasterOp.h"

#include <cstring>
#include <vector>

namespace gdi {

namespace {

// The x of a row operation: a row of pixels (a source, a patterned brush),
// or one value for every pixel (a solid brush), which needs no row in memory
// whose place could slow the loop down against the destination's.
template <class T> struct PixelRow {
    const T* __restrict p;
    T operator[](int i) const { return p[i]; }
};
template <class T> struct SameValue {
    T value;
    T operator[](int) const { return value; }
};

// Every ternary operation that reads at most one of source and pattern is a
// function of two bits (x, d): a four-entry table at bit (x << 1) | d. Each
// of the sixteen gets a plain row loop.
template <class T, class X> void applyTwoOperandRow(unsigned table, T* __restrict d, X x, int n, T m) {
    switch (table & 15) {
    case 0:
        for (int i = 0; i < n; ++i)
            d[i] = 0;
        break;
    case 1:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>(~(x[i] | d[i]) & m);
        break;
    case 2:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>(~x[i] & d[i] & m);
        break;
    case 3:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>(~x[i] & m);
        break;
    case 4:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>(x[i] & ~d[i] & m);
        break;
    case 5:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>(~d[i] & m);
        break;
    case 6:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>((x[i] ^ d[i]) & m);
        break;
    case 7:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>(~(x[i] & d[i]) & m);
        break;
    case 8:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>(x[i] & d[i]);
        break;
    case 9:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>(~(x[i] ^ d[i]) & m);
        break;
    case 10:
        break;
    case 11:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>((~x[i] | d[i]) & m);
        break;
    case 12:
        // A plain loop rather than memcpy: the library's copy of a few
        // kilobytes between rows at equal page offsets can stall, and
        // vector moves do not.
        for (int i = 0; i < n; ++i)
            d[i] = x[i];
        break;
    case 13:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>((x[i] | ~d[i]) & m);
        break;
    case 14:
        for (int i = 0; i < n; ++i)
            d[i] = static_cast<T>(x[i] | d[i]);
        break;
    case 15:
        for (int i = 0; i < n; ++i)
            d[i] = m;
        break;
    }
}

// The (x, d) table of an operation that ignores the pattern (x = source) or
// the source (x = pattern).
unsigned sourceTable(uint8_t op) {
    unsigned t = 0;
    for (unsigned s = 0; s < 2; ++s)
        for (unsigned d = 0; d < 2; ++d)
            if (op & (1u << ((s << 1) | d)))
                t |= 1u << ((s << 1) | d);
    return t;
}

unsigned patternTable(uint8_t op) {
    unsigned t = 0;
    for (unsigned p = 0; p < 2; ++p)
        for (unsigned d = 0; d < 2; ++d)
            if (op & (1u << ((p << 2) | d)))
                t |= 1u << ((p << 1) | d);
    return t;
}

template <class T> void fillPatternRow(std::vector<T>& row, const Pattern& pattern, int left, int y) {
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = static_cast<T>(pattern.at(left + static_cast<int>(i), y));
}

template <class T>
void blitFast(Surface& dest, const IntRect& area, const Surface* source, int sx, int sy, const Pattern* pattern,
              uint8_t op) {
    const T m = static_cast<T>(dest.mask());
    const int n = area.right - area.left;
    if (!rop3UsesPattern(op)) {
        unsigned table = sourceTable(op);
        for (int y = area.top; y < area.bottom; ++y) {
            const T* s = source ? source->rowAs<T>(sy + (y - area.top)) + sx : nullptr;
            T* d = dest.rowAs<T>(y) + area.left;
            // Tables that ignore x never read it; give them d itself.
            applyTwoOperandRow<T>(table, d, PixelRow<T>{s ? s : d}, n, m);
        }
        return;
    }
    unsigned table = patternTable(op);
    if (pattern->solid) {
        const SameValue<T> value{static_cast<T>(pattern->value)};
        for (int y = area.top; y < area.bottom; ++y)
            applyTwoOperandRow<T>(table, dest.rowAs<T>(y) + area.left, value, n, m);
        return;
    }
    std::vector<T> row(static_cast<size_t>(n));
    for (int y = area.top; y < area.bottom; ++y) {
        fillPatternRow(row, *pattern, area.left, y);
        applyTwoOperandRow<T>(table, dest.rowAs<T>(y) + area.left, PixelRow<T>{row.data()}, n, m);
    }
}

template <class T>
void blitGenericTyped(Surface& dest, const IntRect& area, const Surface* source, int sx, int sy, const Pattern* pattern,
                      uint8_t op) {
    const uint32_t m = dest.mask();
    const bool usesSource = rop3UsesSource(op);
    const bool usesPattern = rop3UsesPattern(op);
    for (int y = area.top; y < area.bottom; ++y) {
        T* d = dest.rowAs<T>(y);
        const T* s = usesSource ? source->rowAs<T>(sy + (y - area.top)) + sx - area.left : nullptr;
        for (int x = area.left; x < area.right; ++x) {
            uint32_t p = usesPattern ? pattern->at(x, y) : 0;
            uint32_t sv = usesSource ? s[x] : 0;
            d[x] = static_cast<T>(applyRop3(op, p, sv, d[x]) & m);
        }
    }
}

bool areasOverlap(const Surface& dest, const IntRect& area, const Surface* source, int sx, int sy) {
    if (source != &dest)
        return false;
    int w = area.right - area.left, h = area.bottom - area.top;
    return sx < area.right && sx + w > area.left && sy < area.bottom && sy + h > area.top;
}

// A private copy of the source area when it overlaps the destination.
Surface copyOfArea(const Surface& source, int sx, int sy, int w, int h) {
    Surface copy(source.format(), w, h);
    size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(bytesPerPixel(source.format()));
    for (int y = 0; y < h; ++y)
        std::memcpy(copy.row(y), source.row(sy + y) + static_cast<size_t>(sx) * bytesPerPixel(source.format()), bytes);
    return copy;
}

template <class F>
void withSafeSource(Surface& dest, const IntRect& area, const Surface* source, int sx, int sy, uint8_t op, F&& run) {
    if (area.isEmpty())
        return;
    if (rop3UsesSource(op) && areasOverlap(dest, area, source, sx, sy)) {
        Surface copy = copyOfArea(*source, sx, sy, area.right - area.left, area.bottom - area.top);
        run(&copy, 0, 0);
        return;
    }
    run(rop3UsesSource(op) ? source : nullptr, sx, sy);
}

} // namespace

void blitArea(Surface& dest, const IntRect& area, const Surface* source, int sourceX, int sourceY,
              const Pattern* pattern, uint8_t op) {
    bool twoOperand = !(rop3UsesPattern(op) && rop3UsesSource(op));
    withSafeSource(dest, area, source, sourceX, sourceY, op, [&](const Surface* s, int sx, int sy) {
        bool rgb = dest.format() == PixelFormat::Rgb32;
        if (twoOperand) {
            if (rgb)
                blitFast<uint32_t>(dest, area, s, sx, sy, pattern, op);
            else
                blitFast<uint8_t>(dest, area, s, sx, sy, pattern, op);
        } else if (rgb) {
            blitGenericTyped<uint32_t>(dest, area, s, sx, sy, pattern, op);
        } else {
            blitGenericTyped<uint8_t>(dest, area, s, sx, sy, pattern, op);
        }
    });
}

void blitAreaGeneric(Surface& dest, const IntRect& area, const Surface* source, int sourceX, int sourceY,
                     const Pattern* pattern, uint8_t op) {
    withSafeSource(dest, area, source, sourceX, sourceY, op, [&](const Surface* s, int sx, int sy) {
        if (dest.format() == PixelFormat::Rgb32)
            blitGenericTyped<uint32_t>(dest, area, s, sx, sy, pattern, op);
        else
            blitGenericTyped<uint8_t>(dest, area, s, sx, sy, pattern, op);
    });
}

} // namespace gdi
