/*
 * Paints controls, window frames and caption boxes out of filled rectangles. Nearly every shape
 * ends in the RECT form of fill(), which looks its brush up by colour index at each call; frame()
 * and focusFrame() go to GDI directly. Larger shapes are layered, a face first and then edges and
 * glyph over it, so the order of the calls decides which colour a shared pixel keeps. The painter
 * holds nothing but the DC, so calls for separate shapes don't depend on each other. Pressed
 * glyphs and labels move by a shift added to their coordinates.
 */
#include "platform/os/user/look/LookPainter.h"

#include "platform/os/api/gdi.h"
#include "platform/os/user/metrics/SystemColors.h"
#include "platform/os/windows.h"

#include <algorithm>

namespace user {

void LookPainter::fill(const RECT& area, int color) { FillRect(dc_, &area, systemColorBrush(color)); }

void LookPainter::fill(int left, int top, int right, int bottom, int color) {
    fill(RECT{INT(left), INT(top), INT(right), INT(bottom)}, color);
}

void LookPainter::frame(const RECT& area, int color) { FrameRect(dc_, &area, systemColorBrush(color)); }

void LookPainter::horizontalLine(int left, int right, int y, int color) { fill(left, y, right, y + 1, color); }

void LookPainter::verticalLine(int x, int top, int bottom, int color) { fill(x, top, x + 1, bottom, color); }

// Each pass draws one ring, a pixel further in. The top and left lines stop short of the corners
// that the bottom and right lines take, which gives the diagonal. For a 10-pixel square at 0 and
// width 2, row 0 is topLeft in columns 0 to 8 and row 1 in columns 0 to 7; column 9 and, from row
// 1 down, column 8 are bottomRight.
void LookPainter::bevel(const RECT& area, int width, int topLeft, int bottomRight) {
    int l = area.left, t = area.top, r = area.right - 1, b = area.bottom - 1;
    for (int i = 0; i < width; ++i) {
        horizontalLine(l, r - i, t + i, topLeft);
        verticalLine(l + i, t, b - i, topLeft);
        horizontalLine(l + i, r + 1, b - i, bottomRight);
        verticalLine(r - i, t + i, b + 1, bottomRight);
    }
}

void LookPainter::raisedBevel(const RECT& area, int width) { bevel(area, width, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW); }

void LookPainter::sunkenBevel(const RECT& area, int width) { bevel(area, width, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT); }

void LookPainter::pressedEdge(const RECT& area) {
    horizontalLine(area.left, area.right, area.top, COLOR_BTNSHADOW);
    verticalLine(area.left, area.top, area.bottom, COLOR_BTNSHADOW);
}

bool LookPainter::pushButton(const RECT& area, bool isDefault, bool pushed, RECT& label) {
    int l = area.left, t = area.top, r = area.right - 1, b = area.bottom - 1;
    // Needs at least 5 pixels each way; below that label is left as the caller passed it.
    if (r - l < 4 || b - t < 4)
        return false;
    // The four lines leave out the corner pixels, which keep the background and so look rounded.
    horizontalLine(l + 1, r, t, COLOR_WINDOWFRAME);
    horizontalLine(l + 1, r, b, COLOR_WINDOWFRAME);
    verticalLine(l, t + 1, b, COLOR_WINDOWFRAME);
    verticalLine(r, t + 1, b, COLOR_WINDOWFRAME);
    int inset = 1;
    if (isDefault) {
        frame(RECT{INT(l + 1), INT(t + 1), INT(r), INT(b)}, COLOR_WINDOWFRAME);
        inset = 2;
    }
    // With an area 20 wide at 0, the face spans 1 to 19, or 2 to 18 for the default button, whose
    // second frame takes one more pixel on each side.
    RECT face{INT(l + inset), INT(t + inset), INT(r + 1 - inset), INT(b + 1 - inset)};
    fill(face, COLOR_BTNFACE);
    if (pushed)
        pressedEdge(face);
    else
        raisedBevel(face, 2);
    // The 2 is the width of the raised bevel, kept for the pushed face too, so that the label only
    // shifts and doesn't change size.
    label = RECT{INT(face.left + 2), INT(face.top + 2), INT(face.right - 2), INT(face.bottom - 2)};
    if (pushed)
        OffsetRect(&label, 2, 2);
    return true;
}

void LookPainter::checkBox(const RECT& box, UINT check, bool pushed) {
    frame(box, COLOR_WINDOWFRAME);
    RECT inside = box;
    InflateRect(&inside, -1, -1);
    // The indeterminate state wins over pushed: such a box keeps the face colour while held down.
    fill(inside, check == BST_INDETERMINATE ? COLOR_BTNFACE : (pushed ? COLOR_BTNSHADOW : COLOR_WINDOW));
    if (check != BST_CHECKED)
        return;
    // The platform's check box shows a cross.
    for (int i = 0; i < kCheckBoxSize - 4; ++i) {
        // Two diagonals of single pixels. In a 12-pixel box they run from 2 to 9 both ways, one
        // clear pixel inside the outline. Their length comes from kCheckBoxSize, not from box, so
        // box must have that size.
        fill(inside.left + 1 + i, inside.top + 1 + i, inside.left + 2 + i, inside.top + 2 + i, COLOR_WINDOWFRAME);
        fill(inside.right - 2 - i, inside.top + 1 + i, inside.right - 1 - i, inside.top + 2 + i, COLOR_WINDOWFRAME);
    }
}

void LookPainter::radioButton(const RECT& box, bool checked, bool pushed) {
    // A circle twelve pixels across, as spans of each row.
    static const int span[kCheckBoxSize][2] = {{4, 8},  {2, 10}, {1, 11}, {1, 11}, {0, 12}, {0, 12},
                                               {0, 12}, {0, 12}, {1, 11}, {1, 11}, {2, 10}, {4, 8}};
    // Each row is first drawn black over its whole span, then white over all but its ends. The
    // first and last rows stay black. Rows 1 and 10 keep two black pixels at each end to close the
    // curve: row 1 is black from 2 to 10 and white from 4 to 8.
    for (int y = 0; y < kCheckBoxSize; ++y) {
        horizontalLine(box.left + span[y][0], box.left + span[y][1], box.top + y, COLOR_WINDOWFRAME);
        if (y > 0 && y < kCheckBoxSize - 1) {
            int edge = y == 1 || y == kCheckBoxSize - 2 ? 1 : 0;
            int inner0 = span[y][0] + 1 + edge, inner1 = span[y][1] - 1 - edge;
            if (inner1 > inner0)
                horizontalLine(box.left + inner0, box.left + inner1, box.top + y, COLOR_WINDOW);
        }
    }
    if (checked || pushed)
        fill(box.left + 4, box.top + 4, box.left + 8, box.top + 8, checked ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW);
}

void LookPainter::focusFrame(const RECT& area) { DrawFocusRect(dc_, &area); }

void LookPainter::windowFrame(const RECT& window, int thickness, int bandColor, bool sizingMarks) {
    frame(window, COLOR_WINDOWFRAME);
    if (thickness <= 1)
        return;
    int l = window.left, t = window.top, width = window.right - l, height = window.bottom - t, b = thickness;
    // The band between the outer and the inner line.
    fill(l + 1, t + 1, l + width - 1, t + b - 1, bandColor);
    // The side strips below run only between the top and bottom strips. With thickness 4 the
    // outline is pixel 0, the band pixels 1 and 2, and the inner line pixel 3.
    fill(l + 1, t + height - b + 1, l + width - 1, t + height - 1, bandColor);
    fill(l + 1, t + b - 1, l + b - 1, t + height - b + 1, bandColor);
    fill(l + width - b + 1, t + b - 1, l + width - 1, t + height - b + 1, bandColor);
    frame(RECT{INT(l + b - 1), INT(t + b - 1), INT(l + width - b + 1), INT(t + height - b + 1)}, COLOR_WINDOWFRAME);
    if (!sizingMarks)
        return;
    // The marks that set the sizing corners apart.
    int c = GetSystemMetrics(SM_CXSIZE) + b;
    // Each mark crosses the full thickness, and the marks mirror each other: with c at 22 and a
    // width of 200 they stand in columns 22 and 177. The distance down the sides uses the same c.
    fill(l + c, t, l + c + 1, t + b, COLOR_WINDOWFRAME);
    fill(l + width - c - 1, t, l + width - c, t + b, COLOR_WINDOWFRAME);
    fill(l + c, t + height - b, l + c + 1, t + height, COLOR_WINDOWFRAME);
    fill(l + width - c - 1, t + height - b, l + width - c, t + height, COLOR_WINDOWFRAME);
    fill(l, t + c, l + b, t + c + 1, COLOR_WINDOWFRAME);
    fill(l, t + height - c - 1, l + b, t + height - c, COLOR_WINDOWFRAME);
    fill(l + width - b, t + c, l + width, t + c + 1, COLOR_WINDOWFRAME);
    fill(l + width - b, t + height - c - 1, l + width, t + height - c, COLOR_WINDOWFRAME);
}

void LookPainter::systemMenuBox(const RECT& box) {
    fill(box, COLOR_BTNFACE);
    // The bar: a white bar in a black outline with a grey shadow.
    int w = 13, h = 3;
    int x = box.left + (box.right - box.left - w) / 2;
    int y = box.top + (box.bottom - box.top - h) / 2;
    // The shadow goes first, one pixel down and right; the outline then covers all of it but the
    // right and bottom edges.
    fill(x + 1, y + 1, x + w + 1, y + h + 1, COLOR_BTNSHADOW);
    frame(RECT{INT(x), INT(y), INT(x + w), INT(y + h)}, COLOR_WINDOWFRAME);
    fill(x + 1, y + 1, x + w - 1, y + h - 1, COLOR_BTNHIGHLIGHT);
    // The line that separates the box from the caption.
    verticalLine(box.right, box.top, box.bottom, COLOR_WINDOWFRAME);
}

void LookPainter::arrow(int x, int tipY, bool up, int rows) {
    for (int i = 0; i < rows; ++i) {
        int y = up ? tipY + i : tipY - i;
        // Row i is 2i + 1 pixels wide, centred on x.
        horizontalLine(x - i, x + i + 1, y, COLOR_BTNTEXT);
    }
}

void LookPainter::raisedBox(const RECT& box, bool pressed) {
    fill(box, COLOR_BTNFACE);
    int l = box.left, t = box.top, r = box.right, b = box.bottom;
    if (pressed) {
        pressedEdge(box);
        return;
    }
    horizontalLine(l, r - 1, t, COLOR_BTNHIGHLIGHT);
    verticalLine(l, t, b - 1, COLOR_BTNHIGHLIGHT);
    // Drawn after the highlight, so the shadow owns the top right and bottom left corners, unlike
    // the diagonal joints of bevel().
    fill(l, b - 2, r, b, COLOR_BTNSHADOW);
    fill(r - 2, t, r, b, COLOR_BTNSHADOW);
}

void LookPainter::captionBox(const RECT& box, CaptionGlyph glyph, bool pressed) {
    raisedBox(box, pressed);
    int l = box.left, t = box.top, r = box.right, b = box.bottom;
    int shift = pressed ? 1 : 0;
    // The 1 taken off makes up for the shadow being a pixel thicker than the highlight: a box from
    // 0 to 18 has its clear face in columns 1 to 15, whose middle is 8.
    int cx = (l + r) / 2 - 1 + shift, cy = (t + b) / 2 - 1 + shift;
    switch (glyph) {
    case CaptionGlyph::Minimize:
        arrow(cx, cy + 2, false, 4);
        break;
    case CaptionGlyph::Maximize:
        arrow(cx, cy - 2, true, 4);
        break;
    case CaptionGlyph::Restore:
        // The tips lie five rows either side of cy and the bases two, which leaves three clear
        // rows between the arrows.
        arrow(cx, cy - 5, true, 4);
        arrow(cx, cy + 5, false, 4);
        break;
    }
    // The line that separates the box from the caption at its left.
    verticalLine(l - 1, t, b, COLOR_WINDOWFRAME);
}

void LookPainter::comboButton(const RECT& box, bool pressed, bool enabled) {
    fill(box, COLOR_BTNFACE);
    if (pressed)
        pressedEdge(box);
    else
        raisedBevel(box, 2);
    const int shift = pressed ? 1 : 0;
    const int cx = (box.left + box.right) / 2 - 1 + shift, cy = (box.top + box.bottom) / 2 - 2 + shift;
    const int ink = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    constexpr int rows = 4;
    // Rows of 7, 5, 3 and 1 pixels, then one clear row before the 7-pixel bar.
    for (int i = 0; i < rows; ++i)
        horizontalLine(cx - (rows - 1 - i), cx + (rows - i), cy + i, ink);
    horizontalLine(cx - (rows - 1), cx + rows, cy + rows + 1, ink);
}

void LookPainter::menuCheckMark(const RECT& item, int checkColumnWidth, int color) {
    // A seven-pixel tick, drawn as short columns from the left.
    static const int rows[7][2] = {{4, 5}, {5, 6}, {6, 7}, {5, 8}, {4, 7}, {3, 6}, {2, 5}};
    int x0 = item.left + (checkColumnWidth - 7) / 2;
    int yMid = (item.top + item.bottom) / 2 - 4;
    // Despite its name, rows is indexed by column; each pair is the first and last row, both
    // drawn, counted from 2 above yMid's row. Column 0 covers rows 2 and 3 and column 3 rows 3 to
    // 6, so the tick is seven pixels high.
    for (int i = 0; i < 7; ++i)
        fill(x0 + i, yMid + rows[i][0] - 2, x0 + i + 1, yMid + rows[i][1] - 1, color);
}

void LookPainter::scrollArrow(const RECT& face, ArrowDirection direction, bool pressed, bool enabled) {
    raisedBox(face, pressed);
    int w = face.right - face.left, h = face.bottom - face.top;
    // Rows of 1, 3, 5 and 7 pixels on the bar's usual 16-pixel faces, fewer
    // on smaller ones.
    int rows = std::min(4, (std::min(w, h) - 4) / 2);
    // A face less than 6 pixels on its shorter side shows no arrow; one of 10 gets 3 rows.
    if (rows < 1)
        return;
    int shift = pressed ? 1 : 0;
    int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    // The middle of the face inside its bevel.
    int cx = face.left + (w - 2) / 2 + shift, cy = face.top + (h - 2) / 2 + shift;
    if (direction == ArrowDirection::Up || direction == ArrowDirection::Down) {
        // The 3 is one line of highlight plus two of shadow. On a 16-pixel face the arrow fills
        // rows 5 to 8 whether it points up or down; only the end that holds the tip changes.
        int top = face.top + 1 + (h - 3 - rows) / 2 + shift;
        for (int i = 0; i < rows; ++i) {
            int y = direction == ArrowDirection::Up ? top + i : top + rows - 1 - i;
            horizontalLine(cx - i, cx + i + 1, y, color);
        }
    } else {
        int left = face.left + 1 + (w - 3 - rows) / 2 + shift;
        for (int i = 0; i < rows; ++i) {
            int x = direction == ArrowDirection::Left ? left + i : left + rows - 1 - i;
            verticalLine(x, cy - i, cy + i + 1, color);
        }
    }
}

void LookPainter::scrollThumb(const RECT& face) { raisedBox(face, false); }

} // namespace user
