// Errors of the resource compiler. Every error names the place in the script
// (or image file) where it was found, so that a failed build points at the line;
// line 0 stands for the file as a whole.
#pragma once

#include <stdexcept>
#include <string>

namespace rc {

struct Location {
    std::string file;
    int line = 0;
};

class CompileError : public std::runtime_error {
public:
    CompileError(Location where, const std::string& what)
        : std::runtime_error(describe(where) + ": error: " + what), m_where(std::move(where)), m_message(what) {}

    const Location& where() const { return m_where; }
    const std::string& message() const { return m_message; }

private:
    static std::string describe(const Location& where) {
        return where.line > 0 ? where.file + ":" + std::to_string(where.line) : where.file;
    }

    Location m_where;
    std::string m_message;
};

} // namespace rc
