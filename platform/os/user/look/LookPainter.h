// The platform's look: bevels, button faces, check boxes and radio buttons,
// focus frames, window frames and the boxes of the caption, drawn with the
// window manager's cached brushes of the system colours. The button, the
// non-client area and the menus draw with it, and so does every later
// control and control bar.
//
// Colours are system colour indices (COLOR_*), so a change of the scheme
// (SetSysColors) shows everywhere. Rectangles are right- and
// bottom-exclusive, in the DC's coordinates.
#pragma once

#include "platform/os/private.h"
#include "platform/os/types.h"

namespace user {

class LookPainter {
public:
    // The side of a check box and of a radio button.
    static constexpr INT kCheckBoxSize = 12;

    explicit LookPainter(HDC dc) : dc_(dc) {}

    void fill(const RECT& area, int color);
    void fill(int left, int top, int right, int bottom, int color);
    // A one-pixel outline just inside the rectangle.
    void frame(const RECT& area, int color);
    void horizontalLine(int left, int right, int y, int color);
    void verticalLine(int x, int top, int bottom, int color);

    // The highlight along the top and left, the shadow along the bottom and
    // right, width pixels each, meeting on the diagonals: a raised face.
    void raisedBevel(const RECT& area, int width);
    // The same with the colours swapped: a face sunk into its surroundings.
    void sunkenBevel(const RECT& area, int width);
    // A face pressed down: one line of shadow along the top and the left.
    void pressedEdge(const RECT& area);

    // A push button over the whole area: a black frame with rounded corners
    // (a second one inside for the default button), the face and its bevel,
    // and label set to where the label goes (moved down and right while
    // pushed). False, with nothing drawn, for a button too small to show a
    // face.
    bool pushButton(const RECT& area, bool isDefault, bool pushed, RECT& label);
    // kCheckBoxSize square at box's top left; check is BST_UNCHECKED,
    // BST_CHECKED (a cross) or BST_INDETERMINATE (filled with the face).
    void checkBox(const RECT& box, UINT check, bool pushed);
    void radioButton(const RECT& box, bool checked, bool pushed);
    // The dotted frame of the focus, drawn by inverting: a second call with
    // the same rectangle takes it away.
    void focusFrame(const RECT& area);

    // A window's frame over its whole window rectangle: the black outline,
    // and for a frame thicker than one pixel the band in bandColor inside
    // an inner outline, with the marks of the sizing corners when asked.
    void windowFrame(const RECT& window, int thickness, int bandColor, bool sizingMarks);
    // The caption's system-menu box with its bar, and the line at its right.
    void systemMenuBox(const RECT& box);
    enum class CaptionGlyph { Minimize, Maximize, Restore };
    // A minimise or maximise box with its arrows, and the line at its left.
    void captionBox(const RECT& box, CaptionGlyph glyph, bool pressed);
    // The drop-down button of a combo box over the whole box: a raised face
    // (sunk while pressed) with an arrow pointing down over a bar, grey when
    // the combo box is disabled.
    void comboButton(const RECT& box, bool pressed, bool enabled);
    // A menu item's check mark, centred in the check column at the item's
    // left.
    void menuCheckMark(const RECT& item, int checkColumnWidth, int color);

    enum class ArrowDirection { Up, Down, Left, Right };
    // A scroll bar's arrow: a raised face (pressed: sunk, the arrow moved
    // down and right) with its black arrow, grey when the arrow is disabled.
    void scrollArrow(const RECT& face, ArrowDirection direction, bool pressed, bool enabled);
    // A scroll bar's thumb, and the box of a size grip: a raised face.
    void scrollThumb(const RECT& face);

private:
    // The face of the caption and scroll-bar boxes: one pixel of highlight
    // and two of shadow, the shadow over the highlight's ends; pressed, one
    // line of shadow along the top and the left.
    void raisedBox(const RECT& box, bool pressed);
    void bevel(const RECT& area, int width, int topLeft, int bottomRight);
    // A triangle of rows 1, 3, 5, ... wide pointing up or down, tip at (x, tipY).
    void arrow(int x, int tipY, bool up, int rows);

    HDC dc_;
};

} // namespace user
