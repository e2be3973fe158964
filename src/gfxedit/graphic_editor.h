// The graphic editor: one graphic, enlarged and edited pixel by pixel.
// Edits go into the store at once, and Revert brings back the graphic as it was on entry. The caller redraws.
#pragma once

void graphic_editor_screen(int gfx);
