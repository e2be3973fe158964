// What a cell names and shows, and the one walk over all cells.
// A loaded map may hold values that name nothing: they are kept, never followed, and show block 0.
#pragma once

#include "project/project.h"

// These are wider than a cell, which holds only blocks up to 1023 and animations up to 2047.
constexpr int block_to_cell(int block) { return block * BLOCK_STRUCTURE_SIZE; }
constexpr int anim_to_cell(int anim) { return -(anim + 1) * ANIM_STRUCTURE_SIZE; }

inline std::optional<int> cell_to_block(const PROJECT &project, std::int32_t cell) {
    const int block = cell / BLOCK_STRUCTURE_SIZE;
    if (cell < 0 || cell % BLOCK_STRUCTURE_SIZE != 0 || block >= block_structure_count(project)) return std::nullopt;
    return block;
}

inline std::optional<int> cell_to_anim(const PROJECT &project, CELL cell) {
    const int anim = -cell / ANIM_STRUCTURE_SIZE - 1;
    if (cell >= 0 || cell % ANIM_STRUCTURE_SIZE != 0 || anim >= anim_count(project)) return std::nullopt;
    return anim;
}

// The number of the block structure to draw for a frame, an animation at rest, or a cell.
inline int frame_picture(const PROJECT &project, std::int32_t frame) {
    return cell_to_block(project, frame).value_or(0);
}

inline int anim_picture(const PROJECT &project, int anim) {
    return frame_picture(project, reference_block(project.anim_data, anim));
}

inline int cell_picture(const PROJECT &project, CELL cell) {
    const std::optional<int> anim = cell_to_anim(project, cell);
    return anim ? anim_picture(project, *anim) : frame_picture(project, cell);
}

inline RECT map_bounds(const PROJECT &project) { return rect_at({}, project.map_width, project.map_height); }

inline std::size_t cell_index(const PROJECT &project, POINT at) {
    return static_cast<std::size_t>(at.y) * project.map_width + at.x;
}

inline CELL &cell_at(PROJECT &project, POINT at) { return map_array(project)[cell_index(project, at)]; }
inline CELL cell_at(const PROJECT &project, POINT at) { return map_array(project)[cell_index(project, at)]; }

inline CELL brush_cell(const BRUSH &brush, POINT at) { return brush.cells[at.y * brush.width + at.x]; }

// Every layer, every brush and the undo snapshot. A visitor that always assigns, rather than only
// under an `if`, lets the compiler handle many cells at a time.
template <typename VISIT> void for_each_cell(PROJECT &project, VISIT visit) {
    for (LAYER &layer : project.map_layers) std::ranges::for_each(layer, visit);
    for (BRUSH &brush : project.brushes) std::ranges::for_each(brush.cells, visit);
    std::ranges::for_each(project.undo_map, visit);
}
