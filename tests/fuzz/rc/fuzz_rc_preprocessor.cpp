// Arbitrary text as a resource script, and as the header and the script it
// may include (in.h, in.rc: itself), run through the preprocessor. It must
// hand back tokens that end with the end of the input, or stop with an error
// at a line of a file, within its bounds of stack, memory and time. The
// headers tree1.h ... tree7.h each include the next four times, a tree of
// 4^6 files that the bound on included files must cut.
#include "FuzzFolder.h"

#include "platform/rc/Limits.h"
#include "platform/rc/preprocessor/Preprocessor.h"

#include <cstdint>

namespace {

void putTree() {
    for (int level = 1; level < 7; ++level) {
        std::string text;
        for (int i = 0; i < 4; ++i)
            text += "#include \"tree" + std::to_string(level + 1) + ".h\"\n";
        rcfuzz::put("tree" + std::to_string(level) + ".h", text);
    }
    rcfuzz::put("tree7.h", "#define TREE 1\n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    putTree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rcfuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path script = put("in.rc", text);
    put("in.h", text);
    rc::Preprocessor preprocessor({folder()});
    try {
        const std::vector<rc::Token> tokens = preprocessor.run(script);
        check(!tokens.empty() && tokens.back().is(rc::TokenKind::EndOfInput));
        check(tokens.size() <= rc::limits::kScriptTokens + 1);
        for (const rc::Token& token : tokens)
            check(token.where.line >= 1 && !token.where.file.empty());
        check(!preprocessor.filesRead().empty() && preprocessor.filesRead().front() == script);
    } catch (const rc::CompileError& error) {
        check(!error.where().file.empty() && error.where().line >= 0);
    }
    return 0;
}
