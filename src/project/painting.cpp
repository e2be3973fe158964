/*
 * Writes the selection into the current layer, copies map areas into brush slots, and keeps one
 * earlier state of the layer. Painting takes no snapshot itself, so a caller that wants undo takes
 * one first. `undo_swap` exchanges with whichever layer is current then, so that must still be the
 * layer of the snapshot.
 */
#include "project/painting.h"

#include "project/cells.h"
#include "project/selection.h"

#include <new>

RECT painted_area(const PROJECT &project, POINT at) {
    const BRUSH *brush = selected_brush(project);
    return brush ? rect_at(at, brush->width, brush->height) : rect_at(at, 1, 1);
}

void paint_cells(PROJECT &project, POINT at) {
    if (check_selection(project) != REFUSAL::NONE) return;
    const BRUSH *brush = selected_brush(project);
    for_each_point(overlap_of(painted_area(project, at), map_bounds(project)), [&](POINT target) {
        // Counted from the unclipped corner: with `at.x` at -2, map column 0 gets brush column 2.
        const CELL cell = brush ? brush_cell(*brush, {target.x - at.x, target.y - at.y}) : selected_cell(project);
        if (!brush || cell != 0) cell_at(project, target) = cell;
    });
}

bool grab_brush(PROJECT &project, RECT area) {
    area = overlap_of(area, map_bounds(project));
    if (width_of(area) < 1 || height_of(area) < 1) return false;
    BRUSH brush{static_cast<std::int16_t>(width_of(area)), static_cast<std::int16_t>(height_of(area)), {}};
    try {
        for_each_point(area, [&](POINT at) { brush.cells.push_back(cell_at(project, at)); });
    } catch (const std::bad_alloc &) {
        return false;
    }
    // Moved in only when complete, so a failure spares the slot. `current_brush` must be 1 to 8
    // here.
    project.brushes[project.current_brush - 1] = std::move(brush);
    return true;
}

void take_undo_snapshot(PROJECT &project) {
    try {
        project.undo_map = map_array(project);
    } catch (const std::bad_alloc &) {
        // An older snapshot left in place would undo too much.
        drop_undo_snapshot(project);
    }
}

void drop_undo_snapshot(PROJECT &project) { project.undo_map = LAYER{}; }

bool undo_swap(PROJECT &project) {
    if (project.undo_map.empty()) return false;
    project.undo_map.swap(map_array(project));
    return true;
}
