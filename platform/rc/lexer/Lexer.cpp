/*
 * Scans one line from left to right into tokens, with m_pos as the only state that moves. The loop
 * in tokenize looks at the next character and picks a scanner for a number, string or identifier;
 * the scanner starts on the first character of its token and leaves m_pos just behind the last,
 * where the loop goes on. Other characters become tokens of their own, and white space is dropped.
 * The first error ends the scan with a CompileError, so no partial list is returned. No EndOfInput
 * token is appended.
 */
#include "platform/rc/lexer/Lexer.h"

#include <cctype>
#include <strings.h>

namespace rc {

// A quoted "BEGIN" is a String token and so does not match the keyword.
bool Token::isKeyword(const char* keyword) const {
    return kind == TokenKind::Identifier && strcasecmp(text.c_str(), keyword) == 0;
}

// The casts matter for 8-bit text: a negative char is undefined for the ctype functions.
static bool isIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
static bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

void Lexer::fail(const std::string& what) const { throw CompileError(m_where, what); }

std::vector<Token> Lexer::tokenize() {
    std::vector<Token> tokens;
    while (m_pos < m_line.size()) {
        char c = m_line[m_pos];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++m_pos;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            tokens.push_back(lexNumber());
            continue;
        }
        // L"text" is the wide form of a string; our strings are all 8-bit, so it reads as "text".
        if ((c == 'L' || c == 'l') && m_pos + 1 < m_line.size() && m_line[m_pos + 1] == '"') {
            // Moves on to the quote, where lexString expects to start. The identifier case below
            // would otherwise take the L as a name.
            ++m_pos;
            tokens.push_back(lexString());
            continue;
        }
        if (isIdentifierStart(c)) {
            tokens.push_back(lexIdentifier());
            continue;
        }
        if (c == '"') {
            tokens.push_back(lexString());
            continue;
        }
        Token t;
        t.where = m_where;
        t.text = std::string(1, c);
        switch (c) {
        case ',':
            t.kind = TokenKind::Comma;
            break;
        case '|':
            t.kind = TokenKind::Pipe;
            break;
        case '&':
            t.kind = TokenKind::Amp;
            break;
        case '+':
            t.kind = TokenKind::Plus;
            break;
        case '-':
            t.kind = TokenKind::Minus;
            break;
        case '~':
            t.kind = TokenKind::Tilde;
            break;
        case '(':
            t.kind = TokenKind::LeftParen;
            break;
        case ')':
            t.kind = TokenKind::RightParen;
            break;
        case '{':
            t.kind = TokenKind::LeftBrace;
            break;
        case '}':
            t.kind = TokenKind::RightBrace;
            break;
        default:
            // Not an error at this stage: the character is passed on in text for the reader of the
            // tokens to judge.
            t.kind = TokenKind::Other;
            break;
        }
        ++m_pos;
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// Called with m_pos on a digit. A sign is a token of its own, so the value is unsigned and must
// fit 32 bits.
Token Lexer::lexNumber() {
    Token t;
    t.kind = TokenKind::Number;
    t.where = m_where;
    size_t start = m_pos;
    uint64_t value = 0;
    bool hex =
        m_line[m_pos] == '0' && m_pos + 1 < m_line.size() && (m_line[m_pos + 1] == 'x' || m_line[m_pos + 1] == 'X');
    if (hex) {
        m_pos += 2;
        size_t digits = 0;
        while (m_pos < m_line.size() && std::isxdigit(static_cast<unsigned char>(m_line[m_pos]))) {
            char d = static_cast<char>(std::tolower(static_cast<unsigned char>(m_line[m_pos++])));
            // "0x1F" gives 1, then 1 * 16 + 15 = 31, the 15 coming from 'f' - 'a' + 10.
            value = value * 16 + static_cast<uint64_t>(d <= '9' ? d - '0' : d - 'a' + 10);
            // Tested after each digit, so value fits 32 bits before the next multiplication and
            // cannot wrap in 64, however long the number is.
            if (value > 0xFFFFFFFFu)
                fail("number too large: " + std::string(m_line.substr(start, m_pos - start)));
            ++digits;
        }
        if (digits == 0)
            fail("hexadecimal number without digits");
    } else {
        while (m_pos < m_line.size() && std::isdigit(static_cast<unsigned char>(m_line[m_pos]))) {
            value = value * 10 + static_cast<uint64_t>(m_line[m_pos++] - '0');
            if (value > 0xFFFFFFFFu)
                fail("number too large: " + std::string(m_line.substr(start, m_pos - start)));
        }
    }
    // Suffixes may come in either order and repeat: "10UL" and "10LU" both give 10 with isLong
    // set. A U is kept only in the text.
    while (m_pos < m_line.size()) {
        char s = m_line[m_pos];
        if (s == 'L' || s == 'l') {
            t.isLong = true;
            ++m_pos;
        } else if (s == 'U' || s == 'u') {
            ++m_pos;
        } else {
            break;
        }
    }
    // Otherwise "12ab" would split into the number 12 and a name. The message quotes it up to the
    // first wrong character, '12a'.
    if (m_pos < m_line.size() && isIdentifierChar(m_line[m_pos]))
        fail("malformed number '" + std::string(m_line.substr(start, m_pos - start + 1)) + "'");
    t.value = static_cast<uint32_t>(value);
    t.text = std::string(m_line.substr(start, m_pos - start));
    return t;
}

Token Lexer::lexIdentifier() {
    Token t;
    t.kind = TokenKind::Identifier;
    t.where = m_where;
    size_t start = m_pos;
    while (m_pos < m_line.size() && isIdentifierChar(m_line[m_pos]))
        ++m_pos;
    t.text = std::string(m_line.substr(start, m_pos - start));
    return t;
}

// Strings keep the platform's 8-bit characters. A doubled quote stands for one
// quote, and the usual backslash escapes work, octal ones included ("\251").
Token Lexer::lexString() {
    Token t;
    t.kind = TokenKind::String;
    t.where = m_where;
    ++m_pos; // opening quote
    for (;;) {
        if (m_pos >= m_line.size())
            fail("unterminated string");
        char c = m_line[m_pos++];
        if (c == '"') {
            // "a""b" is thus one string, a"b, while "a" "b" with a space between gives two tokens.
            if (m_pos < m_line.size() && m_line[m_pos] == '"') {
                t.text += '"';
                ++m_pos;
                continue;
            }
            break;
        }
        if (c == '\\') {
            t.text += decodeEscape();
            continue;
        }
        t.text += c;
    }
    return t;
}

// Entered with m_pos behind the backslash; yields exactly one byte and leaves m_pos behind the
// escape.
char Lexer::decodeEscape() {
    if (m_pos >= m_line.size())
        fail("unterminated string");
    char c = m_line[m_pos++];
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'a':
        return '\b'; // a menu item's right-aligned part begins with \a, stored as 8
    case '\\':
        return '\\';
    case '"':
        return '"';
    case '\'':
        return '\'';
    case 'x':
    case 'X': {
        unsigned value = 0;
        int digits = 0;
        // Stops after two digits, so the result fits a byte: "\x414" is the character 0x41
        // followed by a plain '4'.
        while (digits < 2 && m_pos < m_line.size() && std::isxdigit(static_cast<unsigned char>(m_line[m_pos]))) {
            char d = static_cast<char>(std::tolower(static_cast<unsigned char>(m_line[m_pos++])));
            value = value * 16 + static_cast<unsigned>(d <= '9' ? d - '0' : d - 'a' + 10);
            ++digits;
        }
        if (digits == 0)
            fail("\\x escape without hexadecimal digits");
        return static_cast<char>(value);
    }
    default:
        break;
    }
    // The first digit is already consumed, so at most two more follow: "\251" is 2 * 64 + 5 * 8 +
    // 1 = 169.
    if (c >= '0' && c <= '7') {
        unsigned value = static_cast<unsigned>(c - '0');
        int digits = 1;
        while (digits < 3 && m_pos < m_line.size() && m_line[m_pos] >= '0' && m_line[m_pos] <= '7') {
            value = value * 8 + static_cast<unsigned>(m_line[m_pos++] - '0');
            ++digits;
        }
        // Three octal digits can reach 511, more than a byte holds: "\377" is 255 and passes,
        // "\400" is 256 and fails.
        if (value > 0xFF)
            fail("octal escape out of range");
        return static_cast<char>(value);
    }
    fail(std::string("unknown escape sequence '\\") + c + "'");
}

} // namespace rc
