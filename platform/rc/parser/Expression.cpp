// Constant expressions: numbers (decimal, 0x hex, L suffix), names from
// #define and the built-in table, unary - ~ NOT, binary + - & |, parentheses.
// In a style, "NOT X" after '|' removes X from what stands before it.
#include "platform/rc/BuiltinSymbols.h"
#include "platform/rc/parser/Parser.h"

namespace rc {

// Looks at the next token without consuming it. A word counts only if the built-in table knows it,
// so other words can be told apart from numbers.
bool Parser::atExpressionStart() const {
    const Token& t = peek();
    return t.is(TokenKind::Number) || t.is(TokenKind::Minus) || t.is(TokenKind::Tilde) || t.is(TokenKind::LeftParen) ||
           t.isKeyword("NOT") || (t.is(TokenKind::Identifier) && builtinSymbol(t.text).has_value());
}

// Each level calls the next tighter one, so | binds loosest, then &, then + and -: 1 | 2 + 4 & 6
// is 1 | ((2 + 4) & 6) = 7. One L operand makes the whole result long, which parseDataItems uses
// to write 32 bits.
Parser::Value Parser::parseExpression() {
    Value v = parseAnd();
    while (accept(TokenKind::Pipe)) {
        Value r = parseAnd();
        v = {v.value | r.value, v.isLong || r.isLong};
    }
    return v;
}

Parser::Value Parser::parseAnd() {
    Value v = parseAdditive();
    while (accept(TokenKind::Amp)) {
        Value r = parseAdditive();
        v = {v.value & r.value, v.isLong || r.isLong};
    }
    return v;
}

Parser::Value Parser::parseAdditive() {
    Value v = parseUnary();
    for (;;) {
        if (accept(TokenKind::Plus)) {
            Value r = parseUnary();
            v = {v.value + r.value, v.isLong || r.isLong};
        } else if (accept(TokenKind::Minus)) {
            Value r = parseUnary();
            v = {v.value - r.value, v.isLong || r.isLong};
        } else {
            return v;
        }
    }
}

Parser::Value Parser::parseUnary() {
    const Token t = next();
    if (t.is(TokenKind::Minus) || t.is(TokenKind::Tilde) || t.isKeyword("NOT") || t.is(TokenKind::LeftParen)) {
        // Parentheses and unary operators recurse, so a long run of them is bounded by the nesting
        // limit and not by the stack.
        enterNesting(t);
        Value v;
        if (t.is(TokenKind::LeftParen)) {
            v = parseExpression();
            expect(TokenKind::RightParen, "')'");
        } else {
            v = parseUnary();
            // Unsigned arithmetic wraps, so -1 becomes 0xFFFFFFFF, a form that parseWord and
            // parseCoordinate both accept.
            v.value = t.is(TokenKind::Minus) ? 0u - v.value : ~v.value;
        }
        leaveNesting();
        return v;
    }
    if (t.is(TokenKind::Number))
        return {t.value, t.isLong};
    if (t.is(TokenKind::Identifier)) {
        if (auto v = builtinSymbol(t.text))
            return {*v, false};
        fail(t, "unknown symbol '" + t.text + "'");
    }
    fail(t, "expected a number, found " +
                (t.is(TokenKind::EndOfInput) ? std::string("the end of the file") : "'" + t.text + "'"));
}

// Operands are read with parseAnd so that each '|' is left to this loop, where NOT can clear bits
// instead of giving a complement to OR in. From base 0x50000000, NOT 0x10000000 | 0x1 gives
// 0x40000001.
uint32_t Parser::parseStyle(uint32_t base) {
    uint32_t style = base;
    do {
        if (acceptKeyword("NOT"))
            style &= ~parseUnary().value;
        else
            style |= parseAnd().value;
    } while (accept(TokenKind::Pipe));
    return style;
}

uint16_t Parser::parseWord(const char* what) {
    const Token at = peek();
    uint32_t v = parseExpression().value;
    // A 16-bit field takes 0 to 65535, or a small negative number such as -1.
    if (v > 0xFFFF && v < 0xFFFF8000u)
        fail(at, std::string(what) + " does not fit in 16 bits");
    // -1 arrives as 0xFFFFFFFF and is stored as 0xFFFF; 65536 falls in the refused gap.
    return static_cast<uint16_t>(v);
}

int16_t Parser::parseCoordinate(const char* what) {
    const Token at = peek();
    // The value is judged as signed, so 65535 is refused here although parseWord takes it.
    int32_t v = static_cast<int32_t>(parseExpression().value);
    if (v < -32768 || v > 32767)
        fail(at, std::string(what) + " must be -32768 to 32767");
    return static_cast<int16_t>(v);
}

} // namespace rc
