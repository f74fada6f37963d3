// The common dialogs.
#pragma once

#include "platform/os/api/dialogs.h"
#include "platform/os/api/fontdialog.h"
#include "platform/os/types.h"

// What the last dialog call refused, 0 when it ended by the user's choice.
DWORD CommDlgExtendedError();

#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOTEMPLATE 0x0003
#define CDERR_NOHINSTANCE 0x0004
#define CDERR_FINDRESFAILURE 0x0006
#define CDERR_MEMALLOCFAILURE 0x0009
#define CDERR_NOHOOK 0x000B

#define chx1 0x0410
#define psh15 0x040e
#define pshHelp psh15
#define stc1 0x0440
#define stc2 0x0441
#define stc3 0x0442
#define stc4 0x0443
#define cmb1 0x0470
#define cmb2 0x0471
