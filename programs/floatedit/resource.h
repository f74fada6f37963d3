// Resource ids of floatedit, shared by its script and its code.
#pragma once

#include "skeleton/dialogbased/SkeletonIds.h" // the skeleton's ids

#define IDC_EDIT1 1000 // the first number
#define IDC_EDIT2 1001 // the second number
#define IDC_SUM 1002   // their sum, read-only
#define IDC_ADD 1003
