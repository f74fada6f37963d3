// floatedit driven as a user would drive it, in-process on the headless host.
// Every run checks for leaked handles (--check-leaks makes a leak exit 4),
// and every run that ends by "Done" shows that "Done" still reads the sum
// back.
#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using sixteen::testing::DumpedWindow;
using sixteen::testing::ProgramRun;
using sixteen::testing::runScript;
using sixteen::testing::WindowDump;

constexpr int kEdit1 = 1000, kEdit2 = 1001, kSum = 1002;
constexpr const char* kNumberMessage = "Please enter a number.";

using Field = sixteen::testing::DumpedEditField;

// The dump a script wrote to a file of the run's Windows directory.
WindowDump dumpFile(const ProgramRun& run, const std::string& name) { return sixteen::testing::dumpWritten(run, name); }

Field fieldOf(const WindowDump& dump, int id) {
    const std::optional<Field> field = dump.editField(id);
    if (!field)
        ADD_FAILURE() << "no edit " << id;
    return field.value_or(Field{});
}

using sixteen::testing::expectCleanEnd;

std::string typed(const std::string& text) { return "type \"" + text + "\"\n"; }

TEST(FloatEdit, StartsWithAZeroSumAndOnlyTheSystemsMenuItems) {
    const ProgramRun run = runScript("floatedit", "dump\nclick \"Done\"\n");
    expectCleanEnd(run);
    const WindowDump dump = WindowDump::parse(run.out).value_or(WindowDump());
    const DumpedWindow* dialog = dump.findText("Floating Point Controls");
    ASSERT_NE(dialog, nullptr) << run.out;
    EXPECT_EQ(dialog->style, 0x90C800C0u);
    EXPECT_EQ(fieldOf(dump, kSum).text, "0.");
    EXPECT_EQ(fieldOf(dump, kEdit1).text, "");
    ASSERT_FALSE(dialog->details.empty());
    EXPECT_EQ(dialog->details.back(), "item 61744 \"S&witch To...\\tCtrl+Esc\"") << "no About item";
}

// Each way of adding, from either field, and the sum shown as the run
// time writes a float with six digits.
TEST(FloatEdit, AddShowsTheSumOfTheTwoFields) {
    struct Case {
        const char* first;
        const char* second;
        const char* add; // the user's way to "&Add"
        const char* sum;
    };
    const Case cases[] = {
        {"12.5", "0.25", "key Enter\n", "12.75"},
        {"1", "2", "click \"Add\"\n", "3."},
        {"", "", "key Enter\n", "0."},
        {".", "", "key Enter\n", "0."},
        {".5", "", "key Enter\n", "0.5"},
        {"5.", "", "key Alt+a\n", "5."},
        {"0.1", "0.2", "key Enter\n", "0.3"},
        {"0.05", "", "key Enter\n", "5.e-002"},
        {"16777216", "1", "key Enter\n", "1.67772e+007"},
        {"999999", "0.5", "key Enter\n", "1000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " + " + c.second);
        const ProgramRun run =
            runScript("floatedit", typed(c.first) + "key Tab\n" + typed(c.second) + c.add + "dump\nclick \"Done\"\n");
        expectCleanEnd(run);
        const WindowDump dump = WindowDump::parse(run.out).value_or(WindowDump());
        EXPECT_EQ(fieldOf(dump, kSum).text, c.sum) << run.out;
        EXPECT_TRUE(run.beeps.empty());
    }

    // Enter in the first field adds too, and every add starts afresh.
    const ProgramRun run = runScript("floatedit", "type \"4\"\nkey Enter\nkey Enter\ndump\nkey Escape\n");
    expectCleanEnd(run);
    EXPECT_EQ(fieldOf(WindowDump::parse(run.out).value_or(WindowDump()), kSum).text, "4.");
}

TEST(FloatEdit, TypedKeysOtherThanDigitsAndOnePointAreRefusedWithABeep) {
    struct Case {
        const char* name;
        std::string script;
        const char* text;
        size_t beeps;
    };
    const Case cases[] = {
        {"letters, signs, an exponent, blanks", typed("1a2-3e+4 x") + "key Shift+1\n", "1234", 7},
        {"a second point", typed("1.5.2"), "1.52", 1},
        {"a second point over the selected first", typed("1.5") + "key Left\nkey Shift+Left\n" + typed("."), "1.5", 1},
        {"Backspace and Delete", typed("12.3") + "key Backspace\nkey Backspace\nkey Home\nkey Delete\n" + typed("."),
         ".2", 0},
        {"characters from the upper half", "type \"\xC3\xA9\xC2\xBD\"\n" + typed("7"), "7", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = runScript("floatedit", c.script + "dump\nkey Escape\n");
        expectCleanEnd(run);
        EXPECT_EQ(fieldOf(WindowDump::parse(run.out).value_or(WindowDump()), kEdit1).text, c.text) << run.out;
        ASSERT_EQ(run.beeps.size(), c.beeps);
        for (unsigned beep : run.beeps)
            EXPECT_EQ(beep, 0xFFFFu);
    }
}

// Pasted text is not filtered: its leading number counts, and a text
// without one counts as 0.
TEST(FloatEdit, PastedTextIsNotFilteredAndItsLeadingNumberCounts) {
    struct Case {
        const char* clipboard;
        const char* sum;
    };
    const Case cases[] = {
        {"-7.5abc", "-7.5"}, {"  2.5e2 apples", "250."}, {"abc", "0."}, {"inf", "0."}, {"0x10", "0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        const std::string script =
            "clipboard-text \"" + std::string(c.clipboard) + "\"\nkey Ctrl+v\nkey Enter\ndump\nclick \"Done\"\n";
        const ProgramRun run = runScript("floatedit", script);
        expectCleanEnd(run);
        const WindowDump dump = WindowDump::parse(run.out).value_or(WindowDump());
        EXPECT_EQ(fieldOf(dump, kEdit1).text, c.clipboard);
        EXPECT_EQ(fieldOf(dump, kSum).text, c.sum);
        EXPECT_TRUE(run.beeps.empty());
    }
}

// A float cannot hold a number beyond its range. Such a number, typed or
// pasted into a field or made by the sum, brings the framework's number
// message; its field is then selected with the focus (the key typed next
// replaces it), the sum shown keeps its last good value, and "Done" still
// ends the program.
TEST(FloatEdit, ANumberBeyondAFloatsRangeIsRefusedAndDoneKeepsWorking) {
    const std::string nines(40, '9');
    const std::string large = "3" + std::string(38, '0'); // 3e38: a float still
    const std::string largest = "340282346638528859811704183484516925440";
    struct Case {
        const char* name;
        std::string input; // leaves the focus in the second field
        int refusedField;  // 0: no refusal
        const char* sum;   // shown after the refusal, or the sum
    };
    const Case cases[] = {
        {"typed into the first", typed(nines) + "key Tab\n" + typed("1"), kEdit1, "0."},
        {"typed into the second", typed("1") + "key Tab\n" + typed(nines), kEdit2, "0."},
        {"pasted", "clipboard-text \"1e39\"\nkey Ctrl+v\nkey Tab\n", kEdit1, "0."},
        {"the sum of two that fit", typed(large) + "key Tab\n" + typed(large), kSum, "0."},
        {"after a good sum",
         typed("2") + "key Tab\n" + typed("3") + "key Enter\nkey Home\nkey Shift+End\n" + typed(nines), kEdit2, "5."},
        {"the largest float", typed(largest) + "key Tab\n" + typed("0"), 0, "3.40282e+038"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script =
            c.input + "key Enter\ndump 0.txt\nkey Enter\ndump 1.txt\ntype \"7\"\ndump 2.txt\nclick \"Done\"\n";
        const ProgramRun run = runScript("floatedit", script);
        expectCleanEnd(run);
        const WindowDump dumps[] = {dumpFile(run, "0.txt"), dumpFile(run, "1.txt"), dumpFile(run, "2.txt")};
        if (!c.refusedField) {
            EXPECT_EQ(dumps[0].findText(kNumberMessage), nullptr);
            EXPECT_EQ(fieldOf(dumps[0], kSum).text, c.sum);
            continue;
        }
        const DumpedWindow* message = dumps[0].findText(kNumberMessage);
        ASSERT_NE(message, nullptr);
        EXPECT_NE(dumps[0].findText("floatedit"), nullptr) << "the box has the application's name";
        EXPECT_EQ(dumps[1].findText(kNumberMessage), nullptr) << "OK closes it";
        const Field refused = fieldOf(dumps[1], c.refusedField);
        EXPECT_EQ(refused.selStart, 0);
        EXPECT_EQ(refused.selEnd, (int)refused.text.size()) << "all its text selected";
        EXPECT_EQ(fieldOf(dumps[1], kSum).text, c.sum) << "the last good sum stays";
        if (c.refusedField != kSum) {
            EXPECT_EQ(fieldOf(dumps[2], c.refusedField).text, "7") << "the focus is on the refused field";
        }
    }
}

TEST(FloatEdit, EscapeAndCloseEndTheProgramAtOnce) {
    for (const char* ending : {"key Escape\n", "close \"Floating Point Controls\"\n"}) {
        SCOPED_TRACE(ending);
        expectCleanEnd(runScript("floatedit", typed("12") + ending));
    }
}

} // namespace
