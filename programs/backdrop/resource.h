// Resource ids of backdrop, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 2
#define IDR_DOCTYPE 3
#define IDD_ABOUTBOX 100
#define IDB_BACKGROUND 105 // painted centred behind the document windows
