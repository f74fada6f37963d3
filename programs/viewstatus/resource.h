// Resource ids of viewstatus, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 2
#define IDR_DOCTYPE 3
#define IDD_ABOUTBOX 100
#define IDS_MOUSEDOWN 61216 // a child window's bar while the left button is down in its view
#define IDS_IDLEING 61217   // a child window's bar otherwise
