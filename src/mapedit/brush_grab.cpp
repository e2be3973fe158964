/*
 * Fills brush slots from the map: a press in the panel chooses the slot, and a drag over the map
 * marks the cells that grab_brush takes. A picture of the map area is kept from entry and put back
 * before each new frame, so moving the frame does not need the map to be rendered again.
 * project.current_brush is the working choice during the loop, while the brush to leave with is
 * held apart and set at the end.
 */
#include "mapedit/brush_grab.h"

#include "mapedit/map_view.h"
#include "mapedit/panel.h"
#include "project/painting.h"
#include "ui/button_bar.h"
#include "ui/input.h"

namespace {

enum ACTION { DONE };
constexpr BAR_BUTTON<ACTION> DONE_BUTTON{
    .action = DONE, .label = "Done", .label_x = -40, .box = {-48, -1}, .clicks = {-47, -1}};

void draw_grab_panel() {
    const HIDDEN_POINTER hidden;
    fill_rect(on_screen(RECT{0, -project.panel_height, -1, -1}), dark());
    draw_button(DONE_BUTTON);
    draw_text("Click number, then grab it", {8, bar_text_y()}, LIGHT_ON_DARK);
    draw_brush_buttons();
}

void draw_grab_frame(RECT cells) {
    const auto [left, top] = grid_to_pixel({cells.left, cells.top});
    // The far corner is the start of the next cell less one pixel. With blocks 16 wide, cells 2 to
    // 3 run from column 32 to 4 * 16 - 1 = 63.
    const auto [right, bottom] = grid_to_pixel({cells.right + 1, cells.bottom + 1}) + POINT{-1, -1};
    vline(screen, left, top, bottom, light());
    hline(screen, left, top, right, light());
    vline(screen, left + 1, top + 1, bottom, dark());
    hline(screen, left + 1, top + 1, right, dark());
    hline(screen, left + 2, bottom, right, dark());
    vline(screen, right, top + 1, bottom, dark());
    hline(screen, left + 2, bottom - 1, right - 1, light());
    vline(screen, right - 1, top + 2, bottom - 1, light());
}

// A row that touches the panel can be painted, but not grabbed.
bool can_grab(POINT view_cell) { return (view_cell.y + 1) * project.block_height < map_area_height(project); }

// Gives the view cells that the frame holds when the button is released.
RECT drag_frame(POINT anchor, const BITMAP_PTR &view) {
    // Putting the picture back wipes the previous frame; without cells, that is all it does.
    const auto show_frame = [&view](std::optional<RECT> cells) {
        const HIDDEN_POINTER hidden;
        draw_bitmap(view, screen, {});
        if (cells) draw_grab_frame(*cells);
    };
    POINT corner = anchor;
    show_frame(rect_between(anchor, corner));
    on_drag([&](POINT pointer) {
        const POINT cell = pixel_to_grid(pointer);
        // Over a cell that cannot be grabbed the frame keeps its last good corner, and movement
        // within one cell causes no redraw.
        if (!can_grab(cell) || cell == corner) return;
        corner = cell;
        show_frame(rect_between(anchor, corner));
    });
    show_frame(std::nullopt);
    return rect_between(anchor, corner);
}

void choose_slot(POINT click) {
    const int brush = brush_slot_hit_test(click);
    // The middle row of the panel chooses nothing, and neither does a click on the slot already
    // selected.
    if (click.y == panel_middle() || brush == NO_BRUSH || brush == project.current_brush) return;
    project.current_brush = brush;
    draw_brush_buttons();
}

} // namespace

void brush_grab_screen() {
    // Must be taken before anything is drawn. If the copy cannot be made, the screen ends with the
    // brush unchanged.
    const BITMAP_PTR view = copy_from_screen(map_area());
    if (!view) return;
    int brush_on_leaving = project.current_brush;
    draw_grab_panel();
    wait_while(left_button_down);
    for (;; idle()) {
        if (!left_button_down()) continue;
        const POINT press = mouse_position();
        // A press exactly on this row goes to the other branch, where can_grab turns it down: at
        // height 400 with blocks of 16, (25 + 1) * 16 = 416 is not below 400.
        if (press.y > map_area_height(project)) {
            if (answers_column(DONE_BUTTON, press.x)) break;
            choose_slot(press);
        } else if (can_grab(pixel_to_grid(press)) && project.current_brush != NO_BRUSH) {
            const RECT cells = drag_frame(pixel_to_grid(press), view);
            // The frame is in cells of the view, and adding the origin gives map cells: with the
            // view at {10, 5}, view cell {2, 3} is map cell {12, 8}. Only a successful grab
            // changes the brush to leave with.
            if (grab_brush(project, cells + view_origin(project))) brush_on_leaving = project.current_brush;
        }
    }
    project.current_brush = brush_on_leaving;
}
