// A text as the window dump shows it between its quotes.
#pragma once

#include "platform/os/private.h"

#include <string>

namespace user {

// \ " and control characters escaped as \\ \" \n \r \t and \xHH.
std::string dumpText(const std::string& text);

} // namespace user
