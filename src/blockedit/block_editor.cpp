/*
 * Runs the screen on which block structures are chosen, made, cut, copied, pasted and edited. The
 * header shows the current block with its collision flags, the picker below lists the blocks, and
 * the bar at the bottom holds the buttons. Keys and clicks end in the same small functions, which
 * change the global `project` and then redraw: just the header when another block is selected, and
 * the whole screen when the list changes or another screen was in front. Entering drops the
 * current brush, the current animation and the animation clipboard.
 */
#include "blockedit/block_editor.h"

#include "blockedit/block_dialog.h"
#include "blockedit/gfx_picker.h"
#include "blockedit/import.h"
#include "project/blocks.h"
#include "project/selection.h"
#include "ui/block_drawing.h"
#include "ui/button_bar.h"
#include "ui/dialogs.h"
#include "ui/help_page.h"
#include "ui/input.h"
#include "ui/picker.h"

namespace {

constexpr HELP_LINE HELP[]{
    {.x = 26, .y = 10, .text = "Hotkeys for Block Editor screen"},
    {.y = 40, .text = "g = Toggle grid on/off"},
    {.y = 50, .text = "e = Edit current block"},
    {.y = 60, .text = "x = Cut current block"},
    {.y = 70, .text = "c = Copy current block"},
    {.y = 80, .text = "v = Paste AFTER current block"},
    {.y = 90, .text = "n = New block AFTER current block"},
    {.y = 100, .text = "1 = Go to Map Editor section"},
    {.y = 110, .text = "ESC = Go to Map Editor section"},
    {.y = 130, .text = "F1 = Show this help page"},
};

enum ACTION { IMPORT, CUT, COPY, PASTE, MAP, NEW, GRAPHICS };

// The columns that answer mostly sit one to the left of the drawn box: CUT is drawn from 66 to 106
// and answers from 65 to 105.
constexpr BAR_BUTTON<ACTION> BAR[]{
    {.action = IMPORT, .label = "IMPORT", .label_x = 8, .box = {0, 64}, .clicks = {0, 63}},
    {.action = CUT, .label = "CUT", .label_x = 74, .box = {66, 106}, .clicks = {65, 105}},
    {.action = COPY, .label = "COPY", .label_x = 116, .box = {108, 156}, .clicks = {107, 155}},
    {.action = PASTE, .label = "PASTE", .label_x = 166, .box = {158, 214}, .clicks = {157, 213}},
    {.action = MAP, .label = "MAP", .label_x = 224, .box = {216, 256}, .clicks = {215, 255}},
    {.action = NEW, .label = "NEW", .label_x = 266, .box = {258, 298}, .clicks = {257, 297}},
    {.action = GRAPHICS, .label = "GRAPHICS", .label_x = 306, .box = {300, 379}, .clicks = {301, 379}},
};

// The full GRAPHICS button reaches column 379, too far for a screen 320 wide, so narrower screens
// get the short one, which ends at 319.
constexpr int WIDE_BAR_FROM = 400;
// Its `clicks` equal those of the full button. Clicks are looked up in BAR whichever of the two is
// drawn, so the ranges must stay the same.
constexpr BAR_BUTTON<ACTION> NARROW_GRAPHICS{
    .action = GRAPHICS, .label = "G", .label_x = 306, .box = {300, 319}, .clicks = {301, 379}};

void show_block_editor_help() { show_help_page(HELP); }

PICKER block_picker() { return {ITEMS::BLOCKS, header_height()}; }

void draw_block_buttons() {
    const bool narrow = project.screen_width < WIDE_BAR_FROM;
    for (const auto &button : BAR) draw_button(narrow && button.action == GRAPHICS ? NARROW_GRAPHICS : button);
}

void draw_collision_box(RECT box) {
    // Halves the box into quarters: a box 16 wide from column 51 has its middle at 59, giving 51
    // to 58 and 59 to 66. With an odd size the right and lower quarters get the extra pixel.
    const POINT middle{box.left + project.block_width / 2, box.top + project.block_height / 2};
    const auto draw_quarter = [](BLOCK_FLAG flag, RECT quarter) {
        // A filled quarter means that its flag is set, an outlined one that it is not.
        if (has_flag(current_block_structure(project), flag)) fill_rect(quarter, dark());
        else frame_rect(quarter, dark());
    };
    draw_quarter(COLLISION_TL, {box.left, box.top, middle.x - 1, middle.y - 1});
    draw_quarter(COLLISION_TR, {middle.x, box.top, box.right, middle.y - 1});
    draw_quarter(COLLISION_BL, {box.left, middle.y, middle.x - 1, box.bottom});
    draw_quarter(COLLISION_BR, {middle.x, middle.y, box.right, box.bottom});
}

void draw_header_button(const char *label, int label_x, RANGE columns) {
    frame_rect(header_box(columns.first, columns.last), dark());
    draw_text(label, {label_x, header_text_y()});
}

void draw_block_header() {
    const HIDDEN_POINTER hidden;
    // Positions on the left grow with the block width. With blocks 16 wide the number starts at
    // 18, the collision box spans 51 to 66 and "EDIT THIS" spans 68 to 148. The two arrows are
    // placed from the right edge instead, and header_click has to match them.
    const int block = project.block_width;
    const int width = project.screen_width;
    draw_header_band();
    draw_block_structure(project.current_block, HEADER_BLOCK);
    draw_text(four_digits(project.current_block), {block + 2, header_text_y()});
    draw_collision_box(header_box(block + 35, 2 * block + 34));
    draw_header_button("EDIT THIS", 2 * block + 40, {2 * block + 36, 2 * block + 116});
    draw_header_button("<", width - 34, {width - 40, width - 22});
    draw_header_button(">", width - 14, {width - 20, width - 2});
}

void draw_block_editor() {
    const HIDDEN_POINTER hidden;
    clear_bitmap(screen);
    draw_block_buttons();
    draw_block_header();
    draw_picker(block_picker());
}

void step_block(int step) {
    // At the end of the list nothing moves, and so nothing is redrawn.
    if (step_current_block(project, step)) draw_block_header();
}

void edit_block() {
    // E is also a hex digit, so a key still held could type into the dialog's fields. The wait
    // ends at once when a click led here.
    wait_for_release(KEY_E);
    edit_block_structure();
    draw_block_editor();
}

void new_block() {
    // A refused block must not go on to the dialog, which would then edit the block that was
    // current before.
    if (!accepted(new_block_structure(project))) return;
    draw_block_editor();
    // As with E, the key that led here is let go before the dialog opens.
    wait_for_release(KEY_N);
    edit_block();
}

void cut_block() {
    // Redraws only if a block was really cut.
    if (cut_block_structure(project)) draw_block_editor();
}

void paste_block() {
    if (accepted(paste_block_structure(project))) draw_block_editor();
}

void import_graphics() {
    // The result is not looked at: the import may have covered the screen even if it brought in
    // nothing, so it is redrawn either way.
    import_block_gfx();
    draw_block_editor();
}

void manage_graphics() {
    gfx_picker_screen();
    draw_block_editor();
}

void header_click(int x) {
    // Counted from the right edge, as the arrows are. On a screen 320 wide, columns up to 259 open
    // the dialog, 281 to 299 step back and 301 to 319 step forward; the columns between do
    // nothing.
    const int from_right = project.screen_width - x;
    if (from_right > 60) edit_block();
    else if (contains({21, 39}, from_right)) step_block(-1);
    else if (from_right < 20) step_block(1);
}

void block_picker_click(POINT click) {
    const PICKER_HIT hit = picker_hit_test(block_picker(), click);
    if (hit.paged) draw_block_editor();
    // A click that only turned the page, or hit no block, must not put NO_ITEM into
    // `current_block`.
    if (hit.item == NO_ITEM) return;
    project.current_block = hit.item;
    draw_block_header();
}

// True for the button that leaves the screen.
bool press_button(ACTION action) {
    switch (action) {
    case IMPORT: import_graphics(); break;
    case CUT: cut_block(); break;
    case COPY: copy_block_structure(project); break;
    case PASTE: paste_block(); break;
    case NEW: new_block(); break;
    case GRAPHICS: manage_graphics(); break;
    // MAP changes nothing itself; its answer ends the loop in block_editor_screen.
    case MAP: return true;
    }
    return false;
}

bool block_editor_click(POINT click) {
    if (click.y < project.block_height) header_click(click.x);
    else if (click.y < bar_top()) block_picker_click(click);
    else if (const std::optional<ACTION> action = bar_hit_test(BAR, click.x)) return press_button(*action);
    return false;
}

} // namespace

void block_editor_screen() {
    project.current_brush = NO_BRUSH;
    project.current_anim = NO_ANIM;
    project.anim_clipboard.reset(); // renumbering does not reach its frames
    draw_block_editor();
    // The click that opened this screen may still be down, and would otherwise act on whatever now
    // lies under the pointer.
    wait_while(left_button_down);

    for (bool done = false; !done; idle()) {
        // Something outside this loop can ask for the picture to be drawn again, so the request is
        // taken before the input.
        if (take_redraw_request()) draw_block_editor();
        on_key(KEY_G, [] {
            toggle_grid();
            draw_block_editor();
        });
        on_key(KEY_ESC, [&] { done = true; });
        on_key(KEY_1, [&] { done = true; });
        on_key(KEY_F1, show_block_editor_help);
        on_key(KEY_E, edit_block);
        on_key(KEY_I, import_graphics);
        on_key(KEY_X, cut_block);
        on_key(KEY_C, [] { copy_block_structure(project); });
        on_key(KEY_V, paste_block);
        on_key(KEY_N, new_block);
        on_key(KEY_LEFT, [] { step_block(-1); });
        on_key(KEY_RIGHT, [] { step_block(1); });
        // `|=` keeps a `done` that ESC or 1 set earlier in the same pass.
        on_click([&](POINT click) { done |= block_editor_click(click); });
    }
}
