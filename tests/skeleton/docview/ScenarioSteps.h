// What the scenario tests of the document/view skeleton share: the program
// under test and its row, running a script against it, and reading back
// the window dumps it wrote (frames, panes, menu bars and their items).
// Each test binary builds one program, named by SIXTEEN_PROGRAM_NAME, whose
// application class is SIXTEEN_PROGRAM_APP.
#pragma once

#include "tests/skeleton/docview/DocViewPrograms.h"
#include "tests/skeleton/docview/ScenarioApp.h"
#include "tests/support/ProgramRunner.h"
#include "tests/support/WindowDump.h"

#include SIXTEEN_PROGRAM_APP_HEADER

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace skeletontest {

using sixteen::testing::DumpedWindow;
using sixteen::testing::ProgramRun;
using sixteen::testing::ScriptOptions;
using sixteen::testing::WindowDump;

// The program's application with the scenario's answers and records.
using App = ScenarioApp<SIXTEEN_PROGRAM_APP>;

inline const DocViewProgram& program() { return docViewProgram(SIXTEEN_PROGRAM_NAME); }

inline ProgramRun run(const std::string& script, const ScriptOptions& options = {}) {
    return sixteen::testing::runScript(program().name, script, options);
}

using sixteen::testing::expectCleanEnd;

inline std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A script line that dumps the window tree into the n-th dump file of the run.
inline std::string dumpAt(int n) { return "dump dump" + std::to_string(n) + ".txt\n"; }

// The run's first n dumps, read back.
inline std::vector<WindowDump> dumpsOf(const ProgramRun& run, int n) {
    std::vector<WindowDump> dumps;
    for (int i = 1; i <= n; ++i) {
        const std::string text = readFile(run.windowsDirectory + "/dump" + std::to_string(i) + ".txt");
        auto dump = WindowDump::parse(text);
        EXPECT_TRUE(dump && !dump->windows().empty()) << "no window dump " << i << ":\n" << text;
        dumps.push_back(dump ? *dump : WindowDump());
    }
    return dumps;
}

inline const DumpedWindow* mainFrame(const WindowDump& dump) {
    for (const DumpedWindow& w : dump.windows())
        if (w.depth == 0 && w.className.rfind("Afx:", 0) == 0)
            return &w;
    return nullptr;
}

inline const DumpedWindow* childWithId(const WindowDump& dump, const DumpedWindow& parent, int id) {
    for (const DumpedWindow* child : dump.childrenOf(parent))
        if (child->id == id)
            return child;
    return nullptr;
}

// The titles of the menu bar's popups, in their order; "(drawn)" for one
// that shows a picture.
inline std::vector<std::string> menuBarPopups(const DumpedWindow& frame) {
    std::vector<std::string> popups;
    bool inMenuBar = false;
    for (const std::string& line : frame.details) {
        if (line.rfind("[", 0) == 0)
            inMenuBar = line == "[menu bar]";
        else if (inMenuBar && line.rfind("popup \"", 0) == 0)
            popups.push_back(line.substr(7, line.find('"', 7) - 7));
        else if (inMenuBar && line.rfind("popup (drawn)", 0) == 0)
            popups.push_back("(drawn)");
    }
    return popups;
}

// The menu bar's line of the item with that id ("item 59392 \"&Toolbar\" checked").
inline std::string menuItemLine(const DumpedWindow& frame, int id) {
    bool inMenuBar = false;
    const std::string prefix = "item " + std::to_string(id) + " ";
    for (const std::string& line : frame.details) {
        if (line.rfind("[", 0) == 0)
            inMenuBar = line == "[menu bar]";
        else if (inMenuBar && line.rfind(prefix, 0) == 0)
            return line;
    }
    return {};
}

// The menu bar's lines of the Window menu's list of document windows
// ("item 65280 \"&1 Test1\" checked").
inline std::vector<std::string> windowListLines(const DumpedWindow& frame) {
    std::vector<std::string> lines;
    bool inMenuBar = false;
    for (const std::string& line : frame.details) {
        if (line.rfind("[", 0) == 0)
            inMenuBar = line == "[menu bar]";
        else if (inMenuBar && line.rfind("item ", 0) == 0 && std::stoi(line.substr(5)) >= AFX_IDM_FIRST_MDICHILD)
            lines.push_back(line);
    }
    return lines;
}

inline void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream file(path, std::ios::binary);
    file << contents;
}

inline std::string newDocumentTitle(int n) { return newDocumentTitle(program(), n); }

inline std::string titleWith(const std::string& documentTitle) {
    return std::string(program().appTitle) + " - " + documentTitle;
}

inline const DumpedWindow* findWindow(const WindowDump& dump, const std::string& text) { return dump.findText(text); }

// Every window's text, one a line, for the message of a failed expectation.
inline std::string textsOf(const WindowDump& dump) {
    std::string texts;
    for (const DumpedWindow& w : dump.windows())
        texts += "\"" + w.text + "\"\n";
    return texts;
}

// The window ids of the frame's pane (the view, or in a multiple-document
// program the MDI client that holds the document windows) and the bars.
constexpr int kPaneFirst = AFX_IDW_PANE_FIRST;
constexpr int kToolBar = AFX_IDW_TOOLBAR;
constexpr int kStatusBar = AFX_IDW_STATUS_BAR;

} // namespace skeletontest
