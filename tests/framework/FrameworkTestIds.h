// The ids of the framework tests' resources, shared by FrameworkTests.rc and
// the tests. Only preprocessor lines: the resource compiler reads it too.
#pragma once

#define IDD_EXCHANGE 200    // a dialog with one text to exchange data with
#define IDC_VALUE 10        // its text
#define IDS_TWO_INSERTS 300 // "Hello %1 and %2"
#define IDS_LETTER 301      // "A"

// The controls' dialogs.
#define IDD_CONTROLS 210 // one control of each kind, in this tab order:
#define IDC_EDIT 20      // an edit
#define IDC_CHECK 21     // a three-state check box
#define IDC_RADIO1 22    // three radio buttons, the first starting the group
#define IDC_RADIO2 23
#define IDC_RADIO3 24
#define IDC_LIST 25       // a sorted list box
#define IDC_COMBO 26      // a sorted drop-down list
#define IDC_SCROLL 27     // a horizontal scroll bar
#define IDD_OWNERDRAW 211 // list boxes drawn by the dialog's controls:
#define IDC_FIXEDLIST 30  // lines of one height, measured when the box is made
#define IDC_VARLIST 31    // a height per line, without strings
#define IDC_SORTEDLIST 32 // sorted by the owner, without strings
#define IDD_WITHINIT 212  // a combo box IDC_COMBO and initialisation data of its own
#define IDD_INITDATA 213  // initialisation data for IDC_COMBO alone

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
