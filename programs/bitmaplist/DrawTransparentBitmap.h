// Draws a bitmap so that its pixels of one colour let the destination show
// through, with nothing but block transfers: a monochrome mask made by the
// colour-to-monochrome rule of BitBlt cuts the picture's shape out of a copy
// of the background, the picture with its transparent pixels blacked out is
// ORed into it, and the result reaches the destination in one transfer, so
// the destination never shows the intermediate shapes.
//
// hBitmap is a device bitmap selected into no device context. The
// destination's colours, mapping mode and selected objects are left as they
// were, and the bitmap holds the same pixels afterwards. When a device
// context or bitmap the drawing needs cannot be made, nothing is drawn and
// nothing is changed.
#pragma once

#include "platform/os/windows.h"

void DrawTransparentBitmap(HDC hdc, HBITMAP hBitmap, INT x, INT y, COLORREF crTransparent);
