// A pen: how lines and outlines are drawn.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/objects/GdiObject.h"

namespace gdi {

class Pen final : public GdiObject {
public:
    static constexpr kernel::HandleKind Kind = kernel::HandleKind::Pen;
    explicit Pen(const LOGPEN& pen) : GdiObject(Kind), logical(pen) {}

    bool isNull() const { return logical.lopnStyle == PS_NULL; }
    // Lines are one pixel wide for now; wider pens draw as width 1.
    LOGPEN logical;
};

} // namespace gdi
