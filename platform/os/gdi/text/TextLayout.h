// DrawText's layout: mnemonic prefixes, hard line breaks, tab expansion and
// breaking between words to fit a width.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <string>
#include <vector>

namespace gdi {

class FontFace;

struct LayoutLine {
    std::string text;
    std::vector<INT> advances;
    int underlined = -1;
    int32_t width = 0;
};

// The lines of text as DrawText with format would draw them in a rectangle
// maxWidth pixels wide.
std::vector<LayoutLine> layoutText(FontFace& face, const char* text, int count, UINT format, int32_t maxWidth);

} // namespace gdi
