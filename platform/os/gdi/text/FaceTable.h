// Which font a logical font gets.
//
// The dialog face "MS Sans Serif" (also asked for as "Helv") and the bold
// "System" face are the Adobe Helvetica screen bitmaps of xfonts-100dpi and
// xfonts-75dpi, opened by path, because their hand-tuned pixels look like the
// platform's screen fonts; fontconfig would hide them. The chosen files and
// how their cells are widened to the platform's metrics:
//
//   MS Sans Serif  8 pt  100dpi/helvR08  11 px  cell 12 + 1 above = 13, as the platform's
//   MS Sans Serif 10 pt  100dpi/helvR10  14 px  cell 16
//   MS Sans Serif 12 pt  100dpi/helvR12  17 px  cell 18
//   MS Sans Serif 14 pt  100dpi/helvR14  20 px  cell 20
//   MS Sans Serif 18 pt  100dpi/helvR18  25 px  cell 27
//   MS Sans Serif 24 pt  100dpi/helvR24  34 px  cell 35
//   System               75dpi/helvB12   12 px  cell 14 + 2 above = 16, average width 7
//
// with the B (bold), O (oblique) and BO files for heavier and italic fonts.
// A size more than two pixels from every file, and every other face, comes
// from the scalable Liberation fonts through fontconfig: Liberation Mono for
// Courier and the fixed faces, Liberation Serif for Times and Roman faces,
// Liberation Sans for the rest. Files are opened on first use; gzipped ones
// are inflated once into memory and kept for the life of the process.
#pragma once

#include "platform/os/private.h"

#include "platform/os/api/gdi.h"

namespace gdi {

class FontFace;

// Never fails: without any usable font file the answer is a face with blank
// glyphs and plausible metrics.
FontFace& resolveFace(const LOGFONT& font);

} // namespace gdi
