// A brush: how areas are filled. The brush keeps what it was made from; a
// Pattern realises it for one destination format at drawing time.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/objects/GdiObject.h"
#include "platform/os/gdi/surface/Surface.h"

#include <vector>

namespace gdi {

class Brush final : public GdiObject {
public:
    static constexpr kernel::HandleKind Kind = kernel::HandleKind::Brush;
    explicit Brush(const LOGBRUSH& brush) : GdiObject(Kind), logical(brush) {}

    bool isNull() const { return logical.lbStyle == BS_NULL; }
    LOGBRUSH logical;
    // BS_PATTERN: the 8 x 8 pixels copied from the bitmap, in its format.
    Surface pattern;
    // BS_DIBPATTERN: the colours of the bitmap's top-left pixels (at most
    // 8 x 8), rows from the top, as PALETTERGB or PALETTEINDEX colours.
    std::vector<COLORREF> dibColors;
    int dibWidth = 0;
    int dibHeight = 0;

    // Where the brush's pattern starts, in device units 0 to 7: the brush
    // origin of the DC it was first selected into or drawn with, kept from
    // then on until UnrealizeObject lets the next use take the DC's origin
    // again.
    POINT originFor(POINT dcBrushOrigin) {
        if (!realized_) {
            realized_ = true;
            origin_ = {static_cast<INT>(dcBrushOrigin.x & 7), static_cast<INT>(dcBrushOrigin.y & 7)};
        }
        return origin_;
    }
    void unrealize() { realized_ = false; }

private:
    bool realized_ = false;
    POINT origin_{0, 0};
};

} // namespace gdi
