#include "mapedit/paint_tools.h"

#include "mapedit/map_view.h"
#include "project/painting.h"
#include "project/selection.h"
#include "ui/dialogs.h"
#include "ui/input.h"

namespace {

// A single cell may stand in the partial column at the screen's edge, but a brush must fit the view.
void paint_at_mouse(POINT pointer, POINT &last_painted_cell) {
    const std::optional<POINT> cell = editable_cell_under(pointer);
    if (!cell || cell == last_painted_cell) return;
    last_painted_cell = *cell;

    const HIDDEN_POINTER hidden;
    update_cell_readout();
    const RECT area = painted_area(project, pixel_to_grid(pointer));
    if (selected_brush(project) && !contains(view_cells(), {area.right, area.bottom})) return;
    paint_cells(project, *cell);
    draw_view_cells(area);
}

} // namespace

void paint_stroke(POINT press) {
    if (!accepted(check_selection(project))) return;
    take_undo_snapshot(project);
    POINT last_painted_cell = NO_CELL;
    POINT pointer = press;
    // The press itself always paints, even if it is over by the time a large layer has been copied.
    do {
        paint_at_mouse(pointer, last_painted_cell);
        pointer = mouse_position();
        vsync();
    } while (left_button_down());
}

void fill_at_mouse(FILL_MODE mode) {
    const POINT seed = map_cell_under(mouse_position());
    if (!accepted(check_selection(project))) return;
    take_undo_snapshot(project);
    flood_fill(project, seed, mode);
    draw_map_editor();
}

void undo_or_redo() {
    if (undo_swap(project)) draw_map_editor();
}
