// A logical font, kept as the program gave it. The face table's face and
// size it stands for are chosen on first use, so that creating fonts (and
// starting the system) opens no font file.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/dc/CoordinateTransform.h"
#include "platform/os/gdi/objects/GdiObject.h"

namespace gdi {

class FontFace;

class Font final : public GdiObject {
public:
    static constexpr kernel::HandleKind Kind = kernel::HandleKind::Font;
    explicit Font(const LOGFONT& font) : GdiObject(Kind), logical(font) {}

    // The realised face; never nullptr (a built-in fallback stands in when
    // no font file can be opened).
    FontFace& face();
    // The face for a DC whose mapping scales: the height and width are
    // logical units, so the pixels are asked for.
    FontFace& faceFor(const CoordinateTransform& transform);
    LOGFONT logical;

private:
    FontFace* face_ = nullptr;
    // The last scaled face and the device sizes it was made for.
    FontFace* scaledFace_ = nullptr;
    int32_t scaledHeight_ = 0, scaledWidth_ = 0;
};

} // namespace gdi
