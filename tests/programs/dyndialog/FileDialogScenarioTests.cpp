// File Open and Save As as a user of the program meets them: the
// framework's prompt is the common file dialog, which refuses a missing file
// with a message and asks before a file is replaced.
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

// Returns the whole file as bytes; binary mode keeps line ends as they are on disk. A file that
// cannot be opened gives an empty string, just as an empty file does, so a dump that was not
// written shows up only later, when the parsed result is tested.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(DyndialogFileDialog, TheOpenDialogRefusesAMissingFileAndOpensTheOneNamedNext) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sixteen-open-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, so it needs the string's own
    // writable buffer, and the folder name may be copied only after the call. ASSERT ends the test
    // here if no folder was made, before a path is built from the raw pattern.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    // The temporary stream closes at the end of the statement, so the empty file is on disk before
    // the program starts. missing.tst is deliberately not created.
    std::ofstream(folder + "/words.tst") << "";
    // The second Enter answers the message, not the dialog. No key clears the refused name before
    // the next path is typed, so the run succeeds only if that path takes its place in the still
    // open dialog.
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
    // Removed only after the run, which opens words.tst, yet before the assertions, because a
    // failed ASSERT would return and leave the folder behind. The dumps are read from the run's
    // Windows directory and survive this.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run.status, 0) << run.err;
    auto dialog = WindowDump::parse(readFile(run.windowsDirectory + "/dump1.txt"));
    auto message = WindowDump::parse(readFile(run.windowsDirectory + "/dump2.txt"));
    auto opened = WindowDump::parse(readFile(run.windowsDirectory + "/dump3.txt"));
    // The checks below dereference all three results, so a dump that did not parse has to stop the
    // test here.
    ASSERT_TRUE(dialog && message && opened);
    EXPECT_NE(dialog->findText("Open"), nullptr);
    EXPECT_NE(dialog->findText("File &Name:"), nullptr);
    EXPECT_NE(message->findText(folder + "/missing.tst\nFile not found.\nCheck that the correct file name was given."),
              nullptr);
    EXPECT_NE(opened->findText("test - words.tst"), nullptr);
    // The label was present in the first dump. The new title alone would not show that the dialog
    // had closed.
    EXPECT_EQ(opened->findText("File &Name:"), nullptr) << "the dialog is gone";
}

TEST(DyndialogFileDialog, SaveAsNamesTheFileInTheSaveDialogAndAsksBeforeReplacingOne) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sixteen-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    // The seven bytes are a marker: if the program wrote to this file, the comparison at the end
    // would show it.
    std::ofstream(folder + "/kept.tst") << "keep me";
    // Enter at the replace prompt takes its default button, so the script depends on which button
    // that is. The fresh path is then typed without choosing Save As again, which needs the dialog
    // to be still open after the refusal.
    const auto run = sixteen::testing::runScript("dyndialog", "key Alt+F\n"
                                                              "key A\n"
                                                              "dump dump1.txt\n"
                                                              "type \"" +
                                                                  folder +
                                                                  "/kept.tst\"\n"
                                                                  "key Enter\n"
                                                                  "dump dump2.txt\n"
                                                                  "key Enter\n"
                                                                  "type \"" +
                                                                  folder +
                                                                  "/fresh.tst\"\n"
                                                                  "key Enter\n"
                                                                  "dump dump3.txt\n"
                                                                  "key Alt+F4\n");
    // Both results on disk are taken now, since the next step deletes the folder; the dumps can
    // wait.
    const bool freshWritten = std::filesystem::exists(folder + "/fresh.tst");
    const std::string kept = readFile(folder + "/kept.tst");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run.status, 0) << run.err;
    auto dialog = WindowDump::parse(readFile(run.windowsDirectory + "/dump1.txt"));
    auto prompt = WindowDump::parse(readFile(run.windowsDirectory + "/dump2.txt"));
    auto saved = WindowDump::parse(readFile(run.windowsDirectory + "/dump3.txt"));
    ASSERT_TRUE(dialog && prompt && saved);
    EXPECT_NE(dialog->findText("Save As"), nullptr);
    EXPECT_NE(prompt->findText(folder + "/kept.tst\nThis file already exists.\nReplace it?"), nullptr);
    EXPECT_NE(saved->findText("test - fresh.tst"), nullptr);
    EXPECT_TRUE(freshWritten);
    // Comparing the contents matters, as a replaced file would still exist under the same name.
    EXPECT_EQ(kept, "keep me") << "No, the default, leaves the file alone";
}
