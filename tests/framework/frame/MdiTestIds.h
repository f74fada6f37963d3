// The ids of the multiple-document tests' resources (MdiFrameTests.rc).
// Only preprocessor lines: the resource compiler reads it too.
#pragma once

#define IDR_MDIFRAME 420 // the main frame: its menu without a document, accelerators, title
#define IDR_MDIDOC 421   // a document type with a Window menu and an icon
#define IDR_MDISHEET 422 // a second type with another menu and no icon
