// The graphic editor's operations on a whole graphic.
// They move pixels without looking at them, so they work alike at every depth.
#pragma once

#include "project/project.h"

void clear_gfx(PROJECT &project, int gfx, PIXEL colour);

void flip_gfx_horizontal(PROJECT &project, int gfx);
void flip_gfx_vertical(PROJECT &project, int gfx);

// A quarter turn anticlockwise.
REFUSAL rotate_gfx(PROJECT &project, int gfx);

// By one pixel; what leaves at one edge comes back at the other.
void shift_gfx_left(PROJECT &project, int gfx);
void shift_gfx_right(PROJECT &project, int gfx);
void shift_gfx_up(PROJECT &project, int gfx);
void shift_gfx_down(PROJECT &project, int gfx);
