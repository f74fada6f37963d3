// Reads a file the compiler was given or that a script names: the script, an
// included file, an image. Only a regular file is read: a directory would read
// as nothing and a FIFO or a device could block the build or never end.
#pragma once

#include "platform/rc/CompileError.h"

#include <filesystem>
#include <string>

namespace rc {

// The whole content; throws CompileError at reportAt, "cannot read <what>:
// <reason>", when the file cannot be read or is not a regular file.
std::string readInputFile(const std::filesystem::path& file, const Location& reportAt, const std::string& what);

} // namespace rc
