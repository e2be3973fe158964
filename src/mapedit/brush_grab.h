// The screen behind the BRUSHES button: choose a slot, then drag over the map to fill it.
// It leaves the slot grabbed last selected, or else the brush that was selected before.
#pragma once

void brush_grab_screen();
