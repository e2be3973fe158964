// The animation editor's operations on the current animation.
// Those that insert or remove one renumber the cells, so that each keeps naming the same animation.
#pragma once

#include "project/project.h"

inline ANIM_HEAD current_anim_head(const PROJECT &project) {
    return anim_head(project.anim_data, project.current_anim);
}

// A new one goes after the current animation and becomes current.
REFUSAL new_anim(PROJECT &project);

// A pasted one goes before the current animation, which stays current.
REFUSAL paste_anim(PROJECT &project);

void copy_anim(PROJECT &project);
void cut_anim(PROJECT &project);

// These two tell whether the delay changed.
bool increase_anim_delay(PROJECT &project);
bool decrease_anim_delay(PROJECT &project);

void cycle_anim_type(PROJECT &project);
const char *anim_type_name(std::uint8_t type);
