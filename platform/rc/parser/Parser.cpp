/*
 * Turns a token list into a CompiledModule by recursive descent: parse takes one statement after
 * another, and parseStatement reads a name and a type and passes on to the method for that type.
 * Those methods move one shared position, m_pos, through peek, next, accept and the expect
 * helpers, and hand their finished bytes to addResource. Errors are thrown as CompileError, so no
 * half-read result is returned. String blocks are emitted after the last statement, and parse then
 * moves the module out, so a Parser serves one call.
 */
#include "platform/rc/parser/Parser.h"

#include "platform/rc/BuiltinSymbols.h"
#include "platform/rc/Limits.h"

#include <algorithm>
#include <cctype>

namespace rc {

namespace {

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

} // namespace

// Makes sure the list ends with EndOfInput, even when it is empty. peek and next rely on this,
// since m_tokens.size() - 1 would wrap on an empty list. The added token takes the location of the
// last real one, so errors at the end have a place.
Parser::Parser(std::vector<Token> tokens, std::vector<std::filesystem::path> searchDirs)
    : m_tokens(std::move(tokens)), m_searchDirs(std::move(searchDirs)) {
    if (m_tokens.empty() || !m_tokens.back().is(TokenKind::EndOfInput)) {
        Token end;
        end.kind = TokenKind::EndOfInput;
        end.text = "end of file";
        if (!m_tokens.empty())
            end.where = m_tokens.back().where;
        m_tokens.push_back(end);
    }
}

// Looking past the end gives the last token: with 10 tokens, peek(5) at position 8 gives token 9.
const Token& Parser::peek(size_t ahead) const { return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)]; }

// Stays on the last token, so further calls at the end keep returning EndOfInput.
Token Parser::next() {
    Token t = peek();
    if (m_pos < m_tokens.size() - 1)
        ++m_pos;
    return t;
}

bool Parser::accept(TokenKind kind) {
    if (!peek().is(kind))
        return false;
    next();
    return true;
}

bool Parser::acceptKeyword(const char* keyword) {
    if (!peek().isKeyword(keyword))
        return false;
    next();
    return true;
}

static std::string describe(const Token& t) {
    switch (t.kind) {
    case TokenKind::EndOfInput:
        return "the end of the file";
    case TokenKind::String:
        return "string \"" + t.text + "\"";
    default:
        return "'" + t.text + "'";
    }
}

void Parser::fail(const Token& at, const std::string& what) const { throw CompileError(at.where, what); }

void Parser::expect(TokenKind kind, const char* what) {
    if (!accept(kind))
        fail(peek(), std::string("expected ") + what + ", found " + describe(peek()));
}

// A caller must pair this with leaveNesting on its normal return, or later statements would start
// with less depth to use.
void Parser::enterNesting(const Token& at) {
    if (++m_nesting > limits::kNestingDepth)
        fail(at, "nested too deeply");
}

void Parser::expectComma(const char* before) {
    // The temporary string lives until expect returns, so the pointer from c_str() stays valid for
    // the message.
    expect(TokenKind::Comma, (std::string("',' before ") + before).c_str());
}

bool Parser::atBegin() const { return peek().isKeyword("BEGIN") || peek().is(TokenKind::LeftBrace); }
// The end of the input does not count as END, so a loop on !atEnd() has to test for EndOfInput
// itself.
bool Parser::atEnd() const { return peek().isKeyword("END") || peek().is(TokenKind::RightBrace); }

void Parser::expectBegin(const char* what) {
    if (!atBegin())
        fail(peek(), std::string("expected BEGIN of ") + what + ", found " + describe(peek()));
    next();
}

void Parser::expectEnd(const char* what) {
    if (!atEnd())
        fail(peek(), std::string("expected END of ") + what + ", found " + describe(peek()));
    next();
}

std::string Parser::parseString(const char* what) {
    if (!peek().is(TokenKind::String))
        fail(peek(), std::string("expected ") + what + " in quotes, found " + describe(peek()));
    return next().text;
}

CompiledModule Parser::parse() {
    while (!peek().is(TokenKind::EndOfInput))
        parseStatement();
    emitStringBlocks();
    return std::move(m_module);
}

void Parser::parseStatement() {
    const Token first = peek();
    if (first.isKeyword("STRINGTABLE")) {
        next();
        parseStringTable(first.where);
        return;
    }
    ResourceName name = parseResourceName();
    const Token kind = next();
    if (kind.isKeyword("DIALOG"))
        return parseDialog(name, first.where);
    if (kind.isKeyword("MENU"))
        return parseMenu(name, first.where);
    if (kind.isKeyword("ACCELERATORS"))
        return parseAccelerators(name, first.where);
    if (kind.isKeyword("VERSIONINFO"))
        return parseVersionInfo(name, first.where);
    if (kind.isKeyword("ICON"))
        return parseImage(type::GroupIcon, name, first.where);
    if (kind.isKeyword("CURSOR"))
        return parseImage(type::GroupCursor, name, first.where);
    if (kind.isKeyword("BITMAP"))
        return parseImage(type::Bitmap, name, first.where);
    if (kind.isKeyword("RCDATA"))
        return parseRawData(ResourceName::integer(type::RawData), name, first.where);
    // A numbered type is read as raw data, whatever the number. 0 is refused because id 0 marks a
    // text name in ResourceName.
    if (kind.is(TokenKind::Number)) {
        if (kind.value == 0 || kind.value > 0xFFFF)
            fail(kind, "resource type must be 1 to 65535");
        return parseRawData(ResourceName::integer(static_cast<uint16_t>(kind.value)), name, first.where);
    }
    fail(kind, "unknown resource type " + describe(kind) + " after the name " + name.describe());
}

// A resource name is a number, a built-in symbol, or a word or string that
// names it as text (kept in upper case, as the platform looks it up).
ResourceName Parser::parseResourceName() {
    const Token t = next();
    if (t.is(TokenKind::Number)) {
        if (t.value == 0 || t.value > 0xFFFF)
            fail(t, "resource number must be 1 to 65535, found " + t.text);
        return ResourceName::integer(static_cast<uint16_t>(t.value));
    }
    if (t.is(TokenKind::Identifier)) {
        if (t.isKeyword("BEGIN") || t.isKeyword("END"))
            fail(t, "expected a resource statement, found " + describe(t));
        // A symbol whose value is 0 or above 65535 cannot be an id, so it falls through and its
        // word is kept as text.
        if (auto v = builtinSymbol(t.text); v && *v >= 1 && *v <= 0xFFFF)
            return ResourceName::integer(static_cast<uint16_t>(*v));
        return {0, upper(t.text)};
    }
    // A number in quotes stays text: "1" becomes the name "1", not the integer 1.
    if (t.is(TokenKind::String) && !t.text.empty())
        return {0, upper(t.text)};
    fail(t, "expected a resource name or number, found " + describe(t));
}

// Options apply from left to right on top of the given default, so the later of two opposites
// wins. From DefaultImage, 0x1030, FIXED leaves 0x0020; a MOVEABLE after it gives 0x0030 and does
// not bring Discardable back.
uint16_t Parser::parseMemoryOptions(uint16_t flags) {
    for (;;) {
        if (acceptKeyword("PRELOAD"))
            flags |= memory::Preload;
        else if (acceptKeyword("LOADONCALL"))
            flags &= static_cast<uint16_t>(~memory::Preload);
        else if (acceptKeyword("MOVEABLE"))
            flags |= memory::Moveable;
        else if (acceptKeyword("FIXED"))
            flags &= static_cast<uint16_t>(~(memory::Moveable | memory::Discardable));
        else if (acceptKeyword("DISCARDABLE"))
            flags |= memory::Discardable | memory::Moveable; // only a moveable block can be discarded
        else if (acceptKeyword("PURE"))
            flags |= memory::Pure;
        else if (acceptKeyword("IMPURE"))
            flags &= static_cast<uint16_t>(~memory::Pure);
        else
            return flags;
    }
}

void Parser::addResource(ResourceName type, ResourceName name, uint16_t flags, std::vector<uint8_t> bytes,
                         const Location& where) {
    // Only the pair of type and name must be unique, so menu 1 and dialog 1 can both exist. The
    // test and its message come first because the push_back below moves both names away.
    if (const CompiledResource* earlier = m_module.find(type, name))
        throw CompileError(where, "resource " + name.describe() + " of type " + type.describe() +
                                      " is defined twice (first at line " + std::to_string(earlier->where.line) + ")");
    m_module.resources.push_back({std::move(type), std::move(name), flags, std::move(bytes), where});
}

// Files named by a script are looked for beside the file that names them, then in the search directories.
std::filesystem::path Parser::findFile(const std::string& name, const Location& where) const {
    std::filesystem::path p(name);
    std::vector<std::filesystem::path> candidates;
    if (p.is_absolute()) {
        candidates.push_back(p);
    } else {
        // A script "ui/app.rc" that names "a.txt" gives "ui/a.txt".
        candidates.push_back(std::filesystem::path(where.file).parent_path() / p);
        for (const auto& dir : m_searchDirs)
            candidates.push_back(dir / p);
    }
    for (const auto& c : candidates) {
        // With an error code the test does not throw, so a candidate that cannot be examined
        // counts as not found and the search goes on to the next one.
        std::error_code ec;
        if (std::filesystem::is_regular_file(c, ec))
            return c;
    }
    throw CompileError(where, "cannot find file '" + name + "'");
}

} // namespace rc
