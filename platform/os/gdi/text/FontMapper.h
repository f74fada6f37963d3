// From a logical font to the face, style and size of the face table that
// stands for it: the platform's rules as its users know them.
//
// 1. A face name (any case, or a name the platform substitutes) picks that
//    face. Without one, or with a name the table lacks, the family picks
//    (FF_ROMAN, FF_SWISS, FF_MODERN; fixed pitch is FF_MODERN; without a
//    family, the words of the name): its screen face when that has a size
//    within two pixels below the height (or the height is 0, or
//    OUT_RASTER_PRECIS asks for one), else its scalable face. A font that
//    asks for nothing at all is the system font.
// 2. The height: > 0 is the cell, < 0 the character height, 0 the face's
//    default. A screen face gets its largest size not larger than asked, its
//    smallest when all are larger; a scalable face the height asked for, up
//    to kScalableMaxHeight.
// 3. The style: a weight of 600 and more is bold, lfItalic italic. The
//    nearest style the face has is used, and what it lacks of the request is
//    made from it (thickened or slanted); a face only bold stays bold.
//
// Every field is read as it comes: any weight, any height of 16 bits, a face
// name that fills its 32 bytes without a terminator.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"
#include "platform/os/gdi/text/FaceTable.h"

#include <compare>

namespace gdi {

struct FontChoice {
    const FaceEntry* face = nullptr;
    int style = 0;           // the face's style that is drawn
    bool emboldened = false; // made bold from a lighter style
    bool slanted = false;    // made italic from an upright style
    int sizeIndex = 0;       // screen faces: into face->sizes
    int height = 0;          // scalable faces: pixels, > 0 the cell, < 0 the character height

    auto operator<=>(const FontChoice&) const = default;
};

FontChoice chooseFont(const LOGFONT& font);

} // namespace gdi
