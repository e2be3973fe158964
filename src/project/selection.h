// What painting and filling write: the current brush, else the current animation, else the current
// block structure; and the ways in which that changes.
#pragma once

#include "project/project.h"

// Null when no filled slot is selected.
const BRUSH *selected_brush(const PROJECT &project);

bool anim_selected(const PROJECT &project);

// Refuses a block structure or animation whose number is too high for a cell.
REFUSAL check_selection(const PROJECT &project);

// The current animation or block structure, once `check_selection` has passed it.
CELL selected_cell(const PROJECT &project);

// Leaves the selection alone when the cell names nothing.
void select_cell(PROJECT &project, CELL cell);
void select_block(PROJECT &project, int block);

// Both stop at the first and the last one, and tell whether they moved.
bool step_current_block(PROJECT &project, int step);
bool step_current_anim(PROJECT &project, int step);
