// Splits one logical line of a script (comments already removed) into tokens.
#pragma once

#include "platform/rc/lexer/Token.h"

#include <string_view>
#include <vector>

namespace rc {

class Lexer {
public:
    Lexer(std::string_view line, Location where) : m_line(line), m_where(std::move(where)) {}

    std::vector<Token> tokenize();

private:
    Token lexNumber();
    Token lexIdentifier();
    Token lexString();
    char decodeEscape();
    [[noreturn]] void fail(const std::string& what) const;

    std::string_view m_line;
    size_t m_pos = 0;
    Location m_where;
};

} // namespace rc
