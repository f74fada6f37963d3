// The about box's template id, the same in every program that has the box,
// shared by the skeleton's code and the programs' resource scripts. Only
// preprocessor lines: the resource compiler reads this file too.
#pragma once

#define IDD_ABOUTBOX 100
