// An icon or a cursor: an AND mask and an XOR image of one size. Drawing
// clears the destination where the mask is 0 and then XORs the image, so
// mask 1 with image 0 leaves the screen alone and mask 1 with a set image
// inverts it.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/objects/GdiObject.h"
#include "platform/os/gdi/surface/Surface.h"

namespace gdi {

class IconObject final : public GdiObject {
public:
    IconObject(kernel::HandleKind kind, Surface&& andMask, Surface&& image, int hotX, int hotY)
        : GdiObject(kind), mask(std::move(andMask)), xorImage(std::move(image)), hotX(hotX), hotY(hotY) {}

    int width() const { return mask.width(); }
    int height() const { return mask.height(); }

    Surface mask;     // monochrome
    Surface xorImage; // monochrome, or true colour
    int hotX, hotY;
    // Icons of modules and of the system are shared (GdiState's
    // sharedImages): DestroyIcon leaves them, and they are freed with the
    // graphics layer.
    bool shared = false;
};

// The icon or cursor a handle names, or nullptr.
IconObject* iconOf(HANDLE handle);

} // namespace gdi
