/*
 * Turns the text of a script into ScriptCommands, or into one message that names the file and line
 * of the first mistake. For each line that nextLine cuts off, parse has tokenize split it into
 * words and quoted strings, and a CommandReader check these against the form of the command and
 * fill in a ScriptCommand. A bad line is reported by throwing LineError, which parse catches, so
 * that the caller gets the whole script or no commands.
 */
#include "platform/host/script/ScriptParser.h"

#include "platform/host/script/InputExcerpt.h"
#include "platform/host/text/CodePage1252.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace host {

namespace {

struct Token {
    std::string text;
    // Kept because quotes carry meaning: they tell a window name from a coordinate, and they make
    // "" a token although its text is empty.
    bool quoted = false;
};

// Carries only what is wrong with the line; parse puts the file name and line number in front.
class LineError {
public:
    explicit LineError(std::string message) : message(std::move(message)) {}
    std::string message;
};

// A word or text of the script as a message quotes it.
std::string cite(const std::string& text) { return "'" + excerpt(text) + "'"; }

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// The next line of text from pos, without its ending; a line ends at LF,
// CR LF or a lone CR, whichever the file's editor wrote. False at the end.
bool nextLine(std::string_view text, size_t& pos, std::string_view& line) {
    if (pos >= text.size())
        return false;
    // find_first_of gives npos when no line ending is left, and min turns that into the size, so
    // the last line needs no ending.
    const size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    line = text.substr(pos, end - pos);
    pos = end;
    if (end < text.size()) {
        pos = end + 1;
        // CR LF is stepped over as one ending. Otherwise the LF would count as a blank line and
        // shift the numbers of the lines after it.
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return true;
}

// Splits a line into words and quoted strings; a `#` outside quotes at the
// start of a token ends the line.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    size_t pos = 0;
    while (pos < line.size()) {
        const char c = line[pos];
        if (c == ' ' || c == '\t') {
            ++pos;
            continue;
        }
        if (c == '#')
            break;
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++pos;
            bool closed = false;
            while (pos < line.size()) {
                char d = line[pos++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash escapes only a quote or another backslash and otherwise stands for
                // itself: "C:\dir" keeps its backslash, and "a\\b" gives a\b. A text that ends in
                // a backslash must therefore double it, or the closing quote is taken as part of
                // the text.
                if (d == '\\' && pos < line.size() && (line[pos] == '"' || line[pos] == '\\'))
                    d = line[pos++];
                token.text += d;
            }
            if (!closed)
                throw LineError("missing closing quote");
            // Without this, "a"b would pass as two tokens.
            if (pos < line.size() && line[pos] != ' ' && line[pos] != '\t')
                throw LineError("expected a space after the closing quote");
        } else {
            while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') {
                if (line[pos] == '"')
                    throw LineError("unexpected quote inside a word");
                token.text += line[pos++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

class CommandReader {
public:
    // tokens must not be empty, as the first one is the command's name. The command is held by
    // reference and must outlive the reader.
    CommandReader(std::vector<Token> tokens, ScriptCommand& command, bool utf8File)
        : tokens_(std::move(tokens)), command_(command), name_(tokens_[0].text), utf8File_(utf8File) {}

    void read();

private:
    size_t operands() const { return tokens_.size() - 1; }
    // Needs i < operands(), which the readers make sure of by calling expectOperands or comparing
    // with operands() first.
    const Token& operand(size_t i) const { return tokens_[i + 1]; }

    [[noreturn]] void fail(const std::string& what) const { throw LineError(name_ + ": " + what); }

    // Script files are UTF-8; text the program sees is code page 1252, and
    // characters it cannot hold are dropped. A file that is not UTF-8 as a
    // whole is taken to be written in code page 1252 already.
    std::string programText(const std::string& text) const { return utf8File_ ? utf8ToCp1252(text) : text; }

    // Both bounds are inclusive; usage completes the message after "expected".
    void expectOperands(size_t low, size_t high, const char* usage) const {
        if (operands() < low || operands() > high)
            fail(std::string("expected ") + usage);
    }

    int coordinate(size_t i) const {
        const Token& token = operand(i);
        int value = 0;
        const char* begin = token.text.data();
        const char* end = begin + token.text.size();
        // from_chars stops at the first character that does not belong to the number, so last must
        // equal end: "12px" is refused. A leading minus is accepted, a leading plus or space is
        // not.
        auto [last, result] = std::from_chars(begin, end, value);
        if (token.quoted || token.text.empty() || result != std::errc() || last != end)
            fail(cite(token.text) + " is not a number");
        // The bounds are those of a signed 16-bit number: 32767 passes, 32768 does not.
        if (value < -32768 || value > 32767)
            fail("coordinate " + excerpt(token.text) + " is out of range");
        return value;
    }

    std::string quoted(size_t i, const char* what) const {
        if (!operand(i).quoted)
            fail(std::string("expected ") + what + " in double quotes, got " + cite(operand(i).text));
        return operand(i).text;
    }

    // The button is optional, so a bare `down` or `click 10 20` means the left one. A quoted
    // "left" is refused.
    MouseButton buttonAt(size_t i) const {
        if (operands() <= i)
            return MouseButton::Left;
        const Token& token = operand(i);
        if (!token.quoted && token.text == "left")
            return MouseButton::Left;
        if (!token.quoted && token.text == "right")
            return MouseButton::Right;
        fail("expected left or right, got " + cite(token.text));
    }

    // `move X Y` or `move "Name"`, and the same for click and dblclick.
    void readPosition(size_t maxExtra, const char* usage) {
        // A quoted first operand chooses the window form, which takes nothing more: `click "OK"
        // right` is refused.
        if (operands() >= 1 && operand(0).quoted) {
            expectOperands(1, 1, usage);
            command_.window = programText(operand(0).text);
            return;
        }
        // maxExtra makes room for the optional button of click; only the count is checked here,
        // and the caller reads that operand.
        expectOperands(2, 2 + maxExtra, usage);
        command_.x = coordinate(0);
        command_.y = coordinate(1);
    }

    void readKey() {
        expectOperands(1, 1, "one key name");
        auto stroke = parseKeyName(operand(0).text);
        // Tested before the stroke is dereferenced below, since parseKeyName returns nothing for
        // an unknown name.
        if (operand(0).quoted || !stroke)
            fail("unknown key " + cite(operand(0).text));
        command_.key = *stroke;
    }

    void readWait() {
        expectOperands(1, 1, "milliseconds");
        const std::string& text = operand(0).text;
        // As an unsigned type it makes from_chars refuse a minus sign, and its 64 bits let a
        // number too big for the command be compared with maxWait before the cast narrows it.
        uint64_t value = 0;
        auto [last, result] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (operand(0).quoted || text.empty() || result != std::errc() || last != text.data() + text.size())
            fail(cite(text) + " is not a number of milliseconds");
        if (value > ScriptParser::maxWait)
            fail("at most " + std::to_string(ScriptParser::maxWait) + " milliseconds");
        command_.milliseconds = static_cast<uint32_t>(value);
    }

    void readShot() {
        expectOperands(1, 1, "FILE.png");
        const std::string& file = operand(0).text;
        // Five characters are the least, as in "a.png"; a bare ".png" is refused. The size test
        // also comes first so that size() - 4 cannot wrap around. Mixed case such as ".Png" does
        // not match.
        if (file.size() < 5 ||
            (file.compare(file.size() - 4, 4, ".png") != 0 && file.compare(file.size() - 4, 4, ".PNG") != 0))
            fail("the file name must end in .png");
        command_.text = file;
    }

    void readShow() {
        expectOperands(2, 2, "\"Name\" minimize|maximize|restore|hide");
        command_.window = programText(quoted(0, "a window name"));
        const std::string& state = operand(1).text;
        // The state must be a bare word in lower case, and is kept as that word in the command's
        // text.
        if (operand(1).quoted || (state != "minimize" && state != "maximize" && state != "restore" && state != "hide"))
            fail("expected minimize, maximize, restore or hide, got " + cite(state));
        command_.text = state;
    }

    // Must stay declared before name_: members are initialised in the order of declaration, and
    // name_ is copied from tokens_[0].
    std::vector<Token> tokens_;
    ScriptCommand& command_;
    std::string name_;
    bool utf8File_;
};

// Picks the branch by the exact, lower-case command name. A branch may throw with the command half
// filled, which does no harm because parse adds it to the script only after read returns.
void CommandReader::read() {
    using Kind = ScriptCommand::Kind;
    const std::string& name = name_;
    // Quotes rule out a command name even when the text inside spells one, as in "quit".
    if (tokens_[0].quoted)
        throw LineError("expected a command, got a quoted text");
    if (name == "move") {
        command_.kind = Kind::Move;
        readPosition(0, "X Y or \"Name\"");
    } else if (name == "down" || name == "up") {
        command_.kind = name == "down" ? Kind::Down : Kind::Up;
        expectOperands(0, 1, "nothing, left or right");
        command_.button = buttonAt(0);
    } else if (name == "click") {
        command_.kind = Kind::Click;
        readPosition(1, "X Y [left|right] or \"Name\"");
        // Has to follow readPosition, which sets window when the command names one. In that form
        // there is no button to read.
        command_.button = command_.window ? MouseButton::Left : buttonAt(2);
    } else if (name == "dblclick") {
        command_.kind = Kind::DoubleClick;
        readPosition(0, "X Y or \"Name\"");
    } else if (name == "drag") {
        command_.kind = Kind::Drag;
        expectOperands(4, 4, "X1 Y1 X2 Y2");
        command_.x = coordinate(0);
        command_.y = coordinate(1);
        command_.x2 = coordinate(2);
        command_.y2 = coordinate(3);
    } else if (name == "key" || name == "keydown" || name == "keyup") {
        command_.kind = name == "key" ? Kind::Key : name == "keydown" ? Kind::KeyDown : Kind::KeyUp;
        readKey();
    } else if (name == "type") {
        command_.kind = Kind::Type;
        expectOperands(1, 1, "\"text\"");
        command_.text = programText(quoted(0, "the text"));
    } else if (name == "wait") {
        command_.kind = Kind::Wait;
        readWait();
    } else if (name == "shot") {
        command_.kind = Kind::Shot;
        readShot();
    } else if (name == "dump") {
        command_.kind = Kind::Dump;
        expectOperands(0, 1, "nothing or FILE");
        // File names, here and in shot and drop, do not go through programText: they keep the
        // bytes of the script file. Without an operand the text stays empty.
        if (operands() == 1)
            command_.text = operand(0).text;
    } else if (name == "drop") {
        command_.kind = Kind::Drop;
        if (operands() == 0)
            fail("expected one or more \"PATH\"");
        for (size_t i = 0; i < operands(); ++i)
            command_.paths.push_back(quoted(i, "a path"));
    } else if (name == "clipboard-text") {
        command_.kind = Kind::ClipboardText;
        expectOperands(1, 1, "\"text\"");
        command_.text = programText(quoted(0, "the text"));
    } else if (name == "show") {
        command_.kind = Kind::Show;
        readShow();
    } else if (name == "close") {
        command_.kind = Kind::Close;
        expectOperands(1, 1, "\"Name\"");
        command_.window = programText(quoted(0, "a window name"));
    } else if (name == "quit") {
        command_.kind = Kind::Quit;
        expectOperands(0, 0, "nothing");
    } else {
        throw LineError("unknown command " + cite(name));
    }
}

} // namespace

// Empty text, or text of only blank lines and comments, succeeds with no commands. On success
// error is left as it was.
bool ScriptParser::parse(const std::string& text, const std::string& fileName, Script& script, std::string& error) {
    script.fileName = fileName;
    script.commands.clear();
    std::string_view rest = text;
    // An editor may begin a UTF-8 file with a byte-order mark; it is no
    // part of the first command.
    if (rest.substr(0, utf8ByteOrderMark.size()) == utf8ByteOrderMark)
        rest.remove_prefix(utf8ByteOrderMark.size());
    // Asked once of the whole text, so that its lines are all read in the same encoding.
    const bool utf8File = isUtf8(text);
    size_t pos = 0;
    std::string_view line;
    int number = 0;
    while (nextLine(rest, pos, line)) {
        // Counted before empty lines are skipped, so blank and comment lines keep the numbers in
        // step with what an editor shows.
        ++number;
        try {
            std::vector<Token> tokens = tokenize(line);
            if (tokens.empty())
                continue;
            ScriptCommand command;
            command.line = number;
            CommandReader(std::move(tokens), command, utf8File).read();
            script.commands.push_back(std::move(command));
        } catch (const LineError& failure) {
            error = fileName + ":" + std::to_string(number) + ": " + failure.message;
            script.commands.clear();
            return false;
        }
    }
    return true;
}

} // namespace host
