/*
 * Builds the system's stock icons and cursors from art held in the code, without reading a
 * resource. Cursors start as rows of characters, some of them turned, mirrored or combined first,
 * and cursorFromArt makes them into planes. Icons are painted shape by shape on an IconPainter,
 * where later shapes cover earlier ones. Both ways end in a 32 x 32 IconObject with a monochrome
 * mask; the image is monochrome for cursors and Rgb32 for icons. The caller owns the result, which
 * is nullptr for an id that the switch does not list.
 */
#include "platform/os/gdi/icon/SystemImages.h"

#include "platform/os/gdi/palette/SystemPalette.h"

#include <string>
#include <vector>

namespace gdi {

namespace {

// Cursor art, one string per row: '.' leaves the screen as it is, '#' is
// black, 'o' white and '~' inverts the screen.
using Art = std::vector<std::string>;

// The rows of one picture must be equally long, which transposed relies on, and a picture may be
// at most 32 x 32, as cursorFromArt reads no further.
const Art ArrowArt = {
    "#...........", "##..........", "#o#.........", "#oo#........", "#ooo#.......", "#oooo#......", "#ooooo#.....",
    "#oooooo#....", "#ooooooo#...", "#oooooooo#..", "#ooooo#####.", "#oo#oo#.....", "#o#.#oo#....", "##..#oo#....",
    "#....#oo#...", ".....#oo#...", "......#oo#..", "......#oo#..", ".......##...",
};

const Art IBeamArt = {
    "###.###", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...",
    "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "###.###",
};

const Art WaitArt = {
    "###############", "#ooooooooooooo#", "###############", ".#ooooooooooo#.", ".#o#########o#.",
    "..#o#######o#..", "...#o#####o#...", "....#o###o#....", ".....#o#o#.....", "......#o#......",
    ".....#ooo#.....", "....#oo#oo#....", "...#ooo#ooo#...", "..#ooo###ooo#..", ".#oo#######oo#.",
    ".#o#########o#.", "###############", "#ooooooooooooo#", "###############",
};

const Art CrossArt = {
    ".........#.........", ".........#.........", ".........#.........", ".........#.........", ".........#.........",
    ".........#.........", ".........#.........", ".........#.........", ".........#.........", "###################",
    ".........#.........", ".........#.........", ".........#.........", ".........#.........", ".........#.........",
    ".........#.........", ".........#.........", ".........#.........", ".........#.........",
};

const Art UpArrowArt = {
    "....#....", "...#o#...", "..#ooo#..", ".#ooooo#.", "#ooooooo#", "###ooo###", "..#ooo#..",
    "..#ooo#..", "..#ooo#..", "..#ooo#..", "..#ooo#..", "..#ooo#..", "..#####..",
};

const Art SizeWEArt = {
    "....#..........#....", "...##..........##...", "..#o#..........#o#..",
    ".#oo############oo#.", "#oooooooooooooooooo#", ".#oo############oo#.",
    "..#o#..........#o#..", "...##..........##...", "....#..........#....",
};

const Art SizeNWSEArt = {
    "#######.......", "#ooooo#.......", "#oooo#........", "#ooo#.........", "#oo#o#........",
    "#o#.#o#.......", "##...#o#......", "......#o#...##", ".......#o#.#o#", "........#o#oo#",
    ".........#ooo#", "........#oooo#", ".......#ooooo#", ".......#######",
};

const Art IconArt = {
    "################", "#oooooooooooooo#", "#o############o#", "#o#..........#o#",
    "#o#..........#o#", "#o#..........#o#", "#o#..........#o#", "#o#..........#o#",
    "#o#..........#o#", "#o#..........#o#", "#o#..........#o#", "#o#..........#o#",
    "#o#..........#o#", "#o############o#", "#oooooooooooooo#", "################",
};

// Swaps rows and columns, so the 9 rows of 20 in SizeWEArt become 20 rows of 9. The first row sets
// the number of new rows, so no other may be longer.
Art transposed(const Art& art) {
    Art out(art.empty() ? 0 : art[0].size(), std::string(art.size(), '.'));
    for (size_t y = 0; y < art.size(); ++y)
        for (size_t x = 0; x < art[y].size(); ++x)
            out[x][y] = art[y][x];
    return out;
}

// Reverses every row. A hot spot has to be mirrored along with it: in a row of 14, column 7
// becomes 13 - 7 = 6.
Art mirrored(const Art& art) {
    Art out = art;
    for (std::string& row : out)
        row.assign(row.rbegin(), row.rend());
    return out;
}

// The four-way arrow: both double arrows over each other, white winning
// where the shafts cross so that they join.
Art sizeAllArt() {
    Art we = SizeWEArt, ns = transposed(SizeWEArt);
    const int size = 20;
    Art out(size, std::string(size, '.'));
    auto draw = [&](const Art& art, int ox, int oy) {
        for (size_t y = 0; y < art.size(); ++y)
            for (size_t x = 0; x < art[y].size(); ++x) {
                char c = art[y][x];
                // There is no bounds check: both arrows are 20 long and 9 across, so at an offset
                // of (20 - 9) / 2 = 5 they fit the square.
                char& d = out[static_cast<size_t>(oy) + y][static_cast<size_t>(ox) + x];
                // White covers anything, black covers all but white, and '.' covers nothing.
                // Without this the second arrow's black edges would cut through the first one's
                // white shaft.
                if (c == 'o' || (c == '#' && d != 'o'))
                    d = c;
            }
    };
    draw(we, 0, (size - static_cast<int>(we.size())) / 2);
    draw(ns, (size - static_cast<int>(ns[0].size())) / 2, 0);
    return out;
}

constexpr int Side = 32;

std::unique_ptr<IconObject> cursorFromArt(const Art& art, int hotX, int hotY) {
    Surface mask(PixelFormat::Mono, Side, Side), image(PixelFormat::Mono, Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            // The art sits in the top left corner, which lets hot spots be given in its own
            // coordinates; the rest of the square counts as '.'.
            char c = y < static_cast<int>(art.size()) && x < static_cast<int>(art[static_cast<size_t>(y)].size())
                         ? art[static_cast<size_t>(y)][static_cast<size_t>(x)]
                         : '.';
            // As mask and image bits, '.' is 1 and 0, '#' is 0 and 0, 'o' is 0 and 1, and '~' is 1
            // and 1.
            mask.setPixel(x, y, c == '.' || c == '~' ? 1 : 0);
            image.setPixel(x, y, c == 'o' || c == '~' ? 1 : 0);
        }
    return std::make_unique<IconObject>(kernel::HandleKind::Cursor, std::move(mask), std::move(image), hotX, hotY);
}

// Icon glyphs, 6 x 10, drawn twice as large in the middle of a disc.
const Art QuestionGlyph = {".####.", "##..##", "....##", "...##.", "..##..",
                           "..##..", "......", "..##..", "..##..", "......"};
const Art ExclamationGlyph = {"..##..", "..##..", "..##..", "..##..", "..##..",
                              "..##..", "......", "..##..", "..##..", "......"};
const Art InformationGlyph = {"..##..", "..##..", "......", ".###..", "..##..",
                              "..##..", "..##..", "..##..", ".####.", "......"};

// A canvas for one icon. It starts fully transparent, with every mask bit set, and each pixel put
// on it becomes opaque.
class IconPainter {
public:
    IconPainter() : mask_(PixelFormat::Mono, Side, Side), image_(PixelFormat::Rgb32, Side, Side) {
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                mask_.setPixel(x, y, 1);
    }
    void put(int x, int y, RgbColor c) {
        // Clipping here lets the shapes run over the edge without checks of their own.
        if (x < 0 || y < 0 || x >= Side || y >= Side)
            return;
        mask_.setPixel(x, y, 0);
        image_.setPixel(x, y, rgb32Of(c));
    }
    // A disc of radius r around the icon's centre, with a black rim.
    void disc(int r, RgbColor fill) {
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                // Coordinates are doubled because the centre lies between pixels 15 and 16, which
                // get -1 and 1. The radii are doubled to match, hence the factor 4 on their
                // squares.
                int dx = 2 * x + 1 - Side, dy = 2 * y + 1 - Side;
                int d = dx * dx + dy * dy;
                // With r = 15 the disc reaches to 900 and the rim begins above 784. In row 16, x =
                // 30 gives 29 * 29 + 1 = 842 and is rim, x = 29 gives 730 and is filled, and x =
                // 31 gives 962 and is left out.
                if (d <= 4 * r * r)
                    put(x, y, d > 4 * (r - 1) * (r - 1) ? RgbColor{0, 0, 0} : fill);
            }
    }
    void glyph(const Art& art, RgbColor ink) {
        // Doubled, a glyph measures 12 x 20, so its corner lies at 10, 6.
        int ox = (Side - 12) / 2, oy = (Side - 20) / 2;
        for (size_t y = 0; y < art.size(); ++y)
            for (size_t x = 0; x < art[y].size(); ++x)
                if (art[y][x] == '#')
                    for (int k = 0; k < 4; ++k)
                        put(ox + static_cast<int>(x) * 2 + k % 2, oy + static_cast<int>(y) * 2 + k / 2, ink);
    }
    void rect(int left, int top, int right, int bottom, RgbColor c) {
        // The right and bottom edges are left out.
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                put(x, y, c);
    }
    // Moves the planes out, so the painter must not be used afterwards.
    std::unique_ptr<IconObject> make() {
        return std::make_unique<IconObject>(kernel::HandleKind::Icon, std::move(mask_), std::move(image_), Side / 2,
                                            Side / 2);
    }

private:
    Surface mask_, image_;
};

constexpr RgbColor Black{0, 0, 0}, White{255, 255, 255}, Red{255, 0, 0}, Yellow{255, 255, 0}, Blue{0, 0, 255},
    Navy{0, 0, 128};

} // namespace

std::unique_ptr<IconObject> makeSystemIcon(int id) {
    IconPainter p;
    switch (id) {
    case 32512: // IDI_APPLICATION: a window with its caption
        // Each rectangle covers part of the one before: the white one leaves a black border one
        // pixel wide, and the navy one fills rows 5 to 8.
        p.rect(2, 4, 30, 28, Black);
        p.rect(3, 5, 29, 27, White);
        p.rect(3, 5, 29, 9, Navy);
        break;
    case 32513: // IDI_HAND: a stop sign with a white cross
        p.disc(15, Red);
        for (int i = 9; i < 23; ++i)
            for (int t = -1; t <= 1; ++t) {
                p.put(i + t, i, White);
                p.put(31 - i + t, i, White);
            }
        break;
    case 32514: // IDI_QUESTION
        p.disc(15, White);
        p.glyph(QuestionGlyph, Blue);
        break;
    case 32515: // IDI_EXCLAMATION
        p.disc(15, Yellow);
        p.glyph(ExclamationGlyph, Black);
        break;
    case 32516: // IDI_ASTERISK: information
        p.disc(15, White);
        p.glyph(InformationGlyph, Blue);
        break;
    default:
        return nullptr;
    }
    return p.make();
}

// The two numbers after each picture are its hot spot: the tip for the arrows at 32512 and 32516,
// and a point at or next to the middle for the others.
std::unique_ptr<IconObject> makeSystemCursor(int id) {
    switch (id) {
    case 32512:
        return cursorFromArt(ArrowArt, 0, 0);
    case 32513:
        return cursorFromArt(IBeamArt, 3, 8);
    case 32514:
        return cursorFromArt(WaitArt, 7, 9);
    case 32515:
        return cursorFromArt(CrossArt, 9, 9);
    case 32516:
        return cursorFromArt(UpArrowArt, 4, 0);
    case 32640:
        return cursorFromArt(sizeAllArt(), 10, 10);
    case 32641:
        return cursorFromArt(IconArt, 8, 8);
    case 32642:
        return cursorFromArt(SizeNWSEArt, 7, 7);
    case 32643:
        // The hot spot is that of the unmirrored arrow with x turned round, 13 - 7 = 6.
        return cursorFromArt(mirrored(SizeNWSEArt), 6, 7);
    case 32644:
        return cursorFromArt(SizeWEArt, 10, 4);
    // Turning the picture swaps the hot spot as well, from 10, 4 to 4, 10.
    case 32645:
        return cursorFromArt(transposed(SizeWEArt), 4, 10);
    }
    return nullptr;
}

} // namespace gdi
