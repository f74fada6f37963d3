// Errors of the resource compiler. Every error names the place in the script
// (or image file) where it was found, so that a failed build points at the line.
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
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": error: " + what),
          m_where(std::move(where)), m_message(what) {}

    const Location& where() const { return m_where; }
    const std::string& message() const { return m_message; }

private:
    Location m_where;
    std::string m_message;
};

} // namespace rc
