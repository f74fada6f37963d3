// The row kernels' fast paths against their plain definitions: table
// lookups of any length (the vector path takes 64 pixels at a time), and
// stretching's division-free column steps for lengths up to 65536.
#include "platform/os/gdi/dib/DibRowConverter.h"
#include "platform/os/gdi/dib/IndexLookup.h"
#include "platform/os/gdi/stretch/StretchGeometry.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

template <class Pixel> void checkLookup(uint32_t mask) {
    std::mt19937 rng(11);
    // One random value for each possible index byte, masked to the bits a pixel of this type uses.
    std::array<Pixel, 256> values;
    for (Pixel& v : values)
        v = static_cast<Pixel>(rng() & mask);
    gdi::IndexLookup<Pixel> lookup;
    lookup.set(values);
    // Lengths just below, at and above 64 and 128 check the hand-over from the vector loop to the
    // remaining pixels; 0 must write nothing.
    for (int n : {0, 1, 7, 8, 63, 64, 65, 127, 128, 200, 1000}) {
        std::vector<uint8_t> in(static_cast<size_t>(n) + 3);
        for (uint8_t& v : in)
            v = static_cast<uint8_t>(rng());
        // The output has a guard element on each side, preset to 0x5A and checked after the run.
        std::vector<Pixel> out(static_cast<size_t>(n) + 2, Pixel{0x5A});
        // An unaligned start, as rows of a bitmap have.
        lookup.run(in.data() + 3, n, out.data() + 1);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(out[static_cast<size_t>(i) + 1], values[in[static_cast<size_t>(i) + 3]]) << n << " at " << i;
        EXPECT_EQ(out[0], Pixel{0x5A});
        EXPECT_EQ(out[static_cast<size_t>(n) + 1], Pixel{0x5A}) << "nothing written past the row";
    }
}

TEST(RowKernels, TableLookupsOfEveryLength) {
    checkLookup<uint8_t>(0xFF);
    checkLookup<uint32_t>(0x00FFFFFF);
}

TEST(RowKernels, ColumnStepsAreTheExactQuotients) {
    std::mt19937 rng(3);
    // Pairs of destination and source length. They include the limit of 65536 on either side, the
    // extreme ratios, and nearly equal lengths, where a small error in the step would move a
    // quotient across a whole number.
    std::vector<std::pair<int32_t, int32_t>> lengths = {
        {1, 1}, {3, 7}, {7, 3}, {65536, 65535}, {65535, 65536}, {65536, 1}, {1, 65536}, {65521, 65519}, {40000, 32767}};
    for (int i = 0; i < 60; ++i)
        lengths.push_back({1 + static_cast<int32_t>(rng() % 65536), 1 + static_cast<int32_t>(rng() % 65536)});
    for (auto [dest, source] : lengths) {
        gdi::AxisMap map(dest, source);
        ASSERT_TRUE(map.stepExact);
        // The end k = dest is included, as it must give the source length: 3 from 7 yields 0, 2, 4
        // and 7. The reference multiplies in 64 bits because 65536 * 65536 does not fit in 32.
        for (int32_t k = 0; k <= dest; ++k)
            ASSERT_EQ(map.first(k), static_cast<int32_t>(static_cast<int64_t>(k) * source / dest))
                << dest << " from " << source << " at " << k;
    }
    // Longer ones divide.
    gdi::AxisMap longer(70000, 3);
    // 70000 is beyond the length for which steps are exact, so the map must say so. 69999 * 3 /
    // 70000 is just under 3, and the result has to be 2, not rounded up.
    EXPECT_FALSE(longer.stepExact);
    EXPECT_EQ(longer.first(69999), 2);
}

// Stepped gathers of every row layout, onto every format, against the
// same columns taken one by one.
template <class Pixel> void checkSteppedGathers(gdi::PixelFormat format) {
    std::mt19937 rng(17);
    gdi::SystemPalette system;
    gdi::DeviceColors colors(format, nullptr, system);
    std::vector<uint8_t> table(256 * 4);
    for (uint8_t& b : table)
        b = static_cast<uint8_t>(rng());
    for (int bitCount : {1, 4, 8, 16, 24, 32})
        for (int round = 0; round < 40; ++round) {
            int32_t width = 1 + static_cast<int32_t>(rng() % 300), n = 1 + static_cast<int32_t>(rng() % 300);
            gdi::DibInfo info;
            info.width = width;
            info.height = 1;
            info.bitCount = static_cast<uint16_t>(bitCount);
            info.table = table.data();
            // Up to 8 bits a pixel is an index, with 2, 16 or 256 table entries; deeper formats
            // carry their colour themselves and use no table.
            info.tableEntries = info.usableEntries = bitCount <= 8 ? 1u << bitCount : 0;
            std::vector<uint8_t> row(gdi::dibStride(width, bitCount) + 4);
            for (uint8_t& b : row)
                b = static_cast<uint8_t>(rng());
            gdi::DibRowConverter<Pixel> converter(info, bitCount, colors);
            // A step through [0, width), forwards or mirrored.
            gdi::AxisMap map(n, width);
            bool mirror = rng() % 2;
            // Mirrored, the position starts at the last pixel's, (n - 1) * step, and falls by one
            // step a pixel, reaching 0 at pixel n - 1. It therefore visits the same columns as the
            // forward walk in reverse order.
            gdi::ColumnStep step{0, mirror ? (n - 1) * map.step : 0, mirror ? -map.step : map.step};
            std::vector<int32_t> columns(static_cast<size_t>(n));
            // The columns are taken from the step itself, so the comparison below tests the
            // gathering alone; the quotients have their own test above.
            for (int32_t i = 0; i < n; ++i)
                columns[static_cast<size_t>(i)] = step.column(i);
            std::vector<Pixel> stepped(static_cast<size_t>(n)), oneByOne(static_cast<size_t>(n));
            converter.gatherStepped(row.data(), step, n, stepped.data());
            converter.gather(row.data(), columns.data(), n, oneByOne.data());
            for (int32_t i = 0; i < n; ++i)
                ASSERT_EQ(stepped[static_cast<size_t>(i)], oneByOne[static_cast<size_t>(i)])
                    << bitCount << " bits, " << n << " from " << width << ", pixel " << i << ", column "
                    << columns[static_cast<size_t>(i)] << (mirror ? ", mirrored" : "");
            // And the contiguous conversion agrees with the columns too.
            std::vector<int32_t> run(static_cast<size_t>(width));
            // Listing the columns 0 to width - 1 makes gather() do the same job as convert(), so
            // the two can be compared directly.
            for (int32_t i = 0; i < width; ++i)
                run[static_cast<size_t>(i)] = i;
            std::vector<Pixel> converted(static_cast<size_t>(width)), gathered(static_cast<size_t>(width));
            converter.convert(row.data(), 0, width, converted.data());
            converter.gather(row.data(), run.data(), width, gathered.data());
            ASSERT_EQ(converted, gathered) << bitCount << " bits, " << width << " wide";
        }
}

TEST(RowKernels, SteppedGathersMatchColumnByColumn) {
    // The pixel type has to suit the format: four bytes for Rgb32, one byte for an index or a
    // monochrome pixel.
    checkSteppedGathers<uint32_t>(gdi::PixelFormat::Rgb32);
    checkSteppedGathers<uint8_t>(gdi::PixelFormat::Indexed8);
    checkSteppedGathers<uint8_t>(gdi::PixelFormat::Mono);
}

} // namespace
