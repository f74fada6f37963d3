// Text with tabs moved to tab stops, as a list box with LBS_USETABSTOPS
// draws its lines.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <string>
#include <vector>

namespace user {

// Draws text at (x, y), cut to clip, with each tab moving on to the next
// stop: stops are pixels from x, ascending; with none, every defaultStop
// pixels; with one, every stops[0] pixels. Past the last of several stops a
// tab is as wide as a space.
void drawTabbedText(HDC dc, int x, int y, const std::string& text, const std::vector<int>& stops, int defaultStop,
                    const RECT& clip);

} // namespace user
