/*
 * Splits a profile's text into classified lines, edits them in place and joins them again. Parsing
 * and every edit go through classify, so a line's kind, name and value always agree with its text.
 * Lookups first find a section's header, then scan the lines up to the next header. They pass line
 * indices around, which hold only until the next insert or erase. Nothing here touches the disk.
 */
#include "platform/os/kernel/profile/ProfileFile.h"
#include "platform/host/text/CodePage1252.h"

namespace kernel {

static constexpr size_t npos = std::string::npos;

static std::string_view trim(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    size_t end = text.size();
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.substr(begin, end - begin);
}

// Takes off one matching pair only: "a b" in double quotes loses them, while mismatched quotes
// stay. The size check keeps a lone quote from counting as both ends of a pair.
static std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// A line keeps the kind Other when it fits no form: a '[' without a ']', no '=' at all, or nothing
// before the '='. Such lines are never found by a lookup but are still written back.
ProfileFile::Line ProfileFile::classify(std::string text, std::string ending) {
    Line line;
    line.ending = std::move(ending);
    std::string_view content = trim(text);
    if (content.empty()) {
        line.kind = Kind::Blank;
    } else if (content.front() == ';') {
        line.kind = Kind::Comment;
    } else if (content.front() == '[') {
        size_t close = content.find(']');
        if (close != npos) {
            line.kind = Kind::Section;
            // Text after the first ']' is ignored here and survives only in the line's text: "[ a
            // ] x" is named "a".
            line.name = trim(content.substr(1, close - 1));
        }
    } else if (size_t equals = content.find('='); equals != npos) {
        // The first '=' splits the line, so "a=b=c" is the key "a" with the value "b=c".
        std::string_view key = trim(content.substr(0, equals));
        if (!key.empty()) {
            line.kind = Kind::Entry;
            line.name = key;
            line.value = unquote(trim(content.substr(equals + 1)));
        }
    }
    // Moved only now, because content and key are views into text; name and value already hold
    // their own copies.
    line.text = std::move(text);
    return line;
}

// Cuts the text at line feeds so that the pieces, joined again by text(), give back the same
// bytes. For "a=1\r\r\nb=2" the first line is "a=1" with the ending "\r\r\n", and the second is
// "b=2" with an empty ending.
ProfileFile ProfileFile::parse(std::string_view text) {
    ProfileFile file;
    bool endingSeen = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t lineFeed = text.find('\n', start);
        size_t next = lineFeed == npos ? text.size() : lineFeed + 1;
        // The carriage returns before the line feed (or the end) belong to
        // the ending, not to the line's text.
        size_t end = lineFeed == npos ? text.size() : lineFeed;
        while (end > start && text[end - 1] == '\r')
            --end;
        std::string ending(text.substr(end, next - end));
        // The first line that has a line feed sets the ending for new lines; a text without one
        // keeps the default.
        if (!endingSeen && lineFeed != npos) {
            file.lineEnd_ = ending;
            endingSeen = true;
        }
        file.lines_.push_back(classify(std::string(text.substr(start, end - start)), std::move(ending)));
        start = next;
    }
    return file;
}

std::string ProfileFile::text() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

void ProfileFile::insert(size_t at, Line line) {
    // The line before needs an ending now if it was the file's last.
    if (at > 0) {
        std::string& before = lines_[at - 1].ending;
        // A last line can also end in bare carriage returns. It then needs only the '\n', without
        // which parse would read it and the new line as one.
        if (before.empty())
            before = lineEnd_;
        else if (before.back() != '\n')
            before += '\n';
    }
    lines_.insert(lines_.begin() + static_cast<long>(at), std::move(line));
}

size_t ProfileFile::findSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && host::cp1252::equalsNoCase(lines_[i].name, section))
            return i;
    return npos;
}

// Comments and blank lines after the last entry still count as the section's; the last section
// ends at lines_.size().
size_t ProfileFile::sectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Section)
        ++i;
    return i;
}

size_t ProfileFile::findKey(size_t header, std::string_view key) const {
    size_t end = sectionEnd(header);
    for (size_t i = header + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Entry && host::cp1252::equalsNoCase(lines_[i].name, key))
            return i;
    return npos;
}

// A key with nothing after its '=' gives an empty string, not nullopt, so callers can tell it from
// a missing key.
std::optional<std::string> ProfileFile::value(std::string_view section, std::string_view key) const {
    size_t header = findSection(section);
    if (header == npos)
        return std::nullopt;
    size_t line = findKey(header, key);
    if (line == npos)
        return std::nullopt;
    return lines_[line].value;
}

// The spelling met first is the one listed, in file order.
static void addUnique(std::vector<std::string>& names, const std::string& name) {
    for (const std::string& known : names)
        if (host::cp1252::equalsNoCase(known, name))
            return;
    names.push_back(name);
}

std::vector<std::string> ProfileFile::sectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : lines_)
        if (line.kind == Kind::Section)
            addUnique(names, line.name);
    return names;
}

std::vector<std::string> ProfileFile::keyNames(std::string_view section) const {
    std::vector<std::string> names;
    size_t header = findSection(section);
    if (header == npos)
        return names;
    size_t end = sectionEnd(header);
    for (size_t i = header + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Entry)
            addUnique(names, lines_[i].name);
    return names;
}

// Neither the names nor the value may hold a line break: the result is stored as one line, but
// would read back as several. The caller sees to that.
void ProfileFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(value);
    size_t header = findSection(section);
    if (header == npos) {
        // A new section goes at the end, parted from the one before by a
        // blank line as the platform writes it.
        if (!lines_.empty() && lines_.back().kind != Kind::Blank)
            insert(lines_.size(), newLine(""));
        // The size is taken afresh for each insert, since the one before may have added a line.
        insert(lines_.size(), newLine("[" + std::string(section) + "]"));
        insert(lines_.size(), newLine(std::move(entry)));
        return;
    }
    if (size_t line = findKey(header, key); line != npos) {
        Line& old = lines_[line];
        // Keeps the key's old spelling and the line's ending, but not the spacing or quotes: Color
        // = "red" set to blue becomes Color=blue.
        old = classify(old.name + "=" + std::string(value), old.ending);
        return;
    }
    // A new key follows the section's last line that is not blank, so that
    // the blank lines between sections stay where they are.
    size_t insertAt = sectionEnd(header);
    // Stops right after the header at the latest. With the header at 0, an entry at 1, a blank
    // line at 2 and the next header at 3, the new key goes in at 2.
    while (insertAt > header + 1 && lines_[insertAt - 1].kind == Kind::Blank)
        --insertAt;
    insert(insertAt, newLine(std::move(entry)));
}

bool ProfileFile::removeKey(std::string_view section, std::string_view key) {
    size_t header = findSection(section);
    if (header == npos)
        return false;
    bool removed = false;
    // Removes duplicates too, or the next one would come to light as the key's value. Each erase
    // shifts the lines, so the search starts over.
    for (size_t line; (line = findKey(header, key)) != npos; removed = true)
        lines_.erase(lines_.begin() + static_cast<long>(line));
    return removed;
}

bool ProfileFile::removeSection(std::string_view section) {
    bool removed = false;
    // Takes every section of that name, each with its comments and blank lines, so that no later
    // duplicate takes the first one's place.
    for (size_t header; (header = findSection(section)) != npos; removed = true)
        lines_.erase(lines_.begin() + static_cast<long>(header),
                     lines_.begin() + static_cast<long>(sectionEnd(header)));
    return removed;
}

} // namespace kernel
