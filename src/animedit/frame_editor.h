// The frame editor: the type, delay, reference block and frames of the current animation, which must exist.
// Every change is made at once. The caller redraws.
#pragma once

void frame_editor_screen();
