// What each of the eleven document/view programs shows of its skeleton
// shape, one row per program: the facts in which the programs differ, so
// that one set of scenario tests (SkeletonScenarioTests.cpp), built into
// every program's test binary, checks each program against its own row.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace skeletontest {

struct DocViewProgram {
    const char* name = "";
    bool multipleDocument = false;
    bool bars = false;             // a tool bar and a status bar
    bool lightGreyDialogs = false; // dialogs and message boxes on light grey
    // The main frame's title and the menu bar's popups once the program has started.
    const char* startTitle = "";
    std::vector<std::string> startMenus;
    // The application's title, which a frame's title begins with.
    const char* appTitle = "";
    // The texts of the about box's statics, in their order.
    std::vector<std::string> aboutTexts;
    // The about box holds an edit field.
    bool aboutHasEditField = false;
    // Help > About opens the program's own dialog in place of the about box.
    bool aboutReplaced = false;
};

inline const std::vector<DocViewProgram>& docViewPrograms() {
    const std::vector<std::string> singleDocumentMenus{"&File", "&Edit", "&View", "&Help"};
    static const std::vector<DocViewProgram> programs = {
        {.name = "dyndialog",
         .bars = true,
         .startTitle = "test - Untitled",
         .startMenus = singleDocumentMenus,
         .appTitle = "test",
         .aboutTexts = {"6.7 Use dynamic dialogs", "Brindlecote"},
         .aboutReplaced = true},
        {.name = "ctlhelp",
         .bars = true,
         .lightGreyDialogs = true,
         .startTitle = "Test Windows Application - Untitled",
         .startMenus = singleDocumentMenus,
         .appTitle = "Test Windows Application",
         .aboutTexts = {"6.1 Display help for controls on the status bar", "Brindlecote"},
         .aboutHasEditField = true},
        {.name = "statusmeter",
         .bars = true,
         .lightGreyDialogs = true,
         .startTitle = "Test Windows Application - Untitled",
         .startMenus = singleDocumentMenus,
         .appTitle = "Test Windows Application",
         .aboutTexts = {"2.4 Display progress information in the status bar", "Brindlecote"}},
        {.name = "dialogmode",
         .lightGreyDialogs = true,
         .startTitle = "Test Windows Application - Untitled",
         .startMenus = {"&File", "&Edit", "&Dialog", "&Help"},
         .appTitle = "Test Windows Application",
         .aboutTexts = {"6.5 Display a dialog as either modal or modeless", "Brindlecote"}},
        {.name = "avipreview",
         .startTitle = "test - Untitled",
         .startMenus = {"&File", "&Edit", "&Help"},
         .appTitle = "test",
         .aboutTexts = {"4.1 Preview and AVI file using the common file dialog", "Brindlecote"}},
    };
    return programs;
}

// The row of the program called name.
inline const DocViewProgram& docViewProgram(const std::string& name) {
    for (const DocViewProgram& program : docViewPrograms())
        if (name == program.name)
            return program;
    throw std::invalid_argument("no document/view program " + name);
}

} // namespace skeletontest
