// Arbitrary text as the statements of a resource script, lexed line by line
// and parsed without the preprocessor, then written out as the build's C++
// source. The text after the first NUL byte is the pixel-art file in.txt that
// a statement may name; icon.txt, bitmap.txt and cursor.txt are valid ones.
// It must give resources or stop with an error at a line of a file.
#include "FuzzFolder.h"

#include "platform/rc/lexer/Lexer.h"
#include "platform/rc/parser/Parser.h"
#include "platform/rc/preprocessor/SourceLines.h"
#include "platform/rc/writers/CppSourceWriter.h"

#include <cstdint>

namespace {

void putImages() {
    rcfuzz::put("icon.txt", "key k black\nkey w white\nimage 4x2\n.kw~\nwk..\nimage 2x1\n0f\n");
    rcfuzz::put("bitmap.txt", "image 3x2\n012\n9ab\n");
    rcfuzz::put("cursor.txt", "image 2x2\nhotspot 1 0\n0f\n.~\n");
}

std::vector<rc::Token> tokensOf(std::string_view script, const std::string& file) {
    std::vector<rc::Token> tokens;
    for (const rc::SourceLine& line : rc::splitSourceLines(std::string(script), file)) {
        const size_t first = line.text.find_first_not_of(" \t");
        if (first != std::string::npos && line.text[first] == '#')
            continue; // a directive, for the preprocessor's fuzz target
        std::vector<rc::Token> more = rc::Lexer(line.text, {file, line.number}).tokenize();
        tokens.insert(tokens.end(), more.begin(), more.end());
    }
    return tokens;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    putImages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rcfuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    put("in.txt", split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
    const std::string file = (folder() / "in.rc").string();
    try {
        rc::Parser parser(tokensOf(input.substr(0, split), file), {folder()});
        const rc::CompiledModule module = parser.parse();
        for (const rc::CompiledResource& resource : module.resources)
            check(resource.where.line >= 1);
        const std::string source = rc::writeCppSource(module, "fuzz", "FUZZ");
        check(source.find("const kernel::ResourceModuleData fuzz") != std::string::npos);
        rc::writeDepfile(module, "out.cpp");
    } catch (const rc::CompileError& error) {
        check(!error.where().file.empty() && error.where().line >= 0);
    }
    return 0;
}
