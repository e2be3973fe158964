// The tools that write cells: the paint stroke, the fill, and the undo of either.
// A selection that no cell can hold is refused with a message, and the undo snapshot stays.
#pragma once

#include "project/fill.h"

// Lasts until the left button is released.
void paint_stroke(POINT press);

void fill_at_mouse(FILL_MODE mode);
void undo_or_redo();
