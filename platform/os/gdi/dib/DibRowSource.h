// The rows of a device-independent bitmap as a source of StretchRows:
// uncompressed rows straight from the bits, RLE rows decoded on the way,
// each converted to destination pixel values.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dib/DibImage.h"
#include "platform/os/gdi/dib/DibRowConverter.h"
#include "platform/os/gdi/dib/RleDecoder.h"

#include <memory>
#include <vector>

namespace gdi {

template <class Pixel> class DibRowSource {
public:
    // Only the stored rows [firstStored, firstStored + storedCount) are in
    // the bits of an uncompressed image (SetDIBitsToDevice's bands); an RLE
    // image always holds every row.
    DibRowSource(const DibImage& image, const DeviceColors& colors, int32_t firstStored = 0,
                 int32_t storedCount = DibInfo::MaxSide)
        : image_(image), converter_(image.info, image.info.isCompressed() ? 8 : image.info.bitCount, colors),
          firstStored_(firstStored), storedCount_(storedCount) {
        if (image.info.isCompressed()) {
            rle_ = std::make_unique<RleDecoder>(image.bits, image.rleBytes(),
                                                image.info.compression == DibCompression::Rle4, image.info.width,
                                                image.info.height);
            indices_.assign(static_cast<size_t>(image.info.width), 0);
        }
    }

    int32_t width() const { return image_.info.width; }
    int32_t height() const { return image_.info.height; }
    // Only a decoder needs its stored order; uncompressed rows go in the
    // destination's order, which streams the larger of the two forward.
    bool bottomUp() const { return rle_ && !image_.info.topDown; }

    bool select(int32_t y) {
        int32_t stored = image_.info.storedRow(y);
        if (rle_)
            return selectDecoded(stored);
        int64_t inBand = int64_t{stored} - firstStored_;
        if (inBand < 0 || inBand >= storedCount_ || inBand >= image_.rowsPresent())
            return false;
        row_ = image_.bits + static_cast<size_t>(inBand) * image_.info.stride;
        return true;
    }
    void convert(int32_t x, int32_t n, Pixel* out) { converter_.convert(row_, x, n, out); }
    void gather(const int32_t* columns, int32_t n, Pixel* out) { converter_.gather(row_, columns, n, out); }
    void gatherStepped(const ColumnStep& step, int32_t n, Pixel* out) { converter_.gatherStepped(row_, step, n, out); }
    const uint8_t* covered() const { return covered_; }

private:
    // Decodes forward to the stored row; rows behind the decoder are gone.
    // A row the data left empty has nothing to draw.
    bool selectDecoded(int32_t stored) {
        if (stored != decoded_) {
            if (stored < rle_->nextRowIndex())
                return false;
            while (rle_->nextRowIndex() <= stored)
                if (!rle_->nextRow(indices_.data()))
                    return false;
            decoded_ = stored;
        }
        row_ = indices_.data();
        covered_ = rle_->coveredCount() == width() ? nullptr : rle_->covered();
        return rle_->coveredCount() > 0;
    }

    const DibImage& image_;
    DibRowConverter<Pixel> converter_;
    int32_t firstStored_, storedCount_;
    const uint8_t* row_ = nullptr;
    const uint8_t* covered_ = nullptr;
    std::unique_ptr<RleDecoder> rle_;
    std::vector<uint8_t> indices_;
    int32_t decoded_ = -1;
};

} // namespace gdi
