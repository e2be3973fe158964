#include "mapedit/map_view.h"

#include "mapedit/panel.h"
#include "project/cells.h"

namespace {

bool in_whole_row(POINT view_cell) { return contains({0, visible_rows(project) - 1}, view_cell.y); }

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

} // namespace

void for_each_anim_in_view(const std::function<void(int anim, POINT pixel)> &visit) {
    for_each_point(view_cells(), [&](POINT view_cell) {
        const POINT at = view_cell + view_origin(project);
        if (!contains(map_bounds(project), at)) return;
        if (const std::optional<int> anim = cell_to_anim(project, cell_at(project, at)))
            visit(*anim, grid_to_pixel(view_cell));
    });
}

void draw_view_cells(RECT area) {
    BLOCK_CACHE cache;
    for_each_point(area, [&](POINT view_cell) {
        const POINT at = view_cell + view_origin(project);
        if (contains(map_bounds(project), at))
            draw_block_structure(cache, cell_picture(project, cell_at(project, at)), screen, grid_to_pixel(view_cell));
        else fill_rect(block_rect(grid_to_pixel(view_cell)), 0);
    });
}

void draw_map_view() {
    const HIDDEN_POINTER hidden;
    draw_view_cells(view_cells());
    if (editor.reveal_anims) mark_anim_cells();
    editor.cursor_cell = NO_CELL;
    update_cell_readout();
}

void draw_cell_cursor(POINT view_cell) {
    if (!editor.grid_flag || view_cell == editor.cursor_cell) return;
    if (in_whole_row(editor.cursor_cell)) draw_view_cells(rect_at(editor.cursor_cell, 1, 1));
    editor.cursor_cell = view_cell;
    if (in_whole_row(view_cell)) draw_cross(block_rect(grid_to_pixel(view_cell)));
}

BITMAP_PTR render_map_bitmap() {
    const POINT size = grid_to_pixel({project.map_width, project.map_height});
    BITMAP_PTR bitmap = make_bitmap(size.x, size.y);
    if (!bitmap) return nullptr;
    BLOCK_CACHE cache;
    for_each_point(map_bounds(project), [&](POINT at) {
        draw_block_structure(cache, cell_picture(project, cell_at(project, at)), bitmap.get(), grid_to_pixel(at));
    });
    return bitmap;
}
