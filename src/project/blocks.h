// The block editor's operations on the current block structure.
// Those that insert or remove one renumber every cell, reference block and frame.
#pragma once

#include "project/project.h"

inline BLOCK_STRUCTURE &current_block_structure(PROJECT &project) {
    return project.block_structures[project.current_block];
}

// Both insert after the current block structure and make the insertion current.
REFUSAL new_block_structure(PROJECT &project);
REFUSAL paste_block_structure(PROJECT &project);

void copy_block_structure(PROJECT &project);

// Block structure 0 cannot be cut: that gives false and changes nothing.
bool cut_block_structure(PROJECT &project);
