// Resource ids of monthddx, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN_DIALOG 102
#define IDM_ABOUTBOX 0x0010
#define IDC_Q1_MONTH 1002  // a month of the first quarter
#define IDC_ANY_MONTH 1003 // any month
