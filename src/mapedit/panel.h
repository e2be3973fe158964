// The map editor's button panel in its two sizes, with the brush slots and the cell readout,
// and the redraw of the whole map editor screen.
#pragma once

#include "project/geometry.h"

#include <optional>

enum class PANEL_BUTTON { NEW, EXIT, LOAD, SAVE, BLOCKS, ANIMS, BRUSHES, RESIZE, SCREEN, EXPORT };

void draw_map_editor();
void draw_brush_buttons();

// Draws only when the pointer has reached another cell. It moves the X cursor too.
void update_cell_readout();

// For a click within the panel.
std::optional<PANEL_BUTTON> panel_hit_test(POINT click);

// 1 to 8, or NO_BRUSH.
int brush_slot_hit_test(POINT click);
