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
    // A multiple-document program's new documents are titled this name and
    // their number; a single-document program's are "Untitled".
    const char* documentName = "";
    // The menu bar's popups while no document is open (multiple-document programs).
    std::vector<std::string> mainMenus = {};
    // The texts of the about box's statics, in their order.
    std::vector<std::string> aboutTexts;
    // The about box holds an edit field.
    bool aboutHasEditField = false;
    // Help > About opens the program's own dialog in place of the about box.
    bool aboutReplaced = false;
    // Each document window has a status bar of its own, which View > Status
    // Bar hides and shows while a document window is active.
    bool documentStatusBars = false;
};

inline const std::vector<DocViewProgram>& docViewPrograms() {
    const std::vector<std::string> singleDocumentMenus{"&File", "&Edit", "&View", "&Help"};
    const std::vector<std::string> documentMenus{"&File", "&Edit", "&View", "&Window", "&Help"};
    const std::vector<std::string> mainMenus{"&File", "&View", "&Help"};
    static const std::vector<DocViewProgram> programs = {
        {.name = "dragscroll",
         .multipleDocument = true,
         .bars = true,
         .lightGreyDialogs = true,
         .startTitle = "Test Windows Application - Test1",
         .startMenus = documentMenus,
         .appTitle = "Test Windows Application",
         .documentName = "Test",
         .mainMenus = mainMenus,
         .aboutTexts = {"1.4 Automatically scroll a view during mouse drags", "Brindlecote"}},
        {.name = "PICTOREL",
         .multipleDocument = true,
         .bars = true,
         .lightGreyDialogs = true,
         .startTitle = "PICTOREL Windows Application - Dib1",
         .startMenus = documentMenus,
         .appTitle = "PICTOREL Windows Application",
         .documentName = "Dib",
         .mainMenus = mainMenus,
         .aboutTexts = {"PICTOREL Application Version 1.0",
                        "Modified for Quillmark to demonstrate multiple file extensions"}},
        {.name = "drawdibview",
         .multipleDocument = true,
         .bars = true,
         .startTitle = "test - DIB1",
         .startMenus = documentMenus,
         .appTitle = "test",
         .documentName = "DIB",
         .mainMenus = mainMenus,
         .aboutTexts = {"4.2 Display bitmaps using the DrawDib functions", "Brindlecote"}},
        {.name = "backdrop",
         .multipleDocument = true,
         .bars = true,
         .lightGreyDialogs = true,
         .startTitle = "Test Windows Application - Test1",
         .startMenus = documentMenus,
         .appTitle = "Test Windows Application",
         .documentName = "Test",
         .mainMenus = mainMenus,
         .aboutTexts = {"5.1 Paint a bitmap in my applications background", "Brindlecote"}},
        {.name = "statusfont",
         .multipleDocument = true,
         .bars = true,
         .lightGreyDialogs = true,
         .startTitle = "Test Windows Application - Test1",
         .startMenus = documentMenus,
         .appTitle = "Test Windows Application",
         .documentName = "Test",
         .mainMenus = mainMenus,
         .aboutTexts = {"2.2 Customize the status bar's look", "Brindlecote"}},
        {.name = "viewstatus",
         .multipleDocument = true,
         .bars = true,
         .lightGreyDialogs = true,
         .startTitle = "Test Windows Application - Test1",
         .startMenus = documentMenus,
         .appTitle = "Test Windows Application",
         .documentName = "Test",
         .mainMenus = mainMenus,
         .aboutTexts = {"2.3 Add a status bar to my views", "Brindlecote"},
         .documentStatusBars = true},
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

// The title of the program's n-th new document.
inline std::string newDocumentTitle(const DocViewProgram& program, int n) {
    return program.multipleDocument ? program.documentName + std::to_string(n) : std::string("Untitled");
}

// The row of the program called name.
inline const DocViewProgram& docViewProgram(const std::string& name) {
    for (const DocViewProgram& program : docViewPrograms())
        if (name == program.name)
            return program;
    throw std::invalid_argument("no document/view program " + name);
}

} // namespace skeletontest
