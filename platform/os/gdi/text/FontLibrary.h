// The fonts of this machine as the process has opened them: FreeType, the
// screen font files read (gzipped ones inflated once), the scalable files
// fontconfig found for each face and style, and every face made at a size.
//
// They are a cache of what is on the disk and hold no handles, so they
// outlive a start and stop of the graphics layer (the font objects that use
// them go with its state); the process frees them as it ends.
#pragma once

#include "platform/os/private.h"

#include "platform/os/gdi/text/FontMapper.h"

namespace gdi {

class FontFace;

// The face for the choice, made on first use and kept. Never fails: a file
// that cannot be opened gives a face with blank glyphs and the metrics the
// table gives it.
FontFace& realizeFont(const FontChoice& choice);

// Makes the cache now, empty, as the graphics layer starts. Statics go in
// the reverse order of their making, so a static object that starts the
// layer (a benchmark's platform) stops it, and the fonts that use these
// faces, before the cache goes.
void makeFontLibrary();

} // namespace gdi
