// A place in one of the framework's collections: an element of a list or an
// association of a map. NULL is no place; BEFORE_START_POSITION is a map's
// place before its first association.
#pragma once

#include <cstdint>

struct AfxPosition;
using POSITION = AfxPosition*;

#define BEFORE_START_POSITION ((POSITION)(intptr_t)-1)
