/*
 * Inserts, copies and removes block structures, and rewrites the references that name them by byte
 * offset. The same rule runs on 32-bit frames and on 16-bit cells, which can name fewer blocks. An
 * insertion therefore first checks that no cell would be pushed out of range, and only then
 * changes the project.
 */
#include "project/blocks.h"

#include "project/cells.h"

#include <limits>

namespace {

// REFERENCE is a 16-bit cell or a 32-bit frame.
template <typename REFERENCE> bool can_move_up(REFERENCE reference) {
    // For a cell the limit is 32735, so 32736, which names block 1023, cannot move.
    return reference <= std::numeric_limits<REFERENCE>::max() - BLOCK_STRUCTURE_SIZE;
}

template <typename REFERENCE> REFERENCE after_insertion(REFERENCE reference, REFERENCE inserted) {
    // Inserting block 5 gives `inserted` 160: reference 160 becomes 192 and 128 stays. Cells that
    // name animations are negative and so stay too.
    if (reference < inserted || !can_move_up(reference)) return reference;
    return static_cast<REFERENCE>(reference + BLOCK_STRUCTURE_SIZE);
}

// What named the removed block falls back to the empty one.
template <typename REFERENCE> REFERENCE after_removal(REFERENCE reference, REFERENCE removed) {
    // Cutting block 5 turns 160 into 0 and 192 into 160.
    if (reference == removed) return 0;
    return reference > removed ? static_cast<REFERENCE>(reference - BLOCK_STRUCTURE_SIZE) : reference;
}

template <typename RULE> void renumber(PROJECT &project, int block, RULE rule) {
    const std::int32_t changed = block_to_cell(block);
    renumber_anim_blocks(project.anim_data, [=](std::int32_t frame) { return rule(frame, changed); });
    // From block 1024 on, the offset is 32768 or more, which no cell can hold. The cast would turn
    // it negative and renumber the wrong cells.
    if (changed <= INT16_MAX)
        for_each_cell(project, [=](CELL &cell) { cell = rule(cell, static_cast<CELL>(changed)); });
}

CELL highest_cell(PROJECT &project) {
    // Starting at 0 leaves out the negative cells of animations.
    CELL highest = 0;
    for_each_cell(project, [&highest](CELL cell) { highest = std::max(highest, cell); });
    return highest;
}

REFUSAL insert_after_current(PROJECT &project, BLOCK_STRUCTURE content) {
    const int block = project.current_block + 1;
    if (block_structure_count(project) >= MAX_BLOCK_STRUCTURES) return REFUSAL::TOO_MANY_BLOCKS;
    const CELL highest = highest_cell(project);
    // Only cells at or above the insertion move, so a new block after 1023 is still accepted.
    // Brushes and the undo snapshot count as well, since they are renumbered too.
    if (highest >= block_to_cell(block) && !can_move_up(highest)) return REFUSAL::BLOCK_PUSHED_BEYOND_CELLS;

    project.block_structures.insert(project.block_structures.begin() + block, content);
    renumber(project, block, [](auto reference, auto inserted) { return after_insertion(reference, inserted); });
    project.current_block = block;
    return REFUSAL::NONE;
}

} // namespace

REFUSAL new_block_structure(PROJECT &project) { return insert_after_current(project, {}); }

REFUSAL paste_block_structure(PROJECT &project) { return insert_after_current(project, project.block_clipboard); }

void copy_block_structure(PROJECT &project) { project.block_clipboard = current_block_structure(project); }

bool cut_block_structure(PROJECT &project) {
    const int block = project.current_block;
    // Block 0 is what references to a removed block fall back to, so it has to remain.
    if (block == 0) return false;
    copy_block_structure(project);
    project.block_structures.erase(project.block_structures.begin() + block);
    renumber(project, block, [](auto reference, auto removed) { return after_removal(reference, removed); });
    // After a cut of the last block this selects the one before; block 0 guarantees that there is
    // one.
    project.current_block = std::min(block, block_structure_count(project) - 1);
    return true;
}
