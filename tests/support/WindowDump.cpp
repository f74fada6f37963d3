/*
 * Parses the text of a window dump into a flat list of windows and answers lookups on it. parse()
 * sorts lines into window lines, which start a new entry, and other lines, which become details of
 * the latest window. The list keeps the order of the text, and childrenOf() relies on that order
 * and on depth to recover the tree. Lookups return pointers into the list, so they hold only while
 * the dump lives unchanged.
 */
#include "tests/support/WindowDump.h"

#include <cctype>
#include <cstdio>
#include <sstream>

namespace sixteen::testing {

namespace {

// Reads a quoted, escaped text at s[pos] (the opening quote); pos moves past
// the closing quote.
bool readQuoted(const std::string& s, size_t& pos, std::string& out) {
    // Text is appended to out, and on failure out may hold part of it.
    if (pos >= s.size() || s[pos] != '"')
        return false;
    for (++pos; pos < s.size(); ++pos) {
        char c = s[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++pos >= s.size())
            return false;
        switch (s[pos]) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        // Takes two characters after the x: for \x41 the value is 0x41, 'A'. Moving pos by 2
        // leaves it on the last digit, and the loop's own step passes it.
        case 'x': {
            unsigned value = 0;
            if (pos + 2 >= s.size() || std::sscanf(s.substr(pos + 1, 2).c_str(), "%2x", &value) != 1)
                return false;
            out += char(value);
            pos += 2;
            break;
        }
        // Any other escaped character stands for itself, which covers \" and \\.
        default:
            out += s[pos];
        }
    }
    return false;
}

// Reads a line such as: 1 0A2C button id=5 "OK" (10,20,60,40) visible style=50010000. That gives
// depth 1, handle 0x0A2C, id 5 and the text OK. Bad numbers in the handle, id or style make the
// conversions throw, which parse() catches.
bool parseWindowLine(const std::string& line, DumpedWindow& w) {
    size_t pos = line.find_first_not_of(' ');
    if (pos == std::string::npos)
        return false;
    std::istringstream head(line.substr(pos));
    std::string handle, idField;
    if (!(head >> w.depth >> handle >> w.className >> idField) || idField.rfind("id=", 0) != 0)
        return false;
    w.handle = uint16_t(std::stoul(handle, nullptr, 16));
    w.id = std::stoi(idField.substr(3));
    // The text may hold spaces and escapes, so it is read from the line itself rather than by the
    // stream; pos then marks where the rectangle begins.
    pos = line.find('"', pos);
    if (pos == std::string::npos || !readQuoted(line, pos, w.text))
        return false;
    std::istringstream tail(line.substr(pos));
    char open = 0, c1 = 0, c2 = 0, c3 = 0, close = 0;
    if (!(tail >> open >> w.left >> c1 >> w.top >> c2 >> w.right >> c3 >> w.bottom >> close) || open != '(' ||
        close != ')')
        return false;
    std::string word;
    // Flags may come in any order, and unknown words are skipped.
    while (tail >> word) {
        if (word == "visible")
            w.visible = true;
        else if (word == "enabled")
            w.enabled = true;
        else if (word == "minimized")
            w.minimized = true;
        else if (word == "maximized")
            w.maximized = true;
        else if (word.rfind("style=", 0) == 0)
            w.style = uint32_t(std::stoul(word.substr(6), nullptr, 16));
    }
    return true;
}

// A window's line starts, after its indentation, with its depth and a
// four-digit handle; the lines below a window (menus, items) do not.
bool looksLikeWindowLine(const std::string& line) {
    size_t pos = line.find_first_not_of(' ');
    if (pos == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[pos])))
        return false;
    size_t space = line.find(' ', pos);
    // Four digits and a space must follow the first space. In "1 0A2C button" the space is at 1,
    // the digits at 2 to 5 and the closing space at 6, so the line needs at least 7 characters.
    if (space == std::string::npos || line.size() < space + 6)
        return false;
    for (size_t i = space + 1; i < space + 5; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(line[i])))
            return false;
    return line[space + 5] == ' ';
}

} // namespace

std::optional<WindowDump> WindowDump::parse(const std::string& text) {
    WindowDump dump;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        if (!looksLikeWindowLine(line)) {
            if (dump.windows_.empty())
                continue; // text before the first dump
            size_t pos = line.find_first_not_of(' ');
            // Indentation is dropped; a line of spaces alone becomes an empty detail.
            dump.windows_.back().details.push_back(line.substr(pos == std::string::npos ? line.size() : pos));
            continue;
        }
        DumpedWindow w;
        // One malformed window line rejects the whole text, not just that window.
        try {
            if (!parseWindowLine(line, w))
                return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
        dump.windows_.push_back(std::move(w));
    }
    return dump;
}

// The first match in dump order wins when several windows share a text; null means none.
const DumpedWindow* WindowDump::findText(const std::string& text) const {
    for (const DumpedWindow& w : windows_)
        if (w.text == text)
            return &w;
    return nullptr;
}

const DumpedWindow* WindowDump::findClass(const std::string& className) const {
    for (const DumpedWindow& w : windows_)
        if (w.className == className)
            return &w;
    return nullptr;
}

// The first edit window with this id and some details decides the answer, even if its line can't
// be read. For text="abc" selection=1-3, readQuoted() starts at the quote at 5 and leaves pos at
// 10, where sscanf picks up 1 and 3.
std::optional<DumpedEditField> WindowDump::editField(int id) const {
    for (const DumpedWindow& w : windows_) {
        if (w.className != "edit" || w.id != id || w.details.empty())
            continue;
        const std::string& line = w.details[0];
        DumpedEditField field;
        size_t pos = 5; // after text=
        if (line.rfind("text=", 0) != 0 || !readQuoted(line, pos, field.text) ||
            std::sscanf(line.c_str() + pos, " selection=%d-%d", &field.selStart, &field.selEnd) != 2)
            return std::nullopt;
        return field;
    }
    return std::nullopt;
}

// The parent must be an element of this dump's own list, not a copy, because its index comes from
// its address. The scan ends at the first window no deeper than the parent: with depths 0, 1, 2,
// 1, the first window gets the second and fourth, while the third is a grandchild and is passed
// over.
std::vector<const DumpedWindow*> WindowDump::childrenOf(const DumpedWindow& parent) const {
    std::vector<const DumpedWindow*> out;
    const DumpedWindow* base = windows_.data();
    for (size_t i = size_t(&parent - base) + 1; i < windows_.size() && windows_[i].depth > parent.depth; ++i)
        if (windows_[i].depth == parent.depth + 1)
            out.push_back(&windows_[i]);
    return out;
}

} // namespace sixteen::testing
