/*
 * Draws the cells of the current layer, either row by row to the screen or all at once into a
 * bitmap, through one shared helper. A pixel becomes a view cell, and adding the view's origin
 * makes that a map cell. `editor.cursor_cell` remembers the view cell that carries the X and
 * `editor.status_cell` the map cell last read out; comparing with them avoids needless drawing.
 */
#include "mapedit/map_view.h"

#include "mapedit/panel.h"
#include "project/cells.h"
#include "ui/input.h"

namespace {

// Looks at the row only, so a cell in the partial column passes.
bool in_whole_row(POINT view_cell) { return contains({0, visible_rows(project) - 1}, view_cell.y); }

// From the top-left corner of `dest`. Cells outside the map are left out.
void draw_map_cells(BLOCK_CACHE &cache, RECT cells, BITMAP *dest) {
    for_each_point(overlap_of(cells, map_bounds(project)), [&](POINT at) {
        // Measured from `cells`, not from the overlap. With `cells` starting at column 95 of a map
        // 100 wide, columns 95 to 99 land in places 0 to 4 and the rest of `dest` stays as it was.
        const POINT corner = grid_to_pixel({at.x - cells.left, at.y - cells.top});
        draw_block_structure(cache, cell_picture(project, cell_at(project, at)), dest, corner);
    });
}

void mark_anim_cells() {
    for_each_anim_in_view([](int, POINT at) { draw_centred_letter("A", at); });
}

// The light diagonals come last, so that the dark edging of one does not cut the other.
void draw_cross(RECT cell) {
    const auto [left, top, right, bottom] = cell;
    line(screen, left + 1, top, right, bottom - 1, dark());
    line(screen, left + 1, bottom, right, top + 1, dark());
    line(screen, left, top + 1, right - 1, bottom, dark());
    line(screen, left, bottom - 1, right - 1, top, dark());
    line(screen, left, top, right, bottom, light());
    line(screen, left, bottom, right, top, light());
}

// The old X is wiped by drawing its map cell again. A cell below the whole rows is remembered but
// not drawn, since the drawing would run into the panel.
void draw_cell_cursor(POINT view_cell) {
    if (!editor.grid_flag || view_cell == editor.cursor_cell) return;
    if (in_whole_row(editor.cursor_cell)) draw_view_cells(rect_at(editor.cursor_cell, 1, 1));
    editor.cursor_cell = view_cell;
    if (in_whole_row(view_cell)) draw_cross(block_rect(grid_to_pixel(view_cell)));
}

} // namespace

std::optional<POINT> editable_cell_under(POINT pixel) {
    const POINT cell = map_cell_under(pixel);
    if (!in_whole_row(pixel_to_grid(pixel)) || !contains(map_bounds(project), cell)) return std::nullopt;
    return cell;
}

void for_each_anim_in_view(const std::function<void(int anim, POINT pixel)> &visit) {
    for_each_point(view_cells(), [&](POINT view_cell) {
        const POINT at = view_cell + view_origin(project);
        // Has to come before `cell_at`, so that no cell outside the map is read.
        if (!contains(map_bounds(project), at)) return;
        if (const std::optional<int> anim = cell_to_anim(project, cell_at(project, at)))
            visit(*anim, grid_to_pixel(view_cell));
    });
}

// A row at a time, because every blit to the screen is also a request to the X server.
void draw_view_cells(RECT area) {
    const POINT size = grid_to_pixel({width_of(area), 1});
    const BITMAP_PTR strip = make_bitmap(size.x, size.y);
    if (!strip) return;
    BLOCK_CACHE cache;
    for (POINT first{area.left, area.top}; first.y <= area.bottom; ++first.y) {
        // Cells outside the map are skipped, and would otherwise show what the row before left in
        // the strip.
        clear_bitmap(strip.get());
        draw_map_cells(cache, rect_at(first + view_origin(project), width_of(area), 1), strip.get());
        draw_bitmap(strip, screen, grid_to_pixel(first));
    }
}

void draw_map_view() {
    const HIDDEN_POINTER hidden;
    draw_view_cells(view_cells());
    if (editor.reveal_anims) mark_anim_cells();
    // The new picture has covered the X, so there is no old cell to restore.
    editor.cursor_cell = NO_CELL;
    update_cell_readout();
}

void draw_map_editor() {
    const HIDDEN_POINTER hidden;
    clear_bitmap(screen);
    set_editor_palette();
    draw_button_panel();
    draw_map_view();
}

void update_cell_readout() {
    const POINT pointer = mouse_position();
    const POINT cell = map_cell_under(pointer);
    // Map cells are compared, so a scroll under a resting pointer counts as a move: one column to
    // the right turns (5, 3) into (6, 3).
    if (cell == editor.status_cell) return;
    const HIDDEN_POINTER hidden;
    draw_cell_cursor(pixel_to_grid(pointer));
    // Over the panel the numbers are left out.
    draw_readout(contains(map_area(), pointer) ? std::optional(cell) : std::nullopt);
    editor.status_cell = cell;
}

BITMAP_PTR render_map_bitmap() {
    const POINT size = grid_to_pixel({project.map_width, project.map_height});
    BITMAP_PTR bitmap = make_bitmap(size.x, size.y);
    if (!bitmap) return nullptr;
    BLOCK_CACHE cache;
    // With the map's own bounds no cell is left out, and cell (0, 0) comes to the bitmap's
    // top-left corner.
    draw_map_cells(cache, map_bounds(project), bitmap.get());
    return bitmap;
}
