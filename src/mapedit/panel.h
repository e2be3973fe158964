// The map editor's button panel in its two sizes, with the brush slots and the cell readout.
// It knows nothing of the view above it.
#pragma once

#include "project/geometry.h"

#include <optional>

enum class PANEL_BUTTON { NEW, EXIT, LOAD, SAVE, BLOCKS, ANIMS, BRUSHES, RESIZE, SCREEN, EXPORT };

void draw_brush_buttons();

// Neither hides the pointer. Without a cell the readout shows only its letters.
void draw_button_panel();
void draw_readout(std::optional<POINT> cell);

// For a click within the panel.
std::optional<PANEL_BUTTON> panel_hit_test(POINT click);

// 1 to 8, or NO_BRUSH.
int brush_slot_hit_test(POINT click);
