/*
 * Checks ScriptParser::parse from the text of a script to a Script of commands, or to one error
 * message. Accepted scripts are compared field by field, with the line number each command came
 * from; refused ones are compared by their exact message. The tables together describe the
 * language: its commands, quoting, line ends, encoding and limits. No state is shared, since every
 * row parses into a new Script.
 */
#include "platform/host/VirtualKeys.h"
#include "platform/host/script/ScriptParser.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using Kind = ScriptCommand::Kind;

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. Execution therefore
// goes on after a failure, and the last line must cope with an empty list instead of calling
// front() on it.
ScriptCommand parseOne(const std::string& line) {
    Script script;
    std::string error;
    EXPECT_TRUE(ScriptParser::parse(line, "t.txt", script, error)) << line << ": " << error;
    EXPECT_EQ(script.commands.size(), 1u) << line;
    return script.commands.empty() ? ScriptCommand{} : script.commands.front();
}

// The rows fill these fields by position and stop at the last one that matters, so a new field
// belongs at the end. The defaults are what the parser must leave in a field the command does not
// use.
struct Expected {
    const char* line;
    Kind kind;
    // No value means the line gave no window name: "click 5 6" leaves it unset and fills x and y,
    // while click "OK" would set it and leave both at 0.
    std::optional<std::string> window = std::nullopt;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    MouseButton button = MouseButton::Left;
    KeyStroke key = {};
    // Shared by several commands: the characters for type, the file name for shot and dump, and
    // the state word for show.
    std::string text = {};
    std::vector<std::string> paths = {};
    uint32_t milliseconds = 0;
};

TEST(ScriptParser, ReadsEveryCommandOfTheLanguage) {
    const Expected cases[] = {
        {"move 10 20", Kind::Move, {}, 10, 20},
        {"move \"OK\"", Kind::Move, "OK"},
        {"down", Kind::Down},
        {"down right", Kind::Down, {}, 0, 0, 0, 0, MouseButton::Right},
        {"up left", Kind::Up},
        {"click 5 6", Kind::Click, {}, 5, 6},
        {"click 5 6 right", Kind::Click, {}, 5, 6, 0, 0, MouseButton::Right},
        {"click \"&File\"", Kind::Click, "&File"},
        {"dblclick -3 4", Kind::DoubleClick, {}, -3, 4},
        {"dblclick \"Item\"", Kind::DoubleClick, "Item"},
        {"drag 1 2 300 400", Kind::Drag, {}, 1, 2, 300, 400},
        {"key Enter", Kind::Key, {}, 0, 0, 0, 0, MouseButton::Left, {VK_RETURN}},
        {"keydown Ctrl+Shift+F4", Kind::KeyDown, {}, 0, 0, 0, 0, MouseButton::Left, {VK_F4, true, true}},
        {"keyup alt+x", Kind::KeyUp, {}, 0, 0, 0, 0, MouseButton::Left, {'X', false, false, true}},
        {"type \"say \\\"hi\\\" \\\\ # not a comment\"",
         Kind::Type,
         {},
         0,
         0,
         0,
         0,
         MouseButton::Left,
         {},
         "say \"hi\" \\ # not a comment"},
        {"type \"caf\xC3\xA9\"", Kind::Type, {}, 0, 0, 0, 0, MouseButton::Left, {}, "caf\xE9"},
        {"wait 250", Kind::Wait, {}, 0, 0, 0, 0, MouseButton::Left, {}, {}, {}, 250},
        {"wait 0", Kind::Wait},
        {"shot out/a.png", Kind::Shot, {}, 0, 0, 0, 0, MouseButton::Left, {}, "out/a.png"},
        {"dump", Kind::Dump},
        {"dump tree.txt", Kind::Dump, {}, 0, 0, 0, 0, MouseButton::Left, {}, "tree.txt"},
        {"drop \"/tmp/a b.bmp\" \"c.dib\"",
         Kind::Drop,
         {},
         0,
         0,
         0,
         0,
         MouseButton::Left,
         {},
         {},
         {"/tmp/a b.bmp", "c.dib"}},
        {"clipboard-text \"\"", Kind::ClipboardText},
        {"show \"Main\" minimize", Kind::Show, "Main", 0, 0, 0, 0, MouseButton::Left, {}, "minimize"},
        {"show \"Main\" hide", Kind::Show, "Main", 0, 0, 0, 0, MouseButton::Left, {}, "hide"},
        {"close \"About test\"", Kind::Close, "About test"},
        {"quit", Kind::Quit},
        {"  \tclick 1 2   # trailing comment", Kind::Click, {}, 1, 2},
    };
    // Fields are compared one at a time, so a failure names the field and the trace gives the
    // line.
    for (const Expected& want : cases) {
        SCOPED_TRACE(want.line);
        const ScriptCommand got = parseOne(want.line);
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.window, want.window);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.x2, want.x2);
        EXPECT_EQ(got.y2, want.y2);
        EXPECT_EQ(got.button, want.button);
        EXPECT_EQ(got.key, want.key);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.paths, want.paths);
        EXPECT_EQ(got.milliseconds, want.milliseconds);
    }
}

// The encoding is decided for the whole file: one string that is not UTF-8
// makes every string code page 1252 as written, and in a UTF-8 file a
// character that code page 1252 lacks is dropped.
TEST(ScriptParser, DecidesTheEncodingOncePerFile) {
    // In the first script the second string is not valid UTF-8, so the first keeps its bytes C3 A9
    // although it would be valid alone. In the second, the file is UTF-8 and E2 98 83 has no place
    // in the code page, leaving "ab". In the third, the three bytes E2 82 AC become 80. The
    // literal is split before b because a hex escape would otherwise take the b as another digit.
    const struct {
        const char* script;
        std::vector<std::string> texts;
    } cases[] = {
        {"type \"caf\xC3\xA9\"\ntype \"\xE9t\xE9\"", {"caf\xC3\xA9", "\xE9t\xE9"}},
        {"type \"caf\xC3\xA9\"\ntype \"a\xE2\x98\x83"
         "b\"",
         {"caf\xE9", "ab"}},
        {"type \"\xE2\x82\xAC 5\"", {"\x80 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Script script;
        std::string error;
        ASSERT_TRUE(ScriptParser::parse(c.script, "t.txt", script, error)) << error;
        std::vector<std::string> texts;
        for (const ScriptCommand& command : script.commands)
            texts.push_back(command.text);
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    Script script;
    std::string error;
    ASSERT_TRUE(ScriptParser::parse("# start\n\n   \nmove 1 1\r\n  # again\nquit\n", "s", script, error));
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[1].line, 6);
    EXPECT_EQ(script.commands[1].kind, Kind::Quit);
}

// Editors end lines with LF, CR LF or a lone CR, and may begin a UTF-8 file
// with a byte-order mark; each reads as the lines the user sees.
TEST(ScriptParser, ReadsLinesAsTheEditorEndedThem) {
    const struct {
        const char* script;
        std::vector<Kind> kinds;
        std::vector<int> lines;
    } cases[] = {
        {"move 1 1\rclick 2 2\rquit", {Kind::Move, Kind::Click, Kind::Quit}, {1, 2, 3}},
        {"move 1 1\r\n\r\nquit\r\n", {Kind::Move, Kind::Quit}, {1, 3}},
        {"move 1 1\n\rquit", {Kind::Move, Kind::Quit}, {1, 3}},
        {"type \"a\"\rquit\r", {Kind::Type, Kind::Quit}, {1, 2}},
        {"\xEF\xBB\xBFmove 1 1\r\nquit", {Kind::Move, Kind::Quit}, {1, 2}},
        {"\xEF\xBB\xBF# a comment first\nquit", {Kind::Quit}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Script script;
        std::string error;
        ASSERT_TRUE(ScriptParser::parse(c.script, "t.txt", script, error)) << error;
        std::vector<Kind> kinds;
        std::vector<int> lines;
        for (const ScriptCommand& command : script.commands) {
            kinds.push_back(command.kind);
            lines.push_back(command.line);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(lines, c.lines);
    }
}

// A message quotes at most 80 characters of what the script says (a UTF-8
// character counts as one and is never cut), with control bytes escaped.
TEST(ScriptParser, QuotesAShortReadableExcerptOfTheInput) {
    // Exactly at the limit, so the row that uses it alone expects no dots, while 300 characters
    // are cut to these 80 and get them.
    const std::string eighty(80, 'x');
    std::string accents;
    // A hundred characters of two bytes each. The excerpt keeps 80 of them, which is 160 bytes,
    // hence substr(0, 160) below.
    for (int i = 0; i < 100; ++i)
        accents += "\xC3\xA9";
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {std::string(300, 'x'), "t.txt:1: unknown command '" + eighty + "...'"},
        {eighty, "t.txt:1: unknown command '" + eighty + "'"},
        {"key " + accents, "t.txt:1: key: unknown key '" + accents.substr(0, 160) + "...'"},
        {"move " + std::string(200, '9') + " 1", "t.txt:1: move: '" + std::string(80, '9') + "...' is not a number"},
        {"move -" + std::string(100, '0') + "40000 1",
         "t.txt:1: move: coordinate -" + std::string(79, '0') + "... is out of range"},
        {std::string("key a\x01\x1B\x7F"), "t.txt:1: key: unknown key 'a\\x01\\x1B\\x7F'"},
        {"wait \"\t5\"", "t.txt:1: wait: '\\t5' is not a number of milliseconds"},
        {"move 1 1\n\xEF\xBB\xBFquit", "t.txt:2: unknown command '\xEF\xBB\xBFquit'"},
    };
    for (const auto& c : cases) {
        // Only the start is traced, since some of these scripts run to hundreds of characters.
        SCOPED_TRACE(c.script.substr(0, 40));
        Script script;
        std::string error;
        EXPECT_FALSE(ScriptParser::parse(c.script, "t.txt", script, error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(ScriptParser, NamesFileAndLineOfTheFirstMalformedLine) {
    // Command names are case-sensitive, unlike key names, and quoting matters both ways: a quoted
    // "move" is no command, and a quoted "a" is no key. A wrong number of arguments gets the
    // command's usage, while the right number with a bad value gets a message quoting that value,
    // as with "click 1 2" and "click 1 2 both". The longest wait is 86400000 ms, which is 24
    // hours, and the row tests one more.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"jump 1 2", "t.txt:1: unknown command 'jump'"},
        {"# ok\n\nMove 1 2", "t.txt:3: unknown command 'Move'"},
        {"\"move\" 1 2", "t.txt:1: expected a command, got a quoted text"},
        {"move 1", "t.txt:1: move: expected X Y or \"Name\""},
        {"move 1 2 3", "t.txt:1: move: expected X Y or \"Name\""},
        {"move \"A\" 3", "t.txt:1: move: expected X Y or \"Name\""},
        {"move x 2", "t.txt:1: move: 'x' is not a number"},
        {"move 1 2.5", "t.txt:1: move: '2.5' is not a number"},
        {"move 40000 2", "t.txt:1: move: coordinate 40000 is out of range"},
        {"down middle", "t.txt:1: down: expected left or right, got 'middle'"},
        {"up left right", "t.txt:1: up: expected nothing, left or right"},
        {"click 1 2 both", "t.txt:1: click: expected left or right, got 'both'"},
        {"click \"A\" right", "t.txt:1: click: expected X Y [left|right] or \"Name\""},
        {"dblclick 1 2 right", "t.txt:1: dblclick: expected X Y or \"Name\""},
        {"drag 1 2 3", "t.txt:1: drag: expected X1 Y1 X2 Y2"},
        {"key", "t.txt:1: key: expected one key name"},
        {"key Ctrl+", "t.txt:1: key: unknown key 'Ctrl+'"},
        {"key Return", "t.txt:1: key: unknown key 'Return'"},
        {"keydown F13", "t.txt:1: keydown: unknown key 'F13'"},
        {"keyup \"a\"", "t.txt:1: keyup: unknown key 'a'"},
        {"key a b", "t.txt:1: key: expected one key name"},
        {"type hello", "t.txt:1: type: expected the text in double quotes, got 'hello'"},
        {"type \"open", "t.txt:1: missing closing quote"},
        {"type \"a\"b", "t.txt:1: expected a space after the closing quote"},
        {"type a\"b\"", "t.txt:1: unexpected quote inside a word"},
        {"wait", "t.txt:1: wait: expected milliseconds"},
        {"wait -5", "t.txt:1: wait: '-5' is not a number of milliseconds"},
        {"wait 86400001", "t.txt:1: wait: at most 86400000 milliseconds"},
        {"shot a.bmp", "t.txt:1: shot: the file name must end in .png"},
        {"shot", "t.txt:1: shot: expected FILE.png"},
        {"dump a b", "t.txt:1: dump: expected nothing or FILE"},
        {"drop", "t.txt:1: drop: expected one or more \"PATH\""},
        {"drop \"a\" b", "t.txt:1: drop: expected a path in double quotes, got 'b'"},
        {"clipboard-text", "t.txt:1: clipboard-text: expected \"text\""},
        {"show \"Main\" big", "t.txt:1: show: expected minimize, maximize, restore or hide, got 'big'"},
        {"show Main hide", "t.txt:1: show: expected a window name in double quotes, got 'Main'"},
        {"close", "t.txt:1: close: expected \"Name\""},
        {"quit now", "t.txt:1: quit: expected nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Script script;
        std::string error;
        EXPECT_FALSE(ScriptParser::parse(c.script, "t.txt", script, error));
        EXPECT_EQ(error, c.message);
        // A refused line must not leave a partly filled command behind.
        EXPECT_TRUE(script.commands.empty());
    }
}

} // namespace
} // namespace host
