// Resource ids of itemdata, shared by its script and its code.
#pragma once

#include "skeleton/dialogbased/SkeletonIds.h" // the skeleton's ids

#define IDC_ADD 1000
#define IDC_ITEM_TEXT 1002
#define IDC_LINKED_TEXT 1003
#define IDC_LIST 1004
