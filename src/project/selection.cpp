/*
 * Decides what painting writes and moves that choice. A filled brush comes first, then a valid
 * animation number, then the block, so `check_selection` must ask in the same order as the
 * painting code. Choosing a block or animation here leaves `current_brush` alone.
 */
#include "project/selection.h"

#include "project/cells.h"

namespace {

// Leaves `current` as it is on refusal. From `NO_ANIM`, a step of 1 reaches animation 0; a count
// of 0 allows no step.
bool step_within(int &current, int step, int count) {
    if (!contains({0, count - 1}, current + step)) return false;
    current += step;
    return true;
}

} // namespace

const BRUSH *selected_brush(const PROJECT &project) {
    if (project.current_brush == NO_BRUSH) return nullptr;
    const BRUSH &brush = project.brushes[project.current_brush - 1];
    return is_filled(brush) ? &brush : nullptr;
}

bool anim_selected(const PROJECT &project) { return contains({0, anim_count(project) - 1}, project.current_anim); }

REFUSAL check_selection(const PROJECT &project) {
    if (selected_brush(project)) return REFUSAL::NONE;
    if (anim_selected(project))
        return anim_to_cell(project.current_anim) < INT16_MIN ? REFUSAL::ANIM_BEYOND_CELLS : REFUSAL::NONE;
    // Cells hold byte offsets: block 1023 of 32 bytes lies at 32736 and fits, 1024 lies at 32768
    // and does not.
    return block_to_cell(project.current_block) > INT16_MAX ? REFUSAL::BLOCK_BEYOND_CELLS : REFUSAL::NONE;
}

CELL selected_cell(const PROJECT &project) {
    return static_cast<CELL>(anim_selected(project) ? anim_to_cell(project.current_anim)
                                                    : block_to_cell(project.current_block));
}

void select_cell(PROJECT &project, CELL cell) {
    if (const std::optional<int> anim = cell_to_anim(project, cell)) project.current_anim = *anim;
    if (const std::optional<int> block = cell_to_block(project, cell)) select_block(project, *block);
}

void select_block(PROJECT &project, int block) {
    project.current_block = block;
    // Otherwise the animation would still win over the new block.
    project.current_anim = NO_ANIM;
}

bool step_current_block(PROJECT &project, int step) {
    return step_within(project.current_block, step, block_structure_count(project));
}

bool step_current_anim(PROJECT &project, int step) {
    return step_within(project.current_anim, step, anim_count(project));
}
