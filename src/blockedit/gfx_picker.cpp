/*
 * Keeps one mode, EDIT or DELETE, that decides what a click on a graphic does, and polls for
 * redraw requests, Escape and clicks until the user leaves. A click is tried on the grid first and
 * then, if it lies below the top of the bar, on the buttons. The mode belongs to the screen
 * function and is passed on by reference, so a button can change it for the clicks and redraws
 * that follow.
 */
#include "blockedit/gfx_picker.h"

#include "gfxedit/graphic_editor.h"
#include "project/graphics.h"
#include "ui/block_drawing.h"
#include "ui/button_bar.h"
#include "ui/dialogs.h"
#include "ui/input.h"
#include "ui/picker.h"

namespace {

// The first two are also the screen's modes: what a click on a graphic does.
enum ACTION { EDIT, DELETE, NEW, DONE };

// Must stay in the order of ACTION, because the current mode's button is found as BAR[mode].
constexpr BAR_BUTTON<ACTION> BAR[]{
    {.action = EDIT, .label = "Edit", .label_x = 8, .box = {0, 48}, .clicks = {0, 47}},
    {.action = DELETE, .label = "Delete", .label_x = 58, .box = {50, 114}, .clicks = {49, 113}},
    {.action = NEW, .label = "New", .label_x = -80, .box = {-88, -50}, .clicks = {-87, -49}},
    {.action = DONE, .label = "Done", .label_x = -40, .box = {-48, -1}, .clicks = {-47, -1}},
};
constexpr int MODE_TEXT_X = 118;

constexpr PICKER GFX_PICKER{ITEMS::GRAPHICS};

void draw_gfx_picker_buttons(ACTION mode) {
    const HIDDEN_POINTER hidden;
    fill_rect(bar_box({0, -1}), dark());
    for (const auto &button : BAR) draw_button(button);
    draw_text(mode == DELETE ? "Gfx to DELETE?" : "Gfx to EDIT?", {MODE_TEXT_X, bar_text_y()}, LIGHT_ON_DARK);
    // Frames the button of the current mode. The whole bar was filled just before, so the frame of
    // the previous mode is gone.
    frame_rect(inside_of(bar_box(BAR[mode].box)), dark());
}

void draw_gfx_picker(ACTION mode) {
    draw_chooser(GFX_PICKER);
    draw_gfx_picker_buttons(mode);
}

void add_gfx(ACTION mode) {
    // The check for one graphic more comes first, so that the user is not asked for a model when
    // the answer is a refusal.
    if (!accepted(check_gfx_count(project, block_gfx_count(project) + 1))) return;
    show_message("Click the block you want\nthe new graphic to look like.\nGraphic added at end");
    int model = NO_ITEM;
    while (model == NO_ITEM) model = wait_for_pick(GFX_PICKER, [mode] { draw_gfx_picker(mode); });
    if (accepted(new_gfx(project, model))) draw_gfx_picker(mode);
}

void confirm_delete_gfx(int gfx) {
    // The question is put only for a graphic in use; an unused one is deleted at once.
    if (!gfx_in_use(project, gfx) || confirm("This graphic is in use,\nREALLY delete it?", "&Delete", "&Cancel"))
        delete_gfx(project, gfx);
}

void grid_click(POINT click, ACTION mode) {
    // Item 0 is the blank graphic, so the test is for more than 0.
    if (const int gfx = picker_hit_test(GFX_PICKER, click).item; gfx > 0) {
        if (mode == DELETE) confirm_delete_gfx(gfx);
        else graphic_editor_screen(gfx);
    }
    // Needed after both modes: a deletion changes the grid, and the graphic editor has drawn over
    // the whole screen.
    draw_gfx_picker(mode);
}

// True for the button that leaves the screen.
bool gfx_picker_click(POINT click, ACTION &mode) {
    if (on_drawn_cell(GFX_PICKER, click)) grid_click(click, mode);
    const std::optional<ACTION> action = click.y > bar_top() ? bar_hit_test(BAR, click.x) : std::nullopt;
    if (!action) return false;
    switch (*action) {
    case EDIT:
    case DELETE:
        mode = *action;
        draw_gfx_picker_buttons(mode);
        break;
    case NEW: add_gfx(mode); break;
    case DONE: return true;
    }
    return false;
}

} // namespace

void gfx_picker_screen() {
    ACTION mode = EDIT;
    draw_gfx_picker(mode);
    // The press that led here has to end before the loop starts to take clicks.
    wait_while(left_button_down);

    for (bool done = false; !done; idle()) {
        if (take_redraw_request()) draw_gfx_picker(mode);
        on_key(KEY_ESC, [&] { done = true; });
        // The |= keeps a done that Escape has set in the same pass.
        on_click([&](POINT click) { done |= gfx_picker_click(click, mode); });
    }
}
