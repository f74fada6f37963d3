// Resource ids of statusfont, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 2
#define IDR_DOCTYPE 3
#define IDD_ABOUTBOX 100
#define ID_VIEW_CHANGEFONT 32771 // View > Change Font...
