/*
 * Runs the program under a key script that dumps its windows with the about box open and again
 * after Escape, then splits the output into the two dumps and compares what each one shows.
 */
#include "tests/programs/DialogAboutBox.h"

#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include <gtest/gtest.h>

namespace programtest {

using sixteen::testing::ProgramRun;
using sixteen::testing::WindowDump;

void expectSystemMenuOpensTheAboutBox(const std::string& program, const std::string& title, const std::string& recipe) {
    const ProgramRun run =
        sixteen::testing::runScript(program, "key Alt+Space\nkey Up\nkey Enter\ndump\nkey Escape\ndump\nkey Escape\n");
    sixteen::testing::expectCleanEnd(run);
    // The second dump begins at the next top-level line after the first one's dialog.
    const size_t second = run.out.find("\n0 ", run.out.find(title));
    ASSERT_NE(second, std::string::npos) << run.out;
    // The match begins at the newline, so the first part stops before it and adding 1 starts the
    // second part at its own "0 " line.
    const auto open = WindowDump::parse(run.out.substr(0, second));
    const auto closed = WindowDump::parse(run.out.substr(second + 1));
    ASSERT_TRUE(open && closed) << run.out;
    EXPECT_NE(open->findText(recipe), nullptr) << run.out;
    EXPECT_EQ(closed->findText(recipe), nullptr);
    ASSERT_NE(closed->findText(title), nullptr);
    EXPECT_TRUE(closed->findText(title)->enabled);
}

} // namespace programtest
