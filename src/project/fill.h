// The flood fill: the selection replaces the region of equal cells that can be reached
// from a seed cell by steps left, right, up and down.
#pragma once

#include "project/project.h"

// What a brush does: repeat as a pattern that starts on the seed, or lend its cells at random.
enum class FILL_MODE { TILED, RANDOM };

// Changes nothing for a seed outside the map, a selection that `check_selection` refuses,
// or when memory runs out.
void flood_fill(PROJECT &project, POINT seed, FILL_MODE mode);
