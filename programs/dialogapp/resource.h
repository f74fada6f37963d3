// Resource ids of dialogapp, shared by its script and its code: the
// dialog-based skeleton's, and none of its own.
#pragma once

#include "skeleton/dialogbased/SkeletonIds.h"
