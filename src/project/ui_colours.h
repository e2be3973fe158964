// The two colours in which the editor writes its texts,
// and what keeps those texts readable whatever an 8-bit palette holds.
#pragma once

#include "project/project.h"

struct COLOUR_PAIR {
    PIXEL light;
    PIXEL dark;
};

constexpr int brightness(COLOUR colour) { return colour.red + colour.green + colour.blue; }

// The first one, if several are equally bright.
PIXEL brightest_entry(const COLOUR_MAP &colour_map);

// The chosen entries, unless they are too alike to read. Then the brightest and the darkest take their place.
COLOUR_PAIR readable_pair(COLOUR_PAIR chosen, const COLOUR_MAP &colour_map);

// At 8 bits the project gets the readable pair.
void set_ui_colours(PROJECT &project, COLOUR_PAIR chosen);
inline void reset_ui_colours(PROJECT &project) { set_ui_colours(project, {white_pixel(project.colour_depth), 0}); }
