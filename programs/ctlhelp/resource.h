// Resource ids of ctlhelp, shared by its script and its code. The about box's
// controls have help texts under their own ids.
#pragma once

#define IDR_MAINFRAME 2
#define IDD_ABOUTBOX 100
#define IDC_NOT 1000   // the about box's "Not" button
#define IDC_MAYBE 1001 // its "Maybe" button
#define IDC_NAME 1002  // its name field
