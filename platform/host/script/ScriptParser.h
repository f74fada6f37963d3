// Reads the script language of the design: one command a line, `#` starts a
// comment, blank lines are skipped, names and texts are in double quotes
// (with \" and \\ inside).
#pragma once

#include "platform/host/script/Script.h"

#include <string>

namespace host {

class ScriptParser {
public:
    // The largest `wait`: one day of virtual time.
    static constexpr uint32_t maxWait = 24u * 60 * 60 * 1000;

    // False on the first malformed line; error is then
    // "FILE:LINE: what is wrong".
    static bool parse(const std::string& text, const std::string& fileName, Script& script, std::string& error);
};

} // namespace host
