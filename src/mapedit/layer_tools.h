// The layer keys and the resize dialog.
// They ask and report; their callers redraw.
#pragma once

void confirm_delete_layer();

// Both offer to make a layer that is missing.
void step_layer_down();
void step_layer_up();

void resize_map_dialog();
