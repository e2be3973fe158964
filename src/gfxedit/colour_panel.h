// The graphic editor's colour panel: a grid of the palette at 8 bits, three bars above that,
// and a swatch of the current colour. Colours are pixels in the map's own format.
#pragma once

#include "project/pixels.h"

void draw_colour_panel(PIXEL colour);

// Follows a press of the left button: once on the grid, and until its release on the bars.
void colour_panel_press(PIXEL &colour);
