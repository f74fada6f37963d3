// Resource ids of itemdata, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN_DIALOG 102
#define IDM_ABOUTBOX 0x0010
#define IDC_ADD 1000
#define IDC_ITEM_TEXT 1002
#define IDC_LINKED_TEXT 1003
#define IDC_LIST 1004
