/*
 * Edits one animation, the current one of the global `project`: its type, delay, reference block
 * and frames. The loop sends clicks to the header, the frame grid or the Done button by their
 * height, and a right click opens the block chooser to insert frames. `frame_cursor` is where the
 * next frame goes in; it lives in frame_editor_screen and is passed by reference to what moves it.
 * Small header changes redraw their own box, while anything that changes the frames or covers the
 * screen ends in draw_frame_editor.
 */
#include "animedit/frame_editor.h"

#include "animedit/anim_header.h"
#include "project/scrolling.h"
#include "project/text.h"
#include "ui/button_bar.h"
#include "ui/dialogs.h"
#include "ui/input.h"
#include "ui/picker.h"

namespace {

enum ACTION { DONE };
constexpr BAR_BUTTON<ACTION> DONE_BUTTON{
    .action = DONE, .label = "Done", .label_x = -39, .box = {-47, -1}, .clicks = {-47, -1}};

// The header's columns count from the right edge of the reference block.
constexpr RANGE TYPE_BOX{4, 51};
constexpr RANGE PLUS_BOX{108, 123};
constexpr RANGE DELAY_BOX{125, 146};
constexpr RANGE MINUS_BOX{148, 163};
constexpr int TYPE_NAME_X = 8;
constexpr int DELAY_LABEL_X = 60;
constexpr int PLUS_X = 112;
constexpr int DELAY_X = 128;
constexpr int MINUS_X = 152;

constexpr PICKER BLOCK_PICKER{ITEMS::BLOCKS};

// Shifts columns counted from the reference block to screen columns. With blocks 16 wide, PLUS_BOX
// goes from 108..123 to 124..139.
RECT control_box(RANGE columns) { return header_box(columns.first, columns.last) + POINT{project.block_width, 0}; }

void draw_control_text(const std::string &text, int x, TEXT_STYLE style = DARK_ON_LIGHT) {
    draw_text(text, {project.block_width + x, header_text_y()}, style);
}

// The delay box is missing here because draw_delay fills it solid, edges included.
void draw_control_frames() {
    const HIDDEN_POINTER hidden;
    for (const RANGE box : {TYPE_BOX, PLUS_BOX, MINUS_BOX}) frame_rect(control_box(box), dark());
}

void draw_delay() {
    const HIDDEN_POINTER hidden;
    // Filled before the text is drawn, so the digits of the previous delay do not show through.
    fill_rect(control_box(DELAY_BOX), dark());
    draw_control_text(decimal_digits(current_anim_head(project).delay, 2), DELAY_X, LIGHT_ON_DARK);
}

void draw_type() {
    const HIDDEN_POINTER hidden;
    // Fills only the inside, which keeps the frame that draw_control_frames drew around it.
    fill_rect(inside_of(control_box(TYPE_BOX)), light());
    draw_control_text(anim_type_name(current_anim_head(project).type), TYPE_NAME_X);
}

// The band comes first, as the rest is drawn on top of it.
void draw_frame_header() {
    draw_reference_band();
    draw_control_frames();
    draw_anim_number();
    draw_delay();
    draw_type();
    draw_control_text("Delay", DELAY_LABEL_X);
    draw_control_text("+", PLUS_X);
    draw_control_text("-", MINUS_X);
}

// The grid has every row that begins above the bar. Frames that outnumber its cells start over at the
// first, so only the last of them are seen.
void draw_frames() {
    // Rounds up, so a row that is cut off by the bar still counts: a height of 150 with blocks of
    // 16 gives (150 + 15) / 16 = 10 rows.
    const int rows = (bar_top() - header_height() + project.block_height - 1) / project.block_height;
    const int cells = rows * visible_columns(project);
    const int count = current_frame_count();
    // Skips frames that later ones would cover. With 60 cells and 70 frames it draws 10 to 69, and
    // 60 to 69 land in cells 0 to 9.
    for (int frame = std::max(count - cells, 0); frame < count; ++frame) {
        const POINT at = grid_cell_corner(header_height(), frame % cells);
        draw_frame(frame, at);
        draw_grid_bevel(at);
    }
    // "E" marks the end, in the cell after the last frame: 70 frames on 60 cells put it in 69 % 60
    // + 1 = 10. Adding 1 after the remainder means that 60 frames give 60 and not 0, where it
    // would cover a frame.
    draw_letter_cell("E", grid_cell_corner(header_height(), count == 0 ? 0 : (count - 1) % cells + 1));
}

void draw_insertion_arrow(int frame_cursor) {
    const RECT cell = block_rect(grid_cell_corner(header_height(), frame_cursor));
    // The cursor does not wrap as the frames do, so its cell can lie below the screen.
    if (cell.top >= project.screen_height) return;
    const POINT tip{cell.left + project.block_width / 2, cell.top + project.block_height / 2};
    triangle(screen, cell.left, cell.top, cell.left, cell.bottom, tip.x, tip.y, dark());
    // A smaller light triangle inside the dark one leaves a dark rim, which keeps the arrow
    // visible on any block.
    triangle(screen, cell.left + 1, cell.top + 2, cell.left + 1, cell.bottom - 2, tip.x - 2, tip.y, light());
}

void draw_frame_editor(int frame_cursor) {
    const HIDDEN_POINTER hidden;
    clear_bitmap(screen);
    draw_button(DONE_BUTTON);
    draw_text("1st lclick = set, 2nd lclick = del", on_screen(POINT{0, -15}), LIGHT_ON_DARK);
    draw_text("rclick = select blocks to insert", on_screen(POINT{0, -7}), LIGHT_ON_DARK);
    draw_frame_header();
    draw_frames();
    draw_insertion_arrow(frame_cursor);
}

// A new page is drawn over the old one here, and only a step back clears the screen first.
int pick_block() {
    // The scroll position of the page now on the screen. The callback updates it after each
    // drawing, so the next call can tell in which direction the list moved.
    int shown_scroll = project.block_picker_scroll;
    return wait_for_pick(BLOCK_PICKER, [&shown_scroll] {
        const HIDDEN_POINTER hidden;
        if (project.block_picker_scroll < shown_scroll) clear_bitmap(screen);
        draw_picker(BLOCK_PICKER);
        shown_scroll = project.block_picker_scroll;
    });
}

void add_frames_in_order(int &frame_cursor) {
    draw_chooser(BLOCK_PICKER, "lclick=Blocks added in order,rclick=done");
    // The right click that led here must be released first, or it would end the choosing at once.
    wait_while(right_button_down);
    // The cursor moves on only after an accepted insert, so blocks keep the order of the clicks:
    // from cursor 2, the first goes in at 2 and the next at 3.
    for (int block = pick_block(); block != NO_ITEM; block = pick_block())
        if (accepted(insert_anim_frame(project.anim_data, project.current_anim, frame_cursor, block_to_cell(block))))
            ++frame_cursor;
    draw_frame_editor(frame_cursor);
    // The main loop polls the right button, so the click that ended the choosing would otherwise
    // start it again.
    wait_while(right_button_down);
}

void choose_reference_block(int frame_cursor) {
    draw_chooser(BLOCK_PICKER, "Left click 'reference' block");
    wait_while(left_button_down);
    if (const int block = pick_block(); block != NO_ITEM)
        set_reference_block(project.anim_data, project.current_anim, block_to_cell(block));
    draw_frame_editor(frame_cursor);
    // The right click that cancels must not go on to add frames.
    wait_while(right_button_down);
}

void header_click(int x, int frame_cursor) {
    // Leaves out the outermost column on each side, so PLUS_BOX answers from 109 to 122, counted
    // from the reference block.
    const auto within = [x](RANGE box) { return contains({box.first + 1, box.last - 1}, x - project.block_width); };
    // The box is tested first, so a click elsewhere never changes the delay. The number is redrawn
    // only if it did change.
    if (within(PLUS_BOX) && increase_anim_delay(project)) draw_delay();
    if (within(MINUS_BOX) && decrease_anim_delay(project)) draw_delay();
    if (within(TYPE_BOX)) {
        cycle_anim_type(project);
        draw_type();
    }
    if (x < project.block_width + 2) choose_reference_block(frame_cursor);
}

// The first click on a frame moves the cursor there, and the second deletes it.
void frame_grid_click(POINT click, int &frame_cursor) {
    const int frame = grid_hit_test(header_height(), click);
    // A click on the cell just after the last frame is accepted, which lets the cursor stand at
    // the end for appending. There a second click finds nothing to delete and returns.
    if (frame != frame_cursor && frame <= current_frame_count()) frame_cursor = frame;
    else if (frame < current_frame_count()) delete_anim_frame(project.anim_data, project.current_anim, frame);
    else return;
    draw_frame_editor(frame_cursor);
}

// True for the button that leaves the screen.
bool frame_editor_click(POINT click, int &frame_cursor) {
    draw_control_frames(); // the texts cover parts of them when blocks are low
    if (click.y < header_height()) header_click(click.x, frame_cursor);
    else if (click.y < bar_top()) frame_grid_click(click, frame_cursor);
    return click.y > bar_top() && answers_column(DONE_BUTTON, click.x);
}

} // namespace

void frame_editor_screen() {
    // Each visit starts with the cursor before the first frame.
    int frame_cursor = 0;
    draw_frame_editor(frame_cursor);
    wait_while(left_button_down);

    for (bool done = false; !done; idle()) {
        on_key(KEY_ESC, [&] { done = true; });
        on_key(KEY_G, [&] {
            toggle_grid();
            draw_frame_editor(frame_cursor);
        });
        on_click([&](POINT click) { done |= frame_editor_click(click, frame_cursor); });
        // Tested on each pass, wherever the pointer is, and not through on_click.
        if (right_button_down()) add_frames_in_order(frame_cursor);
    }
}
