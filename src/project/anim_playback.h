// How animations play: their start state, one tick, and the block that each shows meanwhile.
// Playing changes the records, and `reset_anims` folds those changes back.
#pragma once

#include "project/anim_data.h"

void reset_anims(ANIM_DATA &data);

// A frame stays for its animation's delay plus one ticks.
void tick_anims(ANIM_DATA &data);

// The current frame, or the reference block of an animation that stands still.
std::int32_t playing_block(const ANIM_DATA &data, int anim);
