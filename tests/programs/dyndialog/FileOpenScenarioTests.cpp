// File Open as a user of the program meets it: the framework's prompt is
// the common open dialog, which refuses a missing file with a message and
// opens the file named next.
#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using sixteen::testing::WindowDump;

// Reads through the stream buffer in one step, without splitting lines or translating line ends.
// An unopenable path raises no error here: the result is simply empty, and the caller's check of
// the parsed dump has to catch it.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(DyndialogFileOpen, TheOpenDialogRefusesAMissingFileAndOpensTheOneNamedNext) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sixteen-open-XXXXXX").string();
    // The call fills in the pattern's trailing X's, so the folder's real name exists only once it
    // has succeeded.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    std::ofstream(folder + "/words.tst") << "";
    // Three dumps freeze three states: the dialog just opened, the message over it, and the window
    // after a good name. The Enter between the last two dismisses the message, without which the
    // second path would be typed into the wrong window.
    const auto run = sixteen::testing::runScript("dyndialog", "key Ctrl+O\n"
                                                              "dump dump1.txt\n"
                                                              "type \"" +
                                                                  folder +
                                                                  "/missing.tst\"\n"
                                                                  "key Enter\n"
                                                                  "dump dump2.txt\n"
                                                                  "key Enter\n"
                                                                  "type \"" +
                                                                  folder +
                                                                  "/words.tst\"\n"
                                                                  "key Enter\n"
                                                                  "dump dump3.txt\n"
                                                                  "key Alt+F4\n");
    // Cleaning up ahead of the checks means that a failing assertion cannot leave the folder
    // behind.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run.status, 0) << run.err;
    auto dialog = WindowDump::parse(readFile(run.windowsDirectory + "/dump1.txt"));
    auto message = WindowDump::parse(readFile(run.windowsDirectory + "/dump2.txt"));
    auto opened = WindowDump::parse(readFile(run.windowsDirectory + "/dump3.txt"));
    // Guards the pointer-style access below; the exit status check above does not stop the test.
    ASSERT_TRUE(dialog && message && opened);
    EXPECT_NE(dialog->findText("Open"), nullptr);
    EXPECT_NE(dialog->findText("File &Name:"), nullptr);
    // The expected text holds the full path as typed, then two lines split by line feeds, so the
    // message must name the file that was refused.
    EXPECT_NE(message->findText(folder + "/missing.tst\nFile not found.\nCheck that the correct file name was given."),
              nullptr);
    // The title carries the bare file name, without the folder that was typed before it.
    EXPECT_NE(opened->findText("test - words.tst"), nullptr);
    EXPECT_EQ(opened->findText("File &Name:"), nullptr) << "the dialog is gone";
}
