// Resource ids of avipreview, shared by its script and its code.
#pragma once

#define IDR_MAINFRAME 128
#define IDD_ABOUTBOX 100
#define ID_FILE_AVIOPEN 32771 // File > AVI Open...
