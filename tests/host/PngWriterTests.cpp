/*
 * Checks PNG output by writing a picture and reading it back through readPng, so pixels are
 * compared and not file bytes. Some tests call PngWriter directly with RGB data, others fill a
 * HeadlessHost screen and take a screenshot, which adds the conversion from palette or 32-bit
 * pixels. The fixture gives each test its own directory, removed afterwards.
 */
#include "PngFile.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/png/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace host {
namespace {

namespace fs = std::filesystem;

class PngTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/sixteen-png-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(PngTest, WritesPixelsThatReadBackTheSame) {
    // The seed is fixed, so a failure shows the same bytes on every run.
    std::mt19937 random(1234);
    // Rows of 3, 9, 192 and 771 bytes: the odd lengths would expose padding or a wrong row stride.
    for (auto [width, height] : {std::pair{1, 1}, {3, 7}, {64, 2}, {257, 33}}) {
        std::vector<uint8_t> rgb(static_cast<size_t>(width * height * 3));
        for (auto& byte : rgb)
            byte = static_cast<uint8_t>(random());
        std::string error;
        // The same name is used for each size, so from the second round on this also replaces a
        // file.
        ASSERT_TRUE(PngWriter::writeRgb(path("p.png"), width, height, rgb.data(), error)) << error;
        testing::RgbPicture back;
        ASSERT_TRUE(testing::readPng(path("p.png"), back));
        EXPECT_EQ(back.width, width);
        EXPECT_EQ(back.height, height);
        EXPECT_EQ(back.rgb, rgb) << width << "x" << height;
    }
}

TEST_F(PngTest, FailsCleanlyAndKeepsTheOldFile) {
    const uint8_t pixel[3] = {1, 2, 3};
    std::string error;
    EXPECT_FALSE(PngWriter::writeRgb(path("missing/dir/p.png"), 1, 1, pixel, error));
    EXPECT_NE(error.find("missing/dir/p.png"), std::string::npos) << error;
    // A picture without width is refused before the target matters.
    EXPECT_FALSE(PngWriter::writeRgb(path("p.png"), 0, 1, pixel, error));

    // A target that cannot be replaced (a directory) leaves no stray file.
    fs::create_directory(path("taken.png"));
    EXPECT_FALSE(PngWriter::writeRgb(path("taken.png"), 1, 1, pixel, error));
    size_t entries = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(dir_))
        ++entries;
    // The one entry is the folder taken.png; the refused p.png must not have left anything either.
    EXPECT_EQ(entries, 1u);
}

TEST_F(PngTest, ShotsConvertPalettePixelsThroughTheSystemPalette) {
    HeadlessHost host(4, 2, PixelFormat::Indexed8);
    // Entries not set below stay black, and the pixels use only the four that are.
    PaletteEntry palette[256] = {};
    palette[0] = {0, 0, 0};
    palette[7] = {192, 192, 192};
    palette[255] = {255, 255, 255};
    palette[200] = {10, 20, 30};
    host.setSystemPalette(palette, 256);
    Surface& screen = host.screen();
    // The eight indices are copied in one run, which puts the second row in place only if rows
    // have no padding.
    ASSERT_EQ(screen.pitch, 4);
    const uint8_t indices[8] = {0, 7, 255, 200, 200, 255, 7, 0};
    std::copy(indices, indices + 8, screen.pixels);

    std::string error;
    ASSERT_TRUE(host.saveScreenshot(path("s.png"), error)) << error;
    testing::RgbPicture back;
    ASSERT_TRUE(testing::readPng(path("s.png"), back));
    // 4 * 2 pixels of three bytes; the check also guards the indexing below.
    ASSERT_EQ(back.rgb.size(), 24u);
    for (int i = 0; i < 8; ++i) {
        const PaletteEntry& want = palette[indices[i]];
        EXPECT_EQ(back.rgb[i * 3], want.red) << i;
        EXPECT_EQ(back.rgb[i * 3 + 1], want.green) << i;
        EXPECT_EQ(back.rgb[i * 3 + 2], want.blue) << i;
    }
    // A later palette change recolours the same pixels.
    palette[7] = {1, 2, 3};
    host.setSystemPalette(palette, 256);
    ASSERT_TRUE(host.saveScreenshot(path("s.png"), error));
    ASSERT_TRUE(testing::readPng(path("s.png"), back));
    // Pixel 1 has index 7 and occupies bytes 3 to 5, so red is 1 and blue is 3 although no pixel
    // was written again.
    EXPECT_EQ(back.rgb[3], 1);
    EXPECT_EQ(back.rgb[5], 3);
}

TEST_F(PngTest, ShotsOfTrueColourScreensKeepEveryChannel) {
    HeadlessHost host(2, 2);
    auto* pixels = reinterpret_cast<uint32_t*>(host.screen().pixels);
    // Pixels are 0x00RRGGBB. The last one has three different channels, so a swap of any two would
    // show: it must read back as 0x12, 0x34, 0x56.
    pixels[0] = 0x00FF0000;
    pixels[1] = 0x0000FF00;
    pixels[2] = 0x000000FF;
    pixels[3] = 0x00123456;
    std::string error;
    ASSERT_TRUE(host.saveScreenshot(path("t.png"), error)) << error;
    testing::RgbPicture back;
    ASSERT_TRUE(testing::readPng(path("t.png"), back));
    EXPECT_EQ(back.rgb, (std::vector<uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 255, 0x12, 0x34, 0x56}));
}

} // namespace
} // namespace host
