// The resource and command ids the dialog-based skeleton relies on; every
// dialog-based program's resources use the same numbers.
#pragma once

#include "platform/os/types.h"

namespace skeleton {

constexpr UINT mainIconId = 128;           // IDR_MAINFRAME: the program's icon
constexpr UINT aboutBoxTemplateId = 100;   // IDD_ABOUTBOX
constexpr UINT mainDialogTemplateId = 102; // IDD_MAIN_DIALOG
constexpr UINT aboutItemStringId = 101;    // IDS_ABOUTBOX: the About item's text
constexpr UINT aboutItemCommand = 0x0010;  // IDM_ABOUTBOX: the About item's system command

} // namespace skeleton
