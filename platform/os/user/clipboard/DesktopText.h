// Text between the platform's clipboard, whose lines end in CR LF, and the
// desktop's, whose lines end in LF.
#pragma once

#include "platform/os/private.h"

#include <string>
#include <string_view>

namespace user {

// CR LF becomes LF; a CR or LF alone stays as it is.
std::string toDesktopLineEnds(std::string_view text);
// LF, CR LF and a CR alone each become CR LF.
std::string toPlatformLineEnds(std::string_view text);

} // namespace user
