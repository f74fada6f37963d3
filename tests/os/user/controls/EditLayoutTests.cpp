// The lines of an edit kept up to date change by change against the lines
// made afresh, on seeded random texts and edits, wrapped and not; and the
// change it reports covers every line that changed.
#include <gtest/gtest.h>

#include "platform/os/user/controls/edit/EditLayout.h"

#include <random>
#include <string>

namespace {

user::EditMetrics syntheticMetrics() {
    user::EditMetrics m;
    for (int c = 0; c < 256; ++c)
        m.widths[size_t(c)] = INT(3 + c % 7);
    m.lineHeight = 10;
    m.aveCharWidth = 5;
    m.tabInterval = 16;
    return m;
}

bool sameLine(const user::EditLine& a, const user::EditLine& b) {
    return a.start == b.start && a.end == b.end && a.width == b.width && a.hardBreak == b.hardBreak;
}

} // namespace

TEST(EditLayout, UpdatesMatchALayoutMadeAfresh) {
    const user::EditMetrics metrics = syntheticMetrics();
    std::mt19937 random(1234);
    const char alphabet[] = "aaaabbbcc     \t\r\n\r\n";
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(random); };
    for (int round = 0; round < 60; ++round) {
        const bool wrapped = round % 2 == 0;
        const int32_t width = int32_t(20 + pick(120));
        std::string text;
        user::EditLayout layout;
        layout.configure(wrapped ? user::EditLayout::Mode::Wrapped : user::EditLayout::Mode::Lines, width);
        layout.reset(text, metrics);
        for (int edit = 0; edit < 200; ++edit) {
            const UINT position = UINT(pick(text.size()));
            const UINT removed = UINT(pick(std::min<size_t>(text.size() - position, edit % 5 == 0 ? 40 : 3)));
            std::string inserted;
            for (size_t i = pick(edit % 7 == 0 ? 30 : 3); i > 0; --i)
                inserted += alphabet[pick(sizeof alphabet - 2)];
            const user::EditLayout before = layout;
            text.replace(position, removed, inserted);
            const user::EditLayout::Change change =
                layout.update(text, metrics, position, removed, UINT(inserted.size()));

            user::EditLayout fresh;
            fresh.configure(layout.mode(), width);
            fresh.reset(text, metrics);
            SCOPED_TRACE(testing::Message() << "round " << round << " edit " << edit);
            ASSERT_EQ(layout.count(), fresh.count());
            for (size_t i = 0; i < fresh.count(); ++i)
                ASSERT_TRUE(sameLine(layout[i], fresh[i])) << "line " << i;
            ASSERT_EQ(layout.widest(), fresh.widest());

            // Lines before the change are as they were; without moved lines,
            // so are those after it, moved by the change's length.
            const int32_t delta = int32_t(inserted.size()) - int32_t(removed);
            for (size_t i = 0; i < change.firstLine; ++i)
                ASSERT_TRUE(sameLine(layout[i], before[i]));
            if (!change.linesMoved)
                for (size_t i = change.lastLine + 1; i < layout.count(); ++i) {
                    user::EditLine moved = before[i];
                    moved.start = UINT(int32_t(moved.start) + delta);
                    moved.end = UINT(int32_t(moved.end) + delta);
                    ASSERT_TRUE(sameLine(layout[i], moved));
                }
        }
        // Every index finds the line that holds it.
        for (UINT index = 0; index <= text.size(); ++index) {
            const size_t line = layout.lineOf(index);
            ASSERT_LE(layout[line].start, index);
            ASSERT_TRUE(line + 1 == layout.count() || layout[line + 1].start > index);
        }
    }
}

TEST(EditLayout, WrappedLinesBreakAfterBlanksAndInsideWordsTooLong) {
    user::EditMetrics metrics = syntheticMetrics();
    metrics.widths.fill(10);
    user::EditLayout layout;
    layout.configure(user::EditLayout::Mode::Wrapped, 50); // five characters
    struct Case {
        const char* text;
        std::vector<std::pair<UINT, UINT>> lines; // start, end
    };
    const Case cases[] = {
        {"ab cd ef", {{0, 6}, {6, 8}}},             // "ab cd " keeps its blank, "ef"
        {"abcdefgh", {{0, 5}, {5, 8}}},             // too long: broken where it runs out
        {"   abcdefg", {{0, 5}, {5, 10}}},          // blanks before any ink do not break
        {"ab\r\n\r\ncd", {{0, 2}, {4, 4}, {6, 8}}}, // hard breaks, an empty line
        {"abcde", {{0, 5}}},
        {"abcdef\r\nx", {{0, 5}, {5, 6}, {8, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        layout.reset(c.text, metrics);
        ASSERT_EQ(layout.count(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(layout[i].start, c.lines[i].first);
            EXPECT_EQ(layout[i].end, c.lines[i].second);
        }
    }
    // A wrapped line's width leaves its closing blanks out.
    layout.reset("ab   cdefg", metrics);
    EXPECT_EQ(layout[0].width, 20);
    EXPECT_EQ(layout.xOf("ab   cdefg", metrics, 0, 5), 50);
    EXPECT_EQ(layout.indexAt("ab   cdefg", metrics, 0, 14), 1u);
    EXPECT_EQ(layout.indexAt("ab   cdefg", metrics, 0, 16), 2u);
}
