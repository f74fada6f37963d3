// One token of a resource script after comments are gone.
#pragma once

#include "platform/rc/CompileError.h"

#include <cstdint>
#include <string>

namespace rc {

enum class TokenKind {
    Identifier,
    Number,
    String,
    Comma,
    Pipe,
    Amp,
    Plus,
    Minus,
    Tilde,
    LeftParen,
    RightParen,
    LeftBrace,
    RightBrace,
    Other,
    EndOfInput,
};

struct Token {
    TokenKind kind = TokenKind::EndOfInput;
    std::string text;    // identifier spelling, decoded string bytes, or the punctuation
    uint32_t value = 0;  // numbers only
    bool isLong = false; // a number written with the L suffix
    Location where;

    bool is(TokenKind k) const { return kind == k; }
    // Keywords of the script are not case-sensitive.
    bool isKeyword(const char* keyword) const;
};

} // namespace rc
