// A device-dependent bitmap: monochrome or in the screen's format.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/objects/GdiObject.h"
#include "platform/os/gdi/surface/Surface.h"

namespace gdi {

class Bitmap final : public GdiObject {
public:
    static constexpr kernel::HandleKind Kind = kernel::HandleKind::Bitmap;
    explicit Bitmap(Surface&& pixels) : GdiObject(Kind), surface(std::move(pixels)) {}

    Surface surface;
    // The memory DC it is selected into (a bitmap is in one DC at a time);
    // the stock 1 x 1 bitmap of new memory DCs is shared and never owned.
    HDC owner = 0;
};

// Rows of the platform's device bitmaps are padded to 2 bytes.
inline int platformWidthBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 15) / 16) * 2; }

} // namespace gdi
