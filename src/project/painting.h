// Painting the current layer, grabbing brushes from it, and its one step of undo.
// Positions are map cells, and whatever reaches beyond the map is clipped.
#pragma once

#include "project/project.h"

// The cells that the selection covers with its top-left corner on `at`, before clipping.
RECT painted_area(const PROJECT &project, POINT at);

// Brush cells of 0 leave the map as it is. A selection that `check_selection` refuses paints nothing.
void paint_cells(PROJECT &project, POINT at);

// Fills the slot `current_brush`. Gives false, and leaves the slot as it was, when the area lies
// outside the map or memory runs out.
bool grab_brush(PROJECT &project, RECT area);

// Without the memory for it there is no snapshot.
void take_undo_snapshot(PROJECT &project);
void drop_undo_snapshot(PROJECT &project);

// Exchanges the layer and the snapshot, so a second call redoes. False when there is no snapshot.
bool undo_swap(PROJECT &project);
