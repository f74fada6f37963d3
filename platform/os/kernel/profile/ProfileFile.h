// The text of one profile file, line by line, for reading and editing.
//
// Every line is kept as it was read, its line ending included, so that an
// edit changes only the lines it must and everything else (comments, blank
// lines, malformed lines, long values, the order, the user's line endings)
// is written back byte for byte.
// Sections and keys are found without case; where a section or key appears
// twice, the first one counts.
#pragma once

#include "platform/os/private.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

class ProfileFile {
public:
    static ProfileFile parse(std::string_view text);
    std::string text() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::vector<std::string> sectionNames() const;
    // Empty when the section is missing.
    std::vector<std::string> keyNames(std::string_view section) const;

    void setValue(std::string_view section, std::string_view key, std::string_view value);
    // True when something was removed.
    bool removeKey(std::string_view section, std::string_view key);
    bool removeSection(std::string_view section);

private:
    enum class Kind { Blank, Comment, Section, Entry, Other };
    struct Line {
        std::string text;   // without its line ending
        std::string ending; // as read ("\r\n", "\n", ...); empty on a last line that has none
        Kind kind = Kind::Other;
        std::string name;  // the section's name or the entry's key, trimmed
        std::string value; // the entry's value, trimmed and unquoted
    };

    static Line classify(std::string text, std::string ending);
    // A line that the file did not have, ended as the file's first line is.
    Line newLine(std::string text) const { return classify(std::move(text), lineEnd_); }
    void insert(size_t at, Line line);
    // The index of the first section header with that name, or npos.
    size_t findSection(std::string_view section) const;
    // One past the last line that belongs to the section at header.
    size_t sectionEnd(size_t header) const;
    size_t findKey(size_t header, std::string_view key) const;

    std::vector<Line> lines_;
    std::string lineEnd_ = "\r\n"; // for new lines
};

} // namespace kernel
