// Resource ids of monthddx, shared by its script and its code.
#pragma once

#include "skeleton/dialogbased/SkeletonIds.h" // the skeleton's ids

#define IDC_Q1_MONTH 1002  // a month of the first quarter
#define IDC_ANY_MONTH 1003 // any month
