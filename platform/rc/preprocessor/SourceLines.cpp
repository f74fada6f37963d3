/*
 * Scans the content in one pass, tracking whether it is inside a string or a block comment, since
 * comment marks mean nothing in a string and quotes mean nothing in a comment. Characters gather
 * in current until endLine moves it to the result. The count of physical lines runs separately, so
 * a joined line keeps the number of its first part. A block comment still open at the end throws
 * CompileError with the line where it began.
 */
#include "platform/rc/preprocessor/SourceLines.h"

namespace rc {

std::vector<SourceLine> splitSourceLines(const std::string& content, const std::string& fileName) {
    std::vector<SourceLine> lines;
    SourceLine current;
    current.number = 1;
    int lineNumber = 1;
    bool inString = false;
    bool inBlockComment = false;
    int blockCommentStart = 0;

    // With continued set only the count moves on: "A \", "B" and "C" on three lines give "A B"
    // numbered 1 and "C" numbered 3.
    auto endLine = [&](bool continued) {
        ++lineNumber;
        if (continued)
            return;
        lines.push_back(std::move(current));
        current = SourceLine{};
        current.number = lineNumber;
    };

    for (size_t i = 0; i < content.size(); ++i) {
        char c = content[i];
        char next = i + 1 < content.size() ? content[i + 1] : '\0';
        if (inBlockComment) {
            if (c == '*' && next == '/') {
                inBlockComment = false;
                ++i;
            } else if (c == '\n') {
                // A comment that spans lines keeps the text before it on its own line.
                endLine(false);
            }
            continue;
        }
        if (c == '\r')
            continue;
        if (c == '\n') {
            if (inString)
                inString = false; // the lexer reports the unterminated string on this line
            endLine(false);
            continue;
        }
        if (inString) {
            current.text += c;
            // Taking the escaped character together with its backslash keeps \" from closing the
            // string.
            if (c == '\\' && next != '\0' && next != '\n') {
                current.text += next;
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            current.text += c;
            continue;
        }
        if (c == '/' && next == '/') {
            // Stops before the newline, so the next turn of the loop ends the line.
            while (i + 1 < content.size() && content[i + 1] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && next == '*') {
            inBlockComment = true;
            blockCommentStart = lineNumber;
            current.text += ' ';
            ++i;
            continue;
        }
        if (c == '\\' && (next == '\n' || (next == '\r' && i + 2 < content.size() && content[i + 2] == '\n'))) {
            i += next == '\r' ? 2 : 1;
            endLine(true);
            continue;
        }
        current.text += c;
    }
    if (inBlockComment)
        throw CompileError({fileName, blockCommentStart}, "comment not closed before the end of the file");
    // Only a last line without a newline is left here; blank lines before it were already stored.
    if (!current.text.empty())
        lines.push_back(std::move(current));
    return lines;
}

} // namespace rc
