/*
 * Turns a script and the files it includes into one token list, working line by line: directives
 * change the state, and other lines are lexed, macro-expanded and appended to the output. An
 * #include calls processFile again from inside the current file, so macros, output and limit
 * counters are shared by all files, while the list of open conditionals belongs to one file.
 * Conditions pass through the same expansion before ConditionEvaluator computes them. Errors leave
 * as CompileError. An object serves one run, because the output is moved out and neither macros
 * nor counters are reset.
 */
#include "platform/rc/preprocessor/Preprocessor.h"

#include "platform/rc/InputFile.h"
#include "platform/rc/Limits.h"
#include "platform/rc/lexer/Lexer.h"

#include <algorithm>
#include <cctype>

namespace rc {

namespace {

// The casts to unsigned char matter because std::isspace is undefined for negative char values.
// Text of blanks alone gives an empty string.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// Splits "name rest" after a directive keyword.
std::pair<std::string, std::string> splitWord(const std::string& s) {
    std::string t = trim(s);
    size_t i = 0;
    // The word ends at the first character that is not a letter, digit or underscore, not only at
    // a blank: "if(X)" splits into "if" and "(X)".
    while (i < t.size() && (std::isalnum(static_cast<unsigned char>(t[i])) || t[i] == '_'))
        ++i;
    return {t.substr(0, i), trim(t.substr(i))};
}

// The extension is lowered first, so "RESOURCE.H" counts as a header too.
bool isHeaderFile(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".h" || ext == ".hpp" || ext == ".c";
}

// The small expression language of #if: numbers, names (0 when not defined),
// defined(NAME), !, unary and binary + and -, ==, !=, &&, || and parentheses.
class ConditionEvaluator {
public:
    // The tokens are held by reference and must outlive the evaluator.
    ConditionEvaluator(const std::vector<Token>& tokens, Location where) : m_t(tokens), m_where(std::move(where)) {}

    long evaluate() {
        long v = parseOr();
        // The grammar stops at the first token it cannot use; for "1 2" that is the 2, which must
        // not be silently ignored.
        if (m_i != m_t.size())
            fail("unexpected '" + m_t[m_i].text + "' in #if");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what) { throw CompileError(m_where, what); }
    // Unary operators and parentheses recurse; the depth bounds the stack.
    void descend() {
        // Each caller lowers m_depth again after its operand, so this measures depth, not the
        // number of operators.
        if (++m_depth > limits::kNestingDepth)
            fail("#if expression is nested too deeply");
    }
    // Compares single-character tokens, so "&&", "||", "==" and "!=" are recognised as two tokens
    // in a row. The kind check keeps a quoted "!" from acting as an operator.
    bool atOther(char c, size_t offset = 0) const {
        return m_i + offset < m_t.size() && m_t[m_i + offset].text.size() == 1 && m_t[m_i + offset].text[0] == c &&
               m_t[m_i + offset].kind != TokenKind::String;
    }
    // Loosest level of the grammar; each level calls the next tighter one for its operands. In "1
    // || 0 && 0" the right operand is the whole "0 && 0", so the result is 1.
    long parseOr() {
        long v = parseAnd();
        while (atOther('|') && atOther('|', 1)) {
            m_i += 2;
            long r = parseAnd();
            v = (v || r) ? 1 : 0;
        }
        return v;
    }
    long parseAnd() {
        long v = parseEquality();
        while (atOther('&') && atOther('&', 1)) {
            m_i += 2;
            // The right side is parsed even when the left already decides the result, since its
            // tokens must be consumed.
            long r = parseEquality();
            v = (v && r) ? 1 : 0;
        }
        return v;
    }
    long parseEquality() {
        long v = parseAdditive();
        for (;;) {
            if (atOther('=') && atOther('=', 1)) {
                m_i += 2;
                // Comparisons group from the left: "3 == 3 == 1" becomes 1 == 1, which is 1.
                v = v == parseAdditive() ? 1 : 0;
            } else if (atOther('!') && atOther('=', 1)) {
                m_i += 2;
                v = v != parseAdditive() ? 1 : 0;
            } else {
                return v;
            }
        }
    }
    // Works from left to right, so "5 - 2 - 1" goes 5, 3, 2.
    long parseAdditive() {
        long v = parseUnary();
        for (;;) {
            if (m_i < m_t.size() && m_t[m_i].is(TokenKind::Plus)) {
                ++m_i;
                v += parseUnary();
            } else if (m_i < m_t.size() && m_t[m_i].is(TokenKind::Minus)) {
                ++m_i;
                v -= parseUnary();
            } else {
                return v;
            }
        }
    }
    long parseUnary() {
        if (m_i >= m_t.size())
            fail("incomplete #if expression");
        const Token& t = m_t[m_i];
        if (atOther('!') || t.is(TokenKind::Minus)) {
            // Must be read before m_i moves on, as atOther looks at the current token.
            const bool isNot = atOther('!');
            ++m_i;
            descend();
            const long v = parseUnary();
            --m_depth;
            // The operator takes only the unary operand after it: "!0 == 1" is (!0) == 1, which is
            // 1.
            return isNot ? !v : -v;
        }
        if (t.is(TokenKind::LeftParen)) {
            ++m_i;
            descend();
            // Parentheses start again at the loosest level, so any operator may appear inside.
            const long v = parseOr();
            --m_depth;
            if (m_i >= m_t.size() || !m_t[m_i].is(TokenKind::RightParen))
                fail("missing ')' in #if");
            ++m_i;
            return v;
        }
        ++m_i;
        if (t.is(TokenKind::Number))
            return static_cast<long>(t.value);
        if (t.is(TokenKind::Identifier))
            return 0; // a name left after expansion is not defined
        fail("unexpected '" + t.text + "' in #if");
    }

    const std::vector<Token>& m_t;
    size_t m_i = 0;
    int m_depth = 0;
    Location m_where;
};

} // namespace

Preprocessor::Preprocessor(std::vector<std::filesystem::path> includeDirs) : m_includeDirs(std::move(includeDirs)) {
    // Scripts and their headers test this name to hide C declarations from the compiler.
    Token one;
    one.kind = TokenKind::Number;
    one.value = 1;
    one.text = "1";
    m_macros["RC_INVOKED"] = {one};
}

std::vector<Token> Preprocessor::run(const std::filesystem::path& script) {
    // The empty location marks this file as the script itself; processFile tests for that.
    processFile(script, Location{}, 0);
    Token end;
    end.kind = TokenKind::EndOfInput;
    end.text = "end of file";
    end.where = {script.string(), m_output.empty() ? 1 : m_output.back().where.line};
    if (!m_output.empty())
        end.where = m_output.back().where;
    m_output.push_back(end);
    return std::move(m_output);
}

// Looking at the innermost conditional is enough, because its active flag is set only when its
// surroundings are active as well.
bool Preprocessor::active(const std::vector<Conditional>& conditionals) const {
    return conditionals.empty() || conditionals.back().active;
}

void Preprocessor::processFile(const std::filesystem::path& file, const Location& includedFrom, int depth) {
    const std::string content = includedFrom.file.empty()
                                    ? readInputFile(file, {file.string(), 0}, "the script")
                                    : readInputFile(file, includedFrom, "included file '" + file.string() + "'");
    // Added once per read, so a file included twice is listed twice.
    m_filesRead.push_back(file);

    const std::string fileName = file.string();
    const bool headerOnly = isHeaderFile(file);
    std::vector<Conditional> conditionals;
    for (const SourceLine& line : splitSourceLines(content, fileName)) {
        Location where{fileName, line.number};
        std::string text = trim(line.text);
        // Directives are handled even in skipped branches, since a nested #if and its #endif must
        // still be paired there.
        if (!text.empty() && text[0] == '#') {
            processDirective(text.substr(1), where, file, conditionals, depth);
            continue;
        }
        if (!active(conditionals) || headerOnly || text.empty())
            continue;
        // Skipped lines never get here, so text the lexer would reject does no harm in an inactive
        // branch.
        expandLine(Lexer(text, where).tokenize(), where, m_output);
    }
    // The list is local to this file, so an #if has to be closed in the file that opened it.
    if (!conditionals.empty())
        throw CompileError(conditionals.back().where, "#if without #endif");
}

void Preprocessor::expandLine(const std::vector<Token>& tokens, const Location& where, std::vector<Token>& out) {
    // A new Expansion for each line restarts the count of tokens taken from macros.
    Expansion expansion;
    expansion.where = where;
    expandInto(tokens, out, expansion);
}

// The tokens of a macro's value are taken by reference, not copied: no
// directive runs while a line is expanded, so the macros stay as they are.
void Preprocessor::expandInto(const std::vector<Token>& tokens, std::vector<Token>& out, Expansion& expansion) {
    // Empty only in the call made by expandLine; the recursive call below comes after a name has
    // been inserted.
    const bool fromMacro = !expansion.active.empty();
    if (fromMacro) {
        // Counted before the tokens are walked, so macros that multiply are stopped early. With A
        // as "B B" and B as "C C", one A adds 2 and then 2 for each B, 6 in all.
        expansion.fromMacros += tokens.size();
        if (expansion.fromMacros > limits::kLineExpansion)
            throw CompileError(expansion.where, "the macros of this line expand to more than " +
                                                    std::to_string(limits::kLineExpansion) + " tokens");
    }
    countTokens(tokens.size(), expansion.where);
    for (const Token& t : tokens) {
        auto macro = t.is(TokenKind::Identifier) ? m_macros.find(t.text) : m_macros.end();
        // A name met inside its own expansion is passed through as it stands: with A defined as "A
        // + 1", using A gives "A + 1" instead of endless recursion.
        if (macro == m_macros.end() || expansion.active.count(t.text)) {
            out.push_back(t);
            if (fromMacro)
                out.back().where = expansion.where; // errors point at the use, not at the header
            continue;
        }
        if (!fromMacro)
            expansion.outermost = t.text;
        else if (expansion.active.size() == limits::kMacroDepth)
            throw CompileError(expansion.where, "macro '" + expansion.outermost + "' expands more than " +
                                                    std::to_string(limits::kMacroDepth) + " levels deep");
        expansion.active.insert(t.text);
        expandInto(macro->second, out, expansion);
        // Removed again so that a second use beside the first is expanded too, as in "A A".
        expansion.active.erase(t.text);
    }
}

void Preprocessor::countTokens(size_t count, const Location& where) {
    // Runs over the whole script and includes #if conditions. A line holding just a macro with a
    // three-token value counts 4: the name and its value.
    m_tokensProduced += count;
    if (m_tokensProduced > limits::kScriptTokens)
        throw CompileError(where,
                           "the script expands to more than " + std::to_string(limits::kScriptTokens) + " tokens");
}

void Preprocessor::processDirective(const std::string& text, const Location& where, const std::filesystem::path& file,
                                    std::vector<Conditional>& conditionals, int depth) {
    auto [keyword, rest] = splitWord(text);
    const bool isActive = active(conditionals);
    if (keyword == "ifdef" || keyword == "ifndef" || keyword == "if") {
        bool value = false;
        // In a skipped region the condition is not evaluated, so it may be malformed, but the
        // entry is still pushed for the matching #endif.
        if (isActive) {
            if (keyword == "if") {
                value = evaluateCondition(rest, where);
            } else {
                auto [name, extra] = splitWord(rest);
                if (name.empty())
                    throw CompileError(where, "#" + keyword + " without a name");
                value = m_macros.count(name) != 0;
                if (keyword == "ifndef")
                    value = !value;
            }
        }
        // Counts across included files as well, unlike the list of conditionals.
        if (m_conditionalDepth == limits::kConditionalDepth)
            throw CompileError(where, "#if is nested more than " + std::to_string(limits::kConditionalDepth) + " deep");
        ++m_conditionalDepth;
        conditionals.push_back({isActive && value, value, isActive, false, where});
        return;
    }
    if (keyword == "elif" || keyword == "else" || keyword == "endif") {
        if (conditionals.empty())
            throw CompileError(where, "#" + keyword + " without #if");
        Conditional& c = conditionals.back();
        if (keyword == "endif") {
            // This ends the life of the entry c refers to, so c must not be used afterwards.
            conditionals.pop_back();
            --m_conditionalDepth;
            return;
        }
        if (c.sawElse)
            throw CompileError(where, "#" + keyword + " after #else");
        if (keyword == "else") {
            c.sawElse = true;
            // Used only if no earlier branch was. After "#if 0" taken is false and #else becomes
            // active; after "#if 1" it stays inactive.
            c.active = c.parentActive && !c.taken;
            c.taken = true;
        } else {
            // The order of the tests matters: once a branch has been taken, or when the
            // surroundings are skipped, the condition is not evaluated and cannot raise an error.
            bool value = c.parentActive && !c.taken && evaluateCondition(rest, where);
            c.active = value;
            c.taken = c.taken || value;
        }
        return;
    }
    // Everything below acts only in active branches, so an #error or an unknown directive in a
    // skipped one is ignored.
    if (!isActive)
        return;
    if (keyword == "define")
        return define(rest, where);
    if (keyword == "undef") {
        m_macros.erase(splitWord(rest).first);
        return;
    }
    if (keyword == "include")
        return include(rest, where, file, depth);
    if (keyword == "pragma")
        return; // code pages and the like change nothing for our 8-bit strings
    if (keyword == "error")
        throw CompileError(where, "#error " + rest);
    throw CompileError(where, "unknown directive '#" + keyword + "'");
}

void Preprocessor::define(const std::string& rest, const Location& where) {
    std::string t = trim(rest);
    size_t i = 0;
    while (i < t.size() && (std::isalnum(static_cast<unsigned char>(t[i])) || t[i] == '_'))
        ++i;
    std::string name = t.substr(0, i);
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        throw CompileError(where, "#define needs a name");
    // Only a parenthesis directly after the name means parameters; "#define X (1)" has a blank
    // between and is an ordinary value.
    if (i < t.size() && t[i] == '(')
        throw CompileError(where, "macros with parameters are not supported: '" + name + "'");
    // The value is stored unexpanded, so names in it take the meaning they have where the macro is
    // used. A second #define replaces the first.
    m_macros[name] = Lexer(trim(t.substr(i)), where).tokenize();
}

void Preprocessor::include(const std::string& rest, const Location& where, const std::filesystem::path& file,
                           int depth) {
    std::string t = trim(rest);
    // The length test comes first because a lone quote would match as both front and back.
    if (t.size() < 2 || !((t.front() == '"' && t.back() == '"') || (t.front() == '<' && t.back() == '>')))
        throw CompileError(where, "#include needs a file name in quotes");
    std::filesystem::path name = t.substr(1, t.size() - 2);
    if (depth + 1 > limits::kIncludeDepth)
        throw CompileError(where, "files include each other too deeply");
    // The depth limit alone would not stop files that each include the next one twice, as the
    // number of reads doubles with every level; this total does.
    if (++m_includes > limits::kIncludedFiles)
        throw CompileError(where, "more than " + std::to_string(limits::kIncludedFiles) + " files included");

    // Both quote styles search alike: the including file's own directory, then the include
    // directories in the order given. The first regular file wins.
    std::vector<std::filesystem::path> candidates;
    if (name.is_absolute()) {
        candidates.push_back(name);
    } else {
        candidates.push_back(file.parent_path() / name);
        for (const auto& dir : m_includeDirs)
            candidates.push_back(dir / name);
    }
    for (const auto& candidate : candidates) {
        std::error_code ec;
        // The error_code form returns false for a path that cannot be examined, so the search goes
        // on instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) {
            processFile(candidate, where, depth + 1);
            return;
        }
    }
    throw CompileError(where, "cannot find included file '" + name.string() + "'");
}

bool Preprocessor::evaluateCondition(const std::string& rest, const Location& where) {
    std::vector<Token> raw = Lexer(rest, where).tokenize();
    // "defined NAME" and "defined(NAME)" are answered before names are replaced.
    std::vector<Token> resolved;
    for (size_t i = 0; i < raw.size(); ++i) {
        // The exact comparison accepts only the lower-case spelling as the operator.
        if (!raw[i].isKeyword("defined") || raw[i].text != "defined") {
            resolved.push_back(raw[i]);
            continue;
        }
        bool paren = i + 1 < raw.size() && raw[i + 1].is(TokenKind::LeftParen);
        size_t nameAt = i + (paren ? 2 : 1);
        if (nameAt >= raw.size() || !raw[nameAt].is(TokenKind::Identifier))
            throw CompileError(where, "defined needs a name");
        if (paren && (nameAt + 1 >= raw.size() || !raw[nameAt + 1].is(TokenKind::RightParen)))
            throw CompileError(where, "missing ')' after defined");
        // The answer becomes a number token, so expansion leaves it alone. Had the names been
        // expanded first, a macro defined as 1 would leave "defined 1", with no name to look up.
        Token v;
        v.kind = TokenKind::Number;
        v.value = m_macros.count(raw[nameAt].text) ? 1 : 0;
        v.text = std::to_string(v.value);
        v.where = where;
        resolved.push_back(v);
        // Steps to the last token used, and the loop's ++i moves past it: for "defined(X)"
        // starting at 0, nameAt is 2 and i becomes 3.
        i = nameAt + (paren ? 1 : 0);
    }
    std::vector<Token> expanded;
    expandLine(resolved, where, expanded);
    // Also reached when the condition names only macros whose values have no tokens.
    if (expanded.empty())
        throw CompileError(where, "#if without a condition");
    return ConditionEvaluator(expanded, where).evaluate() != 0;
}

} // namespace rc
