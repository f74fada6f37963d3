// monthddx driven as a user would drive it, in-process on the headless host.
// Every run checks for leaked handles (--check-leaks makes a leak exit 4).
#include "programs/monthddx/MonthExchange.h"
#include "programs/monthddx/TestDlg.h"
#include "skeleton/dialogbased/CDialogBasedApp.h"
#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using sixteen::testing::DumpedWindow;
using sixteen::testing::ProgramRun;
using sixteen::testing::runScript;
using sixteen::testing::WindowDump;

constexpr int kAnyMonth = 1003, kQ1Month = 1002;
constexpr const char* kMonthMessage = "Please enter a valid month\nJAN, FEB, etc.";
constexpr const char* kQuarterMessage = "Month is not in the correct quarter";

// The main dialog with its members in sight: they start as the test sets
// them, and what the last save stored is kept when the dialog goes.
class CProbeDlg : public CTestDlg {
public:
    static inline int presetAny = 0, presetQ1 = 0;
    static inline int savedAny = -1, savedQ1 = -1;

    CProbeDlg() {
        m_nAnyMonth = presetAny;
        m_nQ1Month = presetQ1;
    }
    ~CProbeDlg() override {
        savedAny = m_nAnyMonth;
        savedQ1 = m_nQ1Month;
    }
};

class CProbeApp : public CDialogBasedApp<CProbeDlg> {};

struct Probe {
    Probe(int any = 0, int q1 = 0) {
        CProbeDlg::presetAny = any;
        CProbeDlg::presetQ1 = q1;
        CProbeDlg::savedAny = CProbeDlg::savedQ1 = -1;
    }
    CProbeApp app;
};

using Field = sixteen::testing::DumpedEditField;

Field fieldOf(const WindowDump& dump, int id) {
    const std::optional<Field> field = dump.editField(id);
    if (!field)
        ADD_FAILURE() << "no edit " << id;
    return field.value_or(Field{});
}

WindowDump dumpFile(const ProgramRun& run, const std::string& name) { return sixteen::testing::dumpWritten(run, name); }

using sixteen::testing::expectCleanEnd;

// Types into the first field (it has the focus at the start), then the
// second.
std::string entries(const std::string& any, const std::string& q1) {
    return "type \"" + any + "\"\nkey Tab\ntype \"" + q1 + "\"\n";
}

TEST(MonthDdx, StartsWithEmptyFieldsAndTheAboutItem) {
    const ProgramRun run = runScript("monthddx", "dump\nkey Escape\n");
    expectCleanEnd(run);
    const WindowDump dump = WindowDump::parse(run.out).value_or(WindowDump());
    const DumpedWindow* dialog = dump.findText("DDX/DDV Test");
    ASSERT_NE(dialog, nullptr) << run.out;
    EXPECT_EQ(fieldOf(dump, kAnyMonth).text, "");
    EXPECT_EQ(fieldOf(dump, kQ1Month).text, "");
    ASSERT_FALSE(dialog->details.empty());
    EXPECT_EQ(dialog->details.back(), "item 16 \"&About test...\"");
}

// Loading shows a month's abbreviation and leaves a field whose number is
// no month as it is.
TEST(MonthDdx, LoadingShowsTheMonthsAbbreviation) {
    struct Case {
        int any, q1;
        const char* anyText;
        const char* q1Text;
    };
    for (const Case& c : {Case{1, 12, "JAN", "DEC"}, Case{0, 13, "", ""}, Case{-1, 2, "", "FEB"}}) {
        SCOPED_TRACE(c.any);
        Probe probe(c.any, c.q1);
        const ProgramRun run = runScript("monthddx", "dump\nkey Escape\n");
        expectCleanEnd(run);
        const WindowDump dump = WindowDump::parse(run.out).value_or(WindowDump());
        EXPECT_EQ(fieldOf(dump, kAnyMonth).text, c.anyText);
        EXPECT_EQ(fieldOf(dump, kQ1Month).text, c.q1Text);
    }
}

TEST(MonthDdx, OkStoresTheMonthsNumbersWhateverTheCase) {
    struct Case {
        const char* any;
        const char* q1;
        int anyMonth, q1Month;
    };
    const Case cases[] = {
        {"jan", "FEB", 1, 2}, {"Jan", "mar", 1, 3}, {"JAN", "Jan", 1, 1}, {"dEc", "feb", 12, 2}, {"Jul", "MAR", 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.any) + " " + c.q1);
        Probe probe;
        const ProgramRun run = runScript("monthddx", entries(c.any, c.q1) + "key Enter\n");
        expectCleanEnd(run);
        EXPECT_EQ(run.err.find("quarter"), std::string::npos);
        EXPECT_EQ(CProbeDlg::savedAny, c.anyMonth);
        EXPECT_EQ(CProbeDlg::savedQ1, c.q1Month);
    }
}

// A field that holds no month brings the month message, and then has the
// focus with all its text selected: the month typed next replaces it, and
// OK goes on from there. Only the first failing field is reported.
TEST(MonthDdx, AFieldWithoutAMonthIsReportedAndSelected) {
    struct Case {
        const char* name;
        std::string any, q1;
        int failing;
        int savedAny, savedQ1; // once "mar" is typed over the failing field
    };
    const Case cases[] = {
        {"empty", "", "FEB", kAnyMonth, 3, 2},
        {"a leading blank", " JAN", "FEB", kAnyMonth, 3, 2},
        {"the full name", "January", "FEB", kAnyMonth, 3, 2},
        {"a number", "13", "FEB", kAnyMonth, 3, 2},
        {"the first quarter's field", "MAY", "1", kQ1Month, 5, 3},
        // The second field then fails in its turn, and Escape ends.
        {"both wrong", "JANUARY", "APRIL", kAnyMonth, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        const std::string script = entries(c.any, c.q1) + "click \"OK\"\ndump 0.txt\nkey Enter\ndump 1.txt\n" +
                                   "type \"mar\"\ndump 2.txt\nclick \"OK\"\nkey Escape\nkey Escape\n";
        const ProgramRun run = runScript("monthddx", script);
        expectCleanEnd(run);
        const WindowDump shown = dumpFile(run, "0.txt");
        ASSERT_NE(shown.findText(kMonthMessage), nullptr);
        EXPECT_NE(shown.findText("monthddx"), nullptr) << "the box has the application's name";
        EXPECT_EQ(shown.findText(kQuarterMessage), nullptr);

        const WindowDump closed = dumpFile(run, "1.txt");
        EXPECT_EQ(closed.findText(kMonthMessage), nullptr) << "one message per OK";
        EXPECT_NE(closed.findText("DDX/DDV Test"), nullptr) << "the dialog stays open";
        const Field failing = fieldOf(closed, c.failing);
        EXPECT_EQ(failing.selStart, 0);
        EXPECT_EQ(failing.selEnd, (int)failing.text.size()) << "all its text selected";

        EXPECT_EQ(fieldOf(dumpFile(run, "2.txt"), c.failing).text, "mar");
        EXPECT_EQ(CProbeDlg::savedAny, c.savedAny);
        EXPECT_EQ(CProbeDlg::savedQ1, c.savedQ1);
    }
}

// The quarter check follows the months' exchange: a month outside the
// first quarter brings its message, and the focus stays where it was with
// no text selected. After Enter in the first field a key typed after the
// message goes on behind its month and never reaches the second field;
// after a click on OK it reaches no field at all.
TEST(MonthDdx, TheSecondFieldTakesOnlyMonthsOfTheFirstQuarter) {
    struct Case {
        const char* q1;
        bool passes;
    };
    struct Way {
        const char* name;
        const char* script;
        const char* anyAfterTyping;
    };
    for (const Way& way : {Way{"Enter", "key Enter\n", "JUNx"}, Way{"a click on OK", "click \"OK\"\n", "JUN"}})
        for (const Case& c : {Case{"JAN", true}, Case{"MAR", true}, Case{"APR", false}, Case{"DEC", false}}) {
            SCOPED_TRACE(std::string(way.name) + " " + c.q1);
            Probe probe;
            const std::string script = "key Tab\ntype \"" + std::string(c.q1) + "\"\nkey Shift+Tab\ntype \"JUN\"\n" +
                                       way.script + "dump 0.txt\nkey Enter\ntype \"x\"\ndump 1.txt\nkey Escape\n";
            const ProgramRun run = runScript("monthddx", script);
            expectCleanEnd(run);
            if (c.passes) {
                EXPECT_EQ(CProbeDlg::savedAny, 6);
                continue;
            }
            const WindowDump shown = dumpFile(run, "0.txt");
            EXPECT_NE(shown.findText(kQuarterMessage), nullptr);
            EXPECT_EQ(shown.findText(kMonthMessage), nullptr);
            const WindowDump after = dumpFile(run, "1.txt");
            EXPECT_NE(after.findText("DDX/DDV Test"), nullptr) << "the dialog stays open";
            EXPECT_EQ(fieldOf(after, kQ1Month).text, c.q1) << "the focus did not move to the failing field";
            EXPECT_EQ(fieldOf(after, kAnyMonth).text, way.anyAfterTyping);
        }
}

TEST(MonthDdx, CancelEndsWithoutAnExchange) {
    for (const char* ending : {"click \"Cancel\"\n", "key Escape\n", "close \"DDX/DDV Test\"\n"}) {
        SCOPED_TRACE(ending);
        Probe probe(5, 2);
        const ProgramRun run = runScript("monthddx", entries("nonsense", "APR") + ending);
        expectCleanEnd(run);
        EXPECT_EQ(CProbeDlg::savedAny, 5) << "nothing read back";
        EXPECT_EQ(CProbeDlg::savedQ1, 2);
    }
}

// Every month in every quarter: a quarter holds its three months and no
// others, and nothing outside 1 to 12 (or a quarter outside 1 to 4) passes.
TEST(MonthDdx, EachQuarterHoldsExactlyItsThreeMonths) {
    for (int quarter = 1; quarter <= 4; ++quarter)
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(MonthInQuarter(month, quarter), month >= 3 * quarter - 2 && month <= 3 * quarter)
                << "month " << month << ", quarter " << quarter;
    struct Case {
        int month, quarter;
    };
    for (const Case c :
         {Case{0, 1}, Case{-1, 1}, Case{-2, 1}, Case{13, 4}, Case{-3, 0}, Case{1, 0}, Case{12, 5}, Case{4, -2}}) {
        EXPECT_FALSE(MonthInQuarter(c.month, c.quarter)) << "month " << c.month << ", quarter " << c.quarter;
    }
}

} // namespace
