// Every program's icons and bitmaps, compiled from their scripts and drawn by
// the graphics layer from the module as a program loads them, come out as
// their pixel art says; the smaller icon images and the framework's cursor
// decode to the same pixels too.
#include "ProgramResources.h"

#include "platform/host/headless/HeadlessHost.h"
#include "platform/os/gdi/internal.h"
#include "platform/rc/images/PixelArtReader.h"

#include <memory>

using namespace rctest;

namespace {

enum class Kind { Icon, Bitmap, Cursor };

struct Image {
    Kind kind;
    uint16_t id;
    const char* art; // from the project root
};

struct ModuleImages {
    const char* program; // "" for the framework
    std::vector<Image> images;
};

constexpr const char* kToolbar = "skeleton/res/toolbar.bitmap.txt";
constexpr const char* kDocument = "skeleton/res/document.icon.txt";

const std::vector<ModuleImages>& moduleImages() {
    static const std::vector<ModuleImages> all = {
        {"dragscroll",
         {{Kind::Icon, 2, "programs/dragscroll/res/dragscroll.icon.txt"},
          {Kind::Icon, 3, kDocument},
          {Kind::Bitmap, 2, kToolbar}}},
        {"PICTOREL",
         {{Kind::Icon, 2, "programs/PICTOREL/res/PICTOREL.icon.txt"},
          {Kind::Icon, 3, "programs/PICTOREL/res/dib.icon.txt"},
          {Kind::Icon, 4, "programs/PICTOREL/res/bmp.icon.txt"},
          {Kind::Bitmap, 2, kToolbar}}},
        {"dyndialog", {{Kind::Icon, 128, "programs/dyndialog/res/dyndialog.icon.txt"}, {Kind::Bitmap, 128, kToolbar}}},
        {"backdrop",
         {{Kind::Icon, 2, "programs/backdrop/res/backdrop.icon.txt"},
          {Kind::Icon, 3, kDocument},
          {Kind::Bitmap, 2, kToolbar},
          {Kind::Bitmap, 105, "programs/backdrop/res/background.bitmap.txt"}}},
        {"ctlhelp", {{Kind::Icon, 2, "programs/ctlhelp/res/ctlhelp.icon.txt"}, {Kind::Bitmap, 2, kToolbar}}},
        {"drawdibview",
         {{Kind::Icon, 128, "programs/drawdibview/res/drawdibview.icon.txt"},
          {Kind::Icon, 129, "programs/drawdibview/res/document.icon.txt"},
          {Kind::Bitmap, 128, kToolbar}}},
        {"statusmeter",
         {{Kind::Icon, 2, "programs/statusmeter/res/statusmeter.icon.txt"}, {Kind::Bitmap, 2, kToolbar}}},
        {"statusfont",
         {{Kind::Icon, 2, "programs/statusfont/res/statusfont.icon.txt"},
          {Kind::Icon, 3, kDocument},
          {Kind::Bitmap, 2, kToolbar}}},
        {"viewstatus",
         {{Kind::Icon, 2, "programs/viewstatus/res/viewstatus.icon.txt"},
          {Kind::Icon, 3, kDocument},
          {Kind::Bitmap, 2, kToolbar}}},
        {"dialogmode", {{Kind::Icon, 2, "programs/dialogmode/res/dialogmode.icon.txt"}}},
        {"avipreview", {{Kind::Icon, 128, "programs/avipreview/res/avipreview.icon.txt"}}},
        {"floatedit", {{Kind::Icon, 128, "programs/floatedit/res/floatedit.icon.txt"}}},
        {"bitmaplist",
         {{Kind::Icon, 128, "programs/bitmaplist/res/bitmaplist.icon.txt"},
          {Kind::Bitmap, 133, "programs/bitmaplist/res/check.bitmap.txt"},
          {Kind::Bitmap, 134, "programs/bitmaplist/res/cross.bitmap.txt"}}},
        {"itemdata", {{Kind::Icon, 128, "programs/itemdata/res/itemdata.icon.txt"}}},
        {"monthddx", {{Kind::Icon, 128, "programs/monthddx/res/monthddx.icon.txt"}}},
        {"", {{Kind::Cursor, 30978, "platform/framework/res/magnify.cursor.txt"}}},
    };
    return all;
}

// Parameters print as their names.
void PrintTo(const ModuleImages& p, std::ostream* os) { *os << (*p.program ? p.program : "the framework"); }

constexpr COLORREF kBackground = RGB(0x12, 0x34, 0x56);

COLORREF expectedColour(uint8_t pixel) {
    if (pixel == rc::pixel::Transparent)
        return kBackground;
    if (pixel == rc::pixel::Inverted)
        return ~kBackground & 0x00FFFFFF;
    const rc::PaletteColour& c = rc::kStandardPalette[pixel];
    return RGB(c.red, c.green, c.blue);
}

class ModuleImagesDecode : public ::testing::TestWithParam<ModuleImages> {
protected:
    void SetUp() override {
        const ModuleImages& m = GetParam();
        kernel_ = std::make_unique<KernelModule>(*m.program ? compileProgram(m.program) : compileFramework(),
                                                 sixteen::PlatformLayers::Graphics);
        const host::Surface& s = kernel_->host().screen();
        screen_ = gdi::openScreenDC(0, POINT{0, 0}, gdi::Region(gdi::IntRect{0, 0, s.width, s.height}));
    }
    void TearDown() override { kernel_.reset(); }

    // The picture drawn into a memory bitmap of the screen's format, on the background colour.
    template <typename Draw> std::vector<COLORREF> drawn(int width, int height, Draw draw) {
        HDC dc = CreateCompatibleDC(0);
        HBITMAP target = CreateCompatibleBitmap(screen_, width, height);
        HGDIOBJ old = SelectObject(dc, target);
        HBRUSH background = CreateSolidBrush(kBackground);
        RECT all{0, 0, static_cast<INT>(width), static_cast<INT>(height)};
        FillRect(dc, &all, background);
        draw(dc);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(GetPixel(dc, x, y));
        SelectObject(dc, old);
        DeleteObject(background);
        DeleteObject(target);
        DeleteDC(dc);
        return pixels;
    }

    void expectPixels(const std::vector<COLORREF>& got, const rc::PixelImage& art) {
        ASSERT_EQ(got.size(), art.pixels.size());
        int wrong = 0;
        for (int y = 0; y < art.height; ++y)
            for (int x = 0; x < art.width; ++x)
                if (got[static_cast<size_t>(y * art.width + x)] != expectedColour(art.at(x, y)) && wrong++ < 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
        EXPECT_EQ(wrong, 0);
    }

    HINSTANCE instance() const { return kernel_->instance(); }

    std::unique_ptr<KernelModule> kernel_;
    HDC screen_ = 0;
};

// The 16 x 16 image of an icon, read from its resource bytes: the colour
// index of each pixel with its mask bit folded in as the art writes it.
std::vector<uint8_t> smallIconPixels(const std::vector<uint8_t>& image) {
    Reader r(image);
    EXPECT_EQ(r.u32(), 40u);
    EXPECT_EQ(r.u32(), 16u);
    EXPECT_EQ(r.u32(), 32u); // colour and mask
    EXPECT_EQ(r.u16(), 1);
    EXPECT_EQ(r.u16(), 4);
    const size_t colours = 40 + 64, mask = colours + 8 * 16;
    EXPECT_EQ(image.size(), mask + 4 * 16);
    std::vector<uint8_t> out;
    if (image.size() < mask + 4 * 16)
        return out;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const size_t row = static_cast<size_t>(15 - y);
            const uint8_t byte = image[colours + row * 8 + static_cast<size_t>(x) / 2];
            const uint8_t index = static_cast<uint8_t>(x % 2 ? byte & 0xF : byte >> 4);
            const bool masked = image[mask + row * 4 + static_cast<size_t>(x) / 8] & (0x80 >> (x % 8));
            out.push_back(!masked ? index : index == 0 ? rc::pixel::Transparent : rc::pixel::Inverted);
        }
    return out;
}

TEST_P(ModuleImagesDecode, DrawnAsTheirPixelArt) {
    for (const Image& image : GetParam().images) {
        SCOPED_TRACE(std::string(image.art) + " as resource " + std::to_string(image.id));
        const std::vector<rc::PixelImage> art = rc::readPixelArtFile(kSourceDir / image.art);
        switch (image.kind) {
        case Kind::Icon: {
            HICON icon = LoadIcon(instance(), MAKEINTRESOURCE(image.id));
            ASSERT_NE(icon, 0);
            ASSERT_EQ(art[0].width, 32);
            expectPixels(drawn(32, 32, [&](HDC dc) { EXPECT_TRUE(DrawIcon(dc, 0, 0, icon)); }), art[0]);
            if (art.size() > 1) {
                // The directory's second entry names the 16 x 16 image.
                std::vector<uint8_t> dir = kernel_->read(image.id, 14);
                ASSERT_GE(dir.size(), 6u + 28);
                EXPECT_EQ(dir[6 + 14], 16);
                const uint16_t small = static_cast<uint16_t>(dir[6 + 14 + 12] | dir[6 + 14 + 13] << 8);
                EXPECT_EQ(smallIconPixels(kernel_->read(small, 3)), art[1].pixels);
            }
            break;
        }
        case Kind::Bitmap: {
            HBITMAP bitmap = LoadBitmap(instance(), MAKEINTRESOURCE(image.id));
            ASSERT_NE(bitmap, 0);
            BITMAP info{};
            ASSERT_EQ(GetObject(bitmap, sizeof info, &info), static_cast<INT>(sizeof info));
            EXPECT_EQ(info.bmWidth, art[0].width);
            EXPECT_EQ(info.bmHeight, art[0].height);
            expectPixels(drawn(art[0].width, art[0].height,
                               [&](HDC dc) {
                                   HDC source = CreateCompatibleDC(dc);
                                   HGDIOBJ old = SelectObject(source, bitmap);
                                   BitBlt(dc, 0, 0, art[0].width, art[0].height, source, 0, 0, SRCCOPY);
                                   SelectObject(source, old);
                                   DeleteDC(source);
                               }),
                         art[0]);
            DeleteObject(bitmap);
            break;
        }
        case Kind::Cursor: {
            HCURSOR cursor = LoadCursor(instance(), MAKEINTRESOURCE(image.id));
            ASSERT_NE(cursor, 0);
            std::vector<uint32_t> argb;
            int w = 0, h = 0, hx = 0, hy = 0;
            ASSERT_TRUE(gdi::cursorImage(cursor, argb, w, h, hx, hy));
            EXPECT_EQ(w, art[0].width);
            EXPECT_EQ(h, art[0].height);
            EXPECT_EQ(hx, art[0].hotspotX);
            EXPECT_EQ(hy, art[0].hotspotY);
            std::vector<uint32_t> expected;
            for (uint8_t p : art[0].pixels)
                expected.push_back(p == rc::pixel::Transparent ? 0u
                                   : p == rc::pixel::Black     ? 0xFF000000u
                                                               : 0xFFFFFFFFu);
            EXPECT_EQ(argb, expected);
            break;
        }
        }
    }
}

std::string moduleName(const ::testing::TestParamInfo<ModuleImages>& info) {
    return *info.param.program ? info.param.program : "framework";
}

INSTANTIATE_TEST_SUITE_P(EveryModule, ModuleImagesDecode, ::testing::ValuesIn(moduleImages()), moduleName);

} // namespace
