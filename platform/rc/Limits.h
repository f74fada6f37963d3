// The bounds of the resource compiler. Each lies far beyond what a real
// script needs (README.md lists them) and keeps a broken or hostile script
// from exhausting the stack, the memory or the time of the build: past one,
// the script stops with "file:line: error:".
#pragma once

#include <cstddef>

namespace rc::limits {

// Files that include each other, the script not counted.
constexpr int kIncludeDepth = 16;
// #include directives in all: files that include others several times would
// otherwise multiply, each level by the count, within the depth bound.
constexpr int kIncludedFiles = 1024;
// #if (#ifdef, #ifndef) inside #if, counted across the files that include each other.
constexpr int kConditionalDepth = 256;
// Parentheses and unary operators within one expression, of #if and of the
// script; in the script also a popup within a menu and a block within a version block.
constexpr int kNestingDepth = 64;
// A macro whose value names a macro whose value names a macro...
constexpr size_t kMacroDepth = 256;
// Tokens taken from macro values while one line (or one #if) is expanded,
// the names of further macros among them counted: a macro that doubles itself
// level by level stops here.
constexpr size_t kLineExpansion = 65536;
// Tokens of the whole preprocessed script: its own, those of included files
// and those taken from macro values.
constexpr size_t kScriptTokens = size_t(1) << 20;

} // namespace rc::limits
