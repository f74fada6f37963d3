// Resource ids of bitmaplist, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN_DIALOG 102
#define IDM_ABOUTBOX 0x0010
#define IDB_CHECKMARK 133 // drawn before a line marked with the check
#define IDB_XMARK 134     // drawn before a line marked with the cross
#define IDC_LIST 1000
#define IDC_ITEM_TEXT 1001
#define IDC_ADD 1002
#define IDC_CHECKMARK 1003
#define IDC_XMARK 1004
