// The resource compiler as a library: a script in, its compiled resources out.
#pragma once

#include "platform/rc/model/CompiledModule.h"

#include <filesystem>
#include <vector>

namespace rc {

struct CompileOptions {
    // Searched after the including file's own directory, for #include and image files.
    std::vector<std::filesystem::path> includeDirs;
};

// Throws CompileError for a bad script.
CompiledModule compileScript(const std::filesystem::path& script, const CompileOptions& options = {});

} // namespace rc
