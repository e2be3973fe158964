// The graphics picker: opens a graphic in the graphic editor, deletes one, or appends a copy of one.
// The blank graphic 0 can be copied, but neither edited nor deleted. The caller redraws.
#pragma once

void gfx_picker_screen();
