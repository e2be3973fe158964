/*
 * Edits the list of animations while keeping the cells that name them in step. An insertion or
 * removal changes the packed buffer first, then renumbers the cells of layers, brushes and undo
 * snapshot, and last moves the current animation. Copy and cut fill the clipboard that paste
 * reads. The delay and type operations change only the head of the current animation, which must
 * exist.
 */
#include "project/anims.h"

#include "project/cells.h"

namespace {

// Indexed by the type value, so the order must match the ANIM_ constants.
constexpr std::array anim_type_names{"NONE", "LOOPF", "LOOPR", "ONCE", "ONCEH", "PPFWD", "PPREV"};
constexpr std::int8_t NEW_ANIM_DELAY = 3;
constexpr int MAX_ANIM_DELAY = 99;

REFUSAL insert_and_renumber(PROJECT &project, int anim, const ANIM_CLIPBOARD &content) {
    // This step can refuse, so it comes before any cell changes.
    if (const REFUSAL refusal = insert_anim(project.anim_data, anim, content); refusal != REFUSAL::NONE) return refusal;
    // Cells too low to move named no animation, since there was room for one more.
    const RANGE moving{INT16_MIN + ANIM_STRUCTURE_SIZE, anim_to_cell(anim)};
    for_each_cell(project, [moving](CELL &cell) {
        cell = static_cast<CELL>(contains(moving, cell) ? cell - ANIM_STRUCTURE_SIZE : cell);
    });
    return REFUSAL::NONE;
}

void change_delay(PROJECT &project, int step) {
    ANIM_HEAD head = current_anim_head(project);
    // The callers have checked the limits, so the sum fits the narrow type.
    head.delay = static_cast<std::int8_t>(head.delay + step);
    set_anim_head(project.anim_data, project.current_anim, head);
}

} // namespace

REFUSAL new_anim(PROJECT &project) {
    const int anim = anim_count(project) == 0 ? 0 : project.current_anim + 1;
    // The data is the reference block alone, so a new animation shows block 0 until it gets
    // frames.
    const ANIM_CLIPBOARD blank{.head = {.delay = NEW_ANIM_DELAY, .counter = NEW_ANIM_DELAY},
                               .data = {block_to_cell(0)}};
    const REFUSAL refusal = insert_and_renumber(project, anim, blank);
    if (refusal == REFUSAL::NONE) project.current_anim = anim;
    return refusal;
}

REFUSAL paste_anim(PROJECT &project) {
    if (!project.anim_clipboard) return REFUSAL::NONE;
    const int anim = anim_count(project) == 0 ? 0 : project.current_anim;
    const REFUSAL refusal = insert_and_renumber(project, anim, *project.anim_clipboard);
    // The old current animation has moved up by one. When the list was empty there is none, and
    // the limit selects the pasted one at 0.
    if (refusal == REFUSAL::NONE) project.current_anim = std::min(anim + 1, anim_count(project) - 1);
    return refusal;
}

void copy_anim(PROJECT &project) {
    if (anim_count(project) > 0) project.anim_clipboard = extract_anim(project.anim_data, project.current_anim);
}

void cut_anim(PROJECT &project) {
    if (anim_count(project) == 0) return;
    copy_anim(project);
    remove_anim(project.anim_data, project.current_anim);
    // Cells that named the removed animation fall back to the empty block.
    for_each_cell(project, [removed = anim_to_cell(project.current_anim)](CELL &cell) {
        // Cutting animation 1 turns cell -32 into 0 and -48 into -32, while -16 and all block
        // cells stay.
        cell = static_cast<CELL>(cell == removed ? 0 : cell < removed ? cell + ANIM_STRUCTURE_SIZE : cell);
    });
    // Cutting the last in the list selects the one before it, and an empty list leaves 0.
    project.current_anim = std::max(std::min(project.current_anim, anim_count(project) - 1), 0);
}

bool increase_anim_delay(PROJECT &project) {
    if (current_anim_head(project).delay >= MAX_ANIM_DELAY) return false;
    change_delay(project, 1);
    return true;
}

bool decrease_anim_delay(PROJECT &project) {
    if (current_anim_head(project).delay <= 0) return false;
    change_delay(project, -1);
    return true;
}

// A record with the end marker's type would end the count in `unpack_anim_data` early and lose the
// animations from there on.
void cycle_anim_type(PROJECT &project) {
    ANIM_HEAD head = current_anim_head(project);
    // An unknown type from a loaded file counts on upwards, but must never become the end marker.
    head.type = head.type == ANIM_PPREV || head.type + 1 == ANIM_END ? ANIM_NONE : head.type + 1;
    set_anim_head(project.anim_data, project.current_anim, head);
}

const char *anim_type_name(std::uint8_t type) { return type < anim_type_names.size() ? anim_type_names[type] : "????"; }
