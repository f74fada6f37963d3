// The lines of an edit control: where each starts and ends and how wide it
// is, in the control's font.
//
// A single-line edit has one line, whatever its text. A multi-line edit
// breaks lines at CR LF (a CR or an LF alone is a character like any
// other), and one without horizontal scrolling also wraps them at its width
// as DrawText's word break does: after a run of blanks, the run staying at
// the end of its line; a word wider than the whole line is broken where it
// runs out of room.
//
// After a change, update() makes again only the lines from the one before
// the change to the first line that starts as it did before, so that typing
// costs the length of a line, not of the text.
#pragma once

#include "platform/os/private.h"

#include "platform/os/types.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace user {

// The widths of the edit's font and where its tabs stop.
struct EditMetrics {
    std::array<INT, 256> widths{};
    INT lineHeight = 1;
    INT aveCharWidth = 1;
    // Tab stops in pixels from a line's start, ascending; past the last one
    // (or with none) a tab stop every tabInterval pixels.
    std::vector<int32_t> tabStops;
    int32_t tabInterval = 8;
    // Shown in place of every character when not 0 (a password edit).
    char passwordChar = 0;

    // How far the character moves the pen when it starts x pixels into its
    // line.
    int32_t advance(char c, int32_t x) const;
    int32_t width(std::string_view text, int32_t x = 0) const;
};

struct EditLine {
    UINT start = 0;
    // After the line's last character: the CR of a line break, or the next
    // line's start for a wrapped line.
    UINT end = 0;
    // Of what the line shows, tabs expanded; a wrapped line's closing
    // blanks left out.
    int32_t width = 0;
    bool hardBreak = false; // ends in CR LF
};

class EditLayout {
public:
    enum class Mode { SingleLine, Lines, Wrapped };

    // Which lines, and the width wrapped lines fit in; reset() must follow.
    void configure(Mode mode, int32_t wrapWidth);
    Mode mode() const { return mode_; }
    void reset(std::string_view text, const EditMetrics& metrics);

    struct Change {
        size_t firstLine = 0;    // the first line made again
        size_t lastLine = 0;     // the last one, in the new numbering
        bool linesMoved = false; // the lines below moved up or down
    };
    // After count characters at position were replaced by inserted ones;
    // text is the whole new text.
    Change update(std::string_view text, const EditMetrics& metrics, UINT position, UINT removed, UINT inserted);

    size_t count() const { return lines_.size(); }
    const EditLine& operator[](size_t line) const { return lines_[line]; }
    // The line that holds the character index (the last line for indexes
    // past the end); the characters of a line break belong to its line.
    size_t lineOf(UINT index) const;
    int32_t widest() const { return widest_; }

    // Pixels from the line's start to index, which lies in the line.
    int32_t xOf(std::string_view text, const EditMetrics& metrics, size_t line, UINT index) const;
    // The index whose boundary lies nearest x in the line.
    UINT indexAt(std::string_view text, const EditMetrics& metrics, size_t line, int32_t x) const;

private:
    static constexpr UINT kNoNextLine = 0xFFFF;
    // The line starting at start; answers where the next one starts, or
    // kNoNextLine after the last.
    UINT makeLine(std::string_view text, const EditMetrics& metrics, UINT start, EditLine& line) const;
    void findWidest();

    Mode mode_ = Mode::SingleLine;
    int32_t wrapWidth_ = 0;
    std::vector<EditLine> lines_{EditLine{}};
    int32_t widest_ = 0;
};

} // namespace user
