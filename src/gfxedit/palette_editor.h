// The palette editor: three bars that set one entry of an 8-bit map's colour map.
// A change shows at once, and Cancel puts the old colour back. The caller redraws.
#pragma once

#include "project/pixels.h"

void palette_editor_screen(PIXEL index);
