// Choosing what to paint: the right-click chooser, the eyedropper,
// and the keys that step through the blocks or animations and show the current one.
#pragma once

#include "project/geometry.h"

// A page of block structures and, after another right click, one of animations.
void choose_block_or_anim();

void pick_block_under_cursor(POINT pointer);

// These show the selection until their key is released. They do nothing while a brush is selected.
void show_current_block(int key_code);
void select_previous_block_or_anim();
void select_next_block_or_anim();
