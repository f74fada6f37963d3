/*
 * Checks DIB headers against the memory they lie in and describes the pixels as a DibImage, for
 * packed bitmaps, separate header and bits, and icons with a mask. The pixels are not copied: the
 * results point into the caller's memory, which must stay valid and in place while they are used.
 */
#include "platform/os/gdi/dib/DibImage.h"

#include "platform/os/gdi/dib/BlockExtent.h"
#include "platform/os/api/gdi.h"

#include <algorithm>

namespace gdi {

bool readPackedDib(const uint8_t* data, size_t size, UINT colorUse, DibImage& image) {
    DibInfo info;
    if (!readDibInfo(data, size, colorUse, info))
        return false;
    image.info = info;
    image.bits = data + info.bitsOffset();
    image.bitsSize = size - info.bitsOffset();
    // Compressed rows have no fixed length, so the header's sizeImage is the measure for them.
    if (info.isCompressed() ? info.sizeImage > image.bitsSize : !image.holdsRows(info.height))
        return false;
    return true;
}

// Uncompressed bits in a known block are not checked against the full height, since a call may
// pass only a band of rows; callers test holdsRows for the rows they need.
bool readDibParts(const void* infoPointer, const void* bitsPointer, UINT colorUse, DibImage& image) {
    if (!infoPointer || !bitsPointer)
        return false;
    DibInfo info;
    if (!readDibInfo(static_cast<const uint8_t*>(infoPointer), blockBytesFrom(infoPointer), colorUse, info))
        return false;
    size_t bitsSize = blockBytesFrom(bitsPointer, infoPointer);
    if (bitsSize == UnknownExtent) {
        if (info.isCompressed()) {
            // With neither a block end nor a stated size, nothing bounds the compressed data.
            if (info.sizeImage == 0)
                return false;
            bitsSize = info.sizeImage;
        } else {
            bitsSize = static_cast<size_t>(info.imageBytes());
        }
    } else if (info.isCompressed() && info.sizeImage > bitsSize) {
        return false;
    }
    image.info = info;
    image.bits = static_cast<const uint8_t*>(bitsPointer);
    image.bitsSize = bitsSize;
    return true;
}

bool readIconDib(const uint8_t* data, size_t size, IconDib& icon) {
    DibImage image;
    if (!readDibInfo(data, size, DIB_RGB_COLORS, image.info))
        return false;
    DibInfo& info = image.info;
    image.bits = data + info.bitsOffset();
    image.bitsSize = size - info.bitsOffset();
    if (info.isCompressed() || info.topDown || info.height % 2 != 0)
        return false;
    // An icon's height counts the colour rows and the mask rows together, so it is halved before
    // imageBytes is used. A 4-bit icon 32 wide with height 64 has 32 rows: 512 bytes of colour and
    // 128 of mask.
    info.height /= 2;
    uint32_t maskStride = dibStride(info.width, 1);
    uint64_t needed = info.imageBytes() + static_cast<uint64_t>(maskStride) * static_cast<uint64_t>(info.height);
    if (needed > image.bitsSize)
        return false;
    icon.image = image;
    // The image's size ends where the mask begins.
    icon.image.bitsSize = static_cast<size_t>(info.imageBytes());
    icon.mask = image.bits + info.imageBytes();
    icon.maskStride = maskStride;
    return true;
}

} // namespace gdi
