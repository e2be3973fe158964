// Colours on their way to the screen. The project keeps every pixel in the map's own format,
// and the screen may run at a fall-back depth, so all of them pass through here.
#pragma once

#include "project/pixels.h"

constexpr int PALETTE_SHIFT = 2; // the library's palette has six bits to a component

int screen_colour(PIXEL pixel);

// The two colours of the user interface.
int light();
int dark();

// A pixel in the library's own layout for `depth`, as a pixel of a map of that depth.
PIXEL library_colour_to_pixel(int colour, int depth);

// The components of a pixel above 8 bits, spread over the whole range from 0 to 255.
COLOUR full_range_colour(PIXEL pixel);

// Hands the colour map to the library.
void set_editor_palette();

// The colours of dialogs. At 8 bits they depend on the palette.
int dialog_black();
int dialog_white();

// Hands them to the library's message boxes and selectors.
void set_gui_colours();
