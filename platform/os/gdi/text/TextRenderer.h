// Drawing one line of text into a DC: the opaque cell, the glyphs in the
// text colour, and the underlines of the font and of a mnemonic prefix.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/dc/DeviceContext.h"
#include "platform/os/gdi/text/FontFace.h"

namespace gdi {

class Font;

struct TextLine {
    const char* text = nullptr;
    int count = 0;
    const INT* widths = nullptr; // per-character advances, or nullptr
    int underlined = -1;         // index of a character to underline (DrawText's prefix), or -1
};

// The width of the line in pixels.
int32_t lineWidth(FontFace& face, const TextLine& line);

// Draws the line with its cell's top-left at (x, y) in surface coordinates.
// opaqueCell fills the cell with the background colour first. clip, when
// given, narrows the DC's drawable area (surface coordinates).
void drawLine(DeviceContext& dc, Font& font, int32_t x, int32_t y, const TextLine& line, bool opaqueCell,
              const IntRect* clip);

// The DC's selected font (the system font for a stale handle).
Font& selectedFont(DeviceContext& dc);

} // namespace gdi
