// Resource ids of bitmaplist, shared by its script and its code.
#pragma once

#include "skeleton/dialogbased/SkeletonIds.h" // the skeleton's ids

#define IDB_CHECKMARK 133 // drawn before a line marked with the check
#define IDB_XMARK 134     // drawn before a line marked with the cross
#define IDC_LIST 1000
#define IDC_ITEM_TEXT 1001
#define IDC_ADD 1002
#define IDC_CHECKMARK 1003
#define IDC_XMARK 1004
