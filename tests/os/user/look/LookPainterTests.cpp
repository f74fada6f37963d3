// The platform's look as the shared painter draws it.
#include "tests/os/user/core/UserFixture.h"

#include "platform/os/gdi/internal.h"
#include "platform/os/user/look/LookPainter.h"

namespace {

class LookTest : public UserFixture {
protected:
    // Paints on the screen, over a marker colour, at (x0, y0).
    template <class F> void paintAt(int x0, int y0, int width, int height, F&& draw) {
        HDC dc = GetDC(0);
        user::LookPainter look(dc);
        look.fill(x0 - 1, y0 - 1, x0 + width + 1, y0 + height + 1, COLOR_ACTIVECAPTION);
        draw(look, RECT{INT(x0), INT(y0), INT(x0 + width), INT(y0 + height)});
        ReleaseDC(0, dc);
        gdi::flushScreen();
    }
};

// The colour a bevel gives a pixel at (x, y) of a width x height area: the
// top and left edges in one colour, the bottom and right in the other, each
// `edge` pixels deep, meeting on the diagonals (the top-right and
// bottom-left corner pixels go to the bottom-right colour).
int bevelColor(int x, int y, int width, int height, int edge, int topLeft, int bottomRight, int inside) {
    int top = y, left = x, bottom = height - 1 - y, right = width - 1 - x;
    if ((top < edge && right > top) || (left < edge && bottom > left))
        return topLeft;
    if ((bottom < edge && left >= bottom) || (right < edge && top >= right))
        return bottomRight;
    return inside;
}

TEST_F(LookTest, BevelsMeetOnTheDiagonalsAndLeaveTheFaceAlone) {
    struct Case {
        int width, height, edge;
        bool raised;
    };
    const Case cases[] = {{20, 12, 1, true},  {20, 12, 2, true},  {5, 5, 2, true},  {9, 30, 3, true},
                          {20, 12, 1, false}, {20, 12, 2, false}, {7, 5, 2, false}, {30, 9, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " edge " << c.edge
                                        << (c.raised ? " raised" : " sunken"));
        const int x0 = 50, y0 = 40;
        paintAt(x0, y0, c.width, c.height, [&](user::LookPainter& look, const RECT& area) {
            if (c.raised)
                look.raisedBevel(area, c.edge);
            else
                look.sunkenBevel(area, c.edge);
        });
        const int light = COLOR_BTNHIGHLIGHT, shadow = COLOR_BTNSHADOW;
        for (int y = -1; y <= c.height; ++y)
            for (int x = -1; x <= c.width; ++x) {
                bool outside = x < 0 || y < 0 || x >= c.width || y >= c.height;
                int expected = outside ? COLOR_ACTIVECAPTION
                                       : bevelColor(x, y, c.width, c.height, c.edge, c.raised ? light : shadow,
                                                    c.raised ? shadow : light, COLOR_ACTIVECAPTION);
                ASSERT_EQ(pixel(x0 + x, y0 + y), rgb(GetSysColor(expected))) << "at " << x << "," << y;
            }
    }
}

TEST_F(LookTest, PushButtonTooSmallForAFaceDrawsNothing) {
    for (int side : {4, 5}) {
        SCOPED_TRACE(side);
        RECT label{};
        bool drawn = false;
        paintAt(200, 40, side, 20,
                [&](user::LookPainter& look, const RECT& area) { drawn = look.pushButton(area, false, false, label); });
        EXPECT_EQ(drawn, side == 5);
        EXPECT_EQ(pixel(200 + side / 2, 40) == rgb(GetSysColor(COLOR_ACTIVECAPTION)), !drawn);
    }
}

} // namespace
