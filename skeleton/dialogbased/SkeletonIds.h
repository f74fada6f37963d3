// The resource and command ids that the dialog-based skeleton relies on,
// shared by its code and by the resource script of every dialog-based
// program (through the program's resource.h), so that both read one number.
// Only preprocessor lines: the resource compiler reads this file too.
#pragma once

#include "skeleton/about/AboutBoxIds.h"

#define IDR_MAINFRAME 128   // the program's icon
#define IDS_ABOUTBOX 101    // the text of the system menu's About item
#define IDD_MAIN_DIALOG 102 // the main dialog's template
#define IDM_ABOUTBOX 0x0010 // the About item's system command
