/*
 * Runs the screen on which animations are listed, chosen, made, cut, copied and pasted. The loop
 * turns keys, bar buttons and picker clicks into calls on the global `project`; the editing ones
 * meet in press_button, which redraws the whole screen when the number of animations has changed.
 * Merely choosing another animation redraws just the header. `current_anim` is the state that the
 * parts share: NO_ANIM becomes 0 on entry, and it becomes NO_ANIM again on leaving if there are no
 * animations.
 */
#include "animedit/anim_editor.h"

#include "animedit/anim_header.h"
#include "animedit/frame_editor.h"
#include "project/selection.h"
#include "ui/button_bar.h"
#include "ui/dialogs.h"
#include "ui/help_page.h"
#include "ui/input.h"
#include "ui/picker.h"

namespace {

constexpr HELP_LINE HELP[]{
    {.x = 30, .y = 10, .text = "Hotkeys for Anim Editor screen"},
    {.y = 40, .text = "g = Toggle grid on/off"},
    {.y = 50, .text = "e = Edit current block"},
    {.y = 60, .text = "x = Cut current block"},
    {.y = 70, .text = "c = Copy current block"},
    {.y = 80, .text = "v = Paste BEFORE current anim"},
    {.y = 90, .text = "n = New block AFTER current anim"},
    {.y = 100, .text = "1 = Go to Map Editor section"},
    {.y = 110, .text = "ESC = Go to Map Editor section"},
    {.y = 130, .text = "F1 = Show this help page"},
};

enum ACTION { CUT, COPY, PASTE, MAP, NEW, PREVIOUS, NEXT };

// The drawn box and the columns that answer are kept apart because they differ slightly: PASTE is
// drawn from 90 to 145 but answers from 91 to 144.
constexpr BAR_BUTTON<ACTION> BAR[]{
    {.action = CUT, .label = "CUT", .label_x = 8, .box = {0, 39}, .clicks = {0, 39}},
    {.action = COPY, .label = "COPY", .label_x = 49, .box = {41, 88}, .clicks = {41, 87}},
    {.action = PASTE, .label = "PASTE", .label_x = 98, .box = {90, 145}, .clicks = {91, 144}},
    {.action = MAP, .label = "MAP", .label_x = 155, .box = {147, 186}, .clicks = {148, 185}},
    {.action = NEW, .label = "NEW", .label_x = 196, .box = {188, 227}, .clicks = {189, 226}},
    {.action = PREVIOUS, .label = "<", .label_x = 233, .box = {229, 244}, .clicks = {230, 243}},
    {.action = NEXT, .label = ">", .label_x = 250, .box = {246, 261}, .clicks = {247, 260}},
};
// Follows the last button, which ends at 261. It only shows the type; no entry of BAR covers it,
// so clicks here do nothing.
constexpr RANGE TYPE_BOX{263, 319};
constexpr int TYPE_NAME_X = 272;

void show_anim_editor_help() { show_help_page(HELP); }

// Built anew for each use, so drawing and hit testing agree on where the list starts below the
// header.
PICKER anim_picker() { return {ITEMS::ANIMS, header_height()}; }

void draw_anim_buttons() {
    for (const auto &button : BAR) draw_button(button);
}

// The header, and the type that the bar shows.
void draw_anim_header() {
    const HIDDEN_POINTER hidden;
    // Leaves room for the reference block on the left and the number on the right. With blocks 16
    // wide on a screen of 320 it spans columns 20 to 279.
    const RECT strip = header_box(project.block_width + 4, project.screen_width - 41);
    draw_reference_band();
    fill_rect(strip, dark());
    draw_anim_number();
    // Cleared before the return below, so the old type name goes away when the last animation is
    // cut.
    fill_rect(bar_box(TYPE_BOX), dark());
    if (anim_count(project) == 0) return;
    // `frame` is advanced in the body and `x` in the loop head. In the example above, frames begin
    // at 20, 36 and so on up to 276, which makes 17 at most.
    for (int frame = 0, x = strip.left; frame < current_frame_count() && x <= strip.right; x += project.block_width)
        draw_frame(frame++, {x, strip.top});
    draw_text(anim_type_name(current_anim_head(project).type), {TYPE_NAME_X, bar_text_y()}, LIGHT_ON_DARK);
}

void draw_anim_editor() {
    const HIDDEN_POINTER hidden;
    clear_bitmap(screen);
    draw_anim_buttons();
    draw_anim_header();
    draw_picker(anim_picker());
}

void edit_frames() {
    // The frame editor needs an animation to work on. It also leaves its own picture behind, hence
    // the redraw after it.
    if (anim_count(project) == 0) return;
    frame_editor_screen();
    draw_anim_editor();
}

void select_previous_anim() {
    if (step_current_anim(project, -1)) draw_anim_header();
}

void select_next_anim() {
    if (step_current_anim(project, 1)) draw_anim_header();
}

// True for the button that leaves the screen.
bool press_button(ACTION action) {
    // Counted before the action, so that the test after the switch can tell whether the list
    // changed. Copying, stepping and a refused paste leave the count alone and skip the full
    // redraw.
    const int count = anim_count(project);
    switch (action) {
    case CUT: cut_anim(project); break;
    case COPY: copy_anim(project); break;
    case PASTE: accepted(paste_anim(project)); break;
    case NEW: accepted(new_anim(project)); break;
    case PREVIOUS: select_previous_anim(); break;
    case NEXT: select_next_anim(); break;
    case MAP: break;
    }
    if (anim_count(project) != count) draw_anim_editor();
    return action == MAP;
}

void anim_picker_click(POINT click) {
    const PICKER_HIT hit = picker_hit_test(anim_picker(), click);
    if (hit.paged) draw_anim_editor();
    // A click can turn the page without hitting an item. Stopping here keeps NO_ITEM out of
    // `current_anim`.
    if (hit.item == NO_ITEM) return;
    project.current_anim = hit.item;
    draw_anim_header();
}

// The rows between the three areas belong to none of them.
bool anim_editor_click(POINT click) {
    if (click.y < header_height()) edit_frames();
    if (click.y > header_height() && click.y < bar_top()) anim_picker_click(click);
    const std::optional<ACTION> action = click.y > bar_top() ? bar_hit_test(BAR, click.x) : std::nullopt;
    // `action` is empty for a click outside the bar or between its buttons, so it is tested before
    // it is used.
    return action && press_button(*action);
}

} // namespace

void anim_editor_screen() {
    if (project.current_anim == NO_ANIM) project.current_anim = 0;
    draw_anim_editor();
    // The click that opened this screen may still be held, and must not count as a click on it.
    wait_while(left_button_down);

    for (bool done = false; !done; idle()) {
        if (take_redraw_request()) draw_anim_editor();
        on_key(KEY_G, [] {
            toggle_grid();
            draw_anim_editor();
        });
        on_key(KEY_ESC, [&] { done = true; });
        on_key(KEY_1, [&] { done = true; });
        on_key(KEY_F1, show_anim_editor_help);
        on_key(KEY_E, edit_frames);
        on_key(KEY_X, [] { press_button(CUT); });
        on_key(KEY_C, [] { press_button(COPY); });
        on_key(KEY_V, [] { press_button(PASTE); });
        on_key(KEY_N, [] { press_button(NEW); });
        on_key(KEY_LEFT, select_previous_anim);
        on_key(KEY_RIGHT, select_next_anim);
        // Only ever sets `done`, so a click cannot cancel an ESC seen in the same pass.
        on_click([&](POINT click) { done |= anim_editor_click(click); });
    }
    // Without animations the index 0 would name one that does not exist.
    if (anim_count(project) == 0) project.current_anim = NO_ANIM;
}
