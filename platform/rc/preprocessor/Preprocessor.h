// The script's preprocessor: #include, #define (object-like), #undef, #ifdef,
// #ifndef, #if, #elif, #else, #endif. It hands the parser one stream of tokens
// in which every defined name is already replaced by its value. Included
// header files (.h) contribute only their directives, as a C header's
// declarations mean nothing to a resource script. Every nesting and every
// expansion is bounded (Limits.h).
#pragma once

#include "platform/rc/lexer/Token.h"
#include "platform/rc/preprocessor/SourceLines.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace rc {

class Preprocessor {
public:
    explicit Preprocessor(std::vector<std::filesystem::path> includeDirs);

    std::vector<Token> run(const std::filesystem::path& script);

    // Every file read, the script first, for the build's dependency list.
    const std::vector<std::filesystem::path>& filesRead() const { return m_filesRead; }

private:
    struct Conditional {
        bool active; // lines in the current branch are used
        bool taken;  // some branch of this #if has been used
        bool parentActive;
        bool sawElse;
        Location where;
    };

    // One line's (or one #if condition's) macro expansion in progress.
    struct Expansion {
        Location where;
        std::string outermost;        // the macro the line names, for messages
        std::set<std::string> active; // macros being expanded, never expanded again inside themselves
        size_t fromMacros = 0;        // tokens taken from macro values so far
    };

    void processFile(const std::filesystem::path& file, const Location& includedFrom, int depth);
    void processDirective(const std::string& text, const Location& where, const std::filesystem::path& file,
                          std::vector<Conditional>& conditionals, int depth);
    bool active(const std::vector<Conditional>& conditionals) const;
    void define(const std::string& rest, const Location& where);
    void include(const std::string& rest, const Location& where, const std::filesystem::path& file, int depth);
    bool evaluateCondition(const std::string& rest, const Location& where);
    void expandLine(const std::vector<Token>& tokens, const Location& where, std::vector<Token>& out);
    void expandInto(const std::vector<Token>& tokens, std::vector<Token>& out, Expansion& expansion);
    void countTokens(size_t count, const Location& where);

    std::vector<std::filesystem::path> m_includeDirs;
    std::map<std::string, std::vector<Token>> m_macros;
    std::vector<Token> m_output;
    std::vector<std::filesystem::path> m_filesRead;
    int m_includes = 0;          // #include directives followed so far
    int m_conditionalDepth = 0;  // #if open in every file being read
    size_t m_tokensProduced = 0; // the script's tokens so far, macro values counted
};

} // namespace rc
