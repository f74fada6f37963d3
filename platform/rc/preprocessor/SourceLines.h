// Reads a source file into logical lines: comments removed, continued lines
// (a backslash at the end) joined, each line with the number it starts on.
#pragma once

#include "platform/rc/CompileError.h"

#include <string>
#include <vector>

namespace rc {

struct SourceLine {
    std::string text;
    int number = 0;
};

std::vector<SourceLine> splitSourceLines(const std::string& content, const std::string& fileName);

} // namespace rc
