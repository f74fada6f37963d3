// Resource ids of dyndialog, shared by its script and its code. The
// subdialogs' templates repeat control ids of the host and of each other.
#pragma once

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100

// The dynamic-dialog test and its three subdialogs; 132 also names the
// dialog-initialisation data of its template.
#define IDD_DYNAMIC_TEST 130
#define IDD_SUBDIALOG_MARGINS 131
#define IDD_SUBDIALOG_SIZE 132
#define IDD_SUBDIALOG_SOURCE 133

// Controls of the test dialog.
#define IDC_RESERVED_AREA 1001 // the invisible frame that marks the subdialogs' place
#define IDC_SUBDIALOG_LIST 1005

// Controls of the subdialogs.
#define IDC_MARGIN_LEFT 1002
#define IDC_MARGIN_RIGHT 1003
#define IDC_MARGIN_TOP 1004
#define IDC_MARGIN_BOTTOM 1005
#define IDC_PAGE_SIZE 1003
#define IDC_PORTRAIT 1004
#define IDC_LANDSCAPE 1005
#define IDC_SOURCE_FIRST_PAGE 1000
#define IDC_SOURCE_OTHER_PAGES 1001
