// The ids of the framework tests' resources, shared by FrameworkTests.rc and
// the tests. Only preprocessor lines: the resource compiler reads it too.
#pragma once

#define IDD_EXCHANGE 200    // a dialog with one text to exchange data with
#define IDC_VALUE 10        // its text
#define IDS_TWO_INSERTS 300 // "Hello %1 and %2"
#define IDS_LETTER 301      // "A"

// The document/view test program (docview/): a frame with a menu,
// accelerators, a document string and a tool bar of one id.
#define IDR_TESTFRAME 400
#define IDR_NOBITMAP 401    // a frame whose tool-bar bitmap is missing
#define IDR_TEXTTYPE 402    // a second document type: ".txt", offered by File New
#define IDR_HIDDENTYPE 403  // a third: ".two", not offered by File New
#define IDS_NO_STRING 409   // an indicator without a string
#define ID_TEST_VIEW 32800  // handled by the view
#define ID_TEST_DOC 32801   // by the document
#define ID_TEST_FRAME 32802 // by the frame
#define ID_TEST_APP 32803   // by the application
#define ID_TEST_ALL 32804   // by all four
#define ID_TEST_NONE 32805  // by none
#define ID_TEST_THROW 32806 // its handler begins a wait cursor and throws
