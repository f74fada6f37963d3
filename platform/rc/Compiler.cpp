/*
 * Runs the preprocessor and then the parser over one script, and returns the parsed module with a
 * single merged list of the files it depends on.
 */
#include "platform/rc/Compiler.h"

#include "platform/rc/parser/Parser.h"
#include "platform/rc/preprocessor/Preprocessor.h"

#include <algorithm>

namespace rc {

CompiledModule compileScript(const std::filesystem::path& script, const CompileOptions& options) {
    Preprocessor preprocessor(options.includeDirs);
    std::vector<Token> tokens = preprocessor.run(script);
    CompiledModule module = Parser(std::move(tokens), options.includeDirs).parse();
    std::vector<std::filesystem::path> deps = preprocessor.filesRead();
    // Each path keeps its first place, so a.h, b.bmp, a.h becomes a.h, b.bmp.
    deps.insert(deps.end(), module.dependencies.begin(), module.dependencies.end());
    // A header included twice, or an image named twice, is one dependency.
    module.dependencies.clear();
    for (auto& dep : deps)
        if (std::find(module.dependencies.begin(), module.dependencies.end(), dep) == module.dependencies.end())
            module.dependencies.push_back(std::move(dep));
    return module;
}

} // namespace rc
