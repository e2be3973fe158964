/*
 * Changes what the user paints with and shows the result in a small box. The right-click chooser
 * runs one modal page for blocks and, if nothing is picked there and animations exist, a second
 * for animations. The stepping keys change the current number and then pass their own key code on,
 * so that the box stays up for as long as that key is held. All of it works on the shared
 * `project`.
 */
#include "mapedit/selection_tools.h"

#include "mapedit/map_view.h"
#include "project/cells.h"
#include "project/selection.h"
#include "ui/input.h"
#include "ui/picker.h"

namespace {

constexpr POINT BOX_CORNER{8, 8};
constexpr int BOX_LABEL_WIDTH = 40;
constexpr int BOX_LABEL_HEIGHT = 10;

// Waiting for the release first keeps the right press that opened the page from still being down
// when picking starts.
int choose_on_page(PICKER picker, const char *caption) {
    draw_chooser(picker, caption);
    wait_while(right_button_down);
    return wait_for_pick(picker, [&] { draw_chooser(picker, caption); });
}

void draw_current_block_box() {
    const bool is_anim = anim_selected(project);
    const POINT label = BOX_CORNER + POINT{0, project.block_height};
    // An animation is drawn by its reference block, not by the frame it is playing.
    draw_block_structure(is_anim ? anim_picture(project, project.current_anim) : project.current_block, BOX_CORNER);
    draw_text(is_anim ? "A" : " ", label, LIGHT_ON_DARK);
    draw_text(four_digits(is_anim ? project.current_anim : project.current_block), label + POINT{CHARACTER_SIZE, 0});
}

void step_selection(int step, int key_code) {
    // `show_current_block` draws nothing for a brush, so a step here would change the selection
    // unseen.
    if (selected_brush(project)) return;
    if (anim_selected(project)) step_current_anim(project, step);
    else step_current_block(project, step);
    show_current_block(key_code);
}

} // namespace

void choose_block_or_anim() {
    if (const int block = choose_on_page({ITEMS::BLOCKS}, "Still Blocks"); block != NO_ITEM) {
        select_block(project, block);
    } else if (anim_count(project) > 0) {
        const int anim = choose_on_page({ITEMS::ANIMS, header_height()}, "Animated Blocks");
        if (anim != NO_ITEM) project.current_anim = anim;
    }
    // The right press that closed a page must be over before the caller looks at the button again.
    wait_while(right_button_down);
}

// The brush is dropped even when no editable cell lies under the pointer.
void pick_block_under_cursor(POINT pointer) {
    project.current_brush = NO_BRUSH;
    if (const std::optional<POINT> cell = editable_cell_under(pointer)) select_cell(project, cell_at(project, *cell));
}

void show_current_block(int key_code) {
    if (selected_brush(project)) return;
    const RECT box =
        rect_at(BOX_CORNER, std::max(project.block_width, BOX_LABEL_WIDTH), project.block_height + BOX_LABEL_HEIGHT);
    show_while_held(key_code, box, draw_current_block_box);
}

void select_previous_block_or_anim() { step_selection(-1, KEY_COMMA); }
void select_next_block_or_anim() { step_selection(1, KEY_STOP); }
