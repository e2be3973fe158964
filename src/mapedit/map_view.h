// The picture of the current layer: the view on the screen, the X on the cell under the pointer,
// and the whole layer in one bitmap. An animation shows its reference block in all of them.
#pragma once

#include "project/scrolling.h"
#include "ui/block_drawing.h"

// The screen above the panel, in pixels, and its whole cells.
inline RECT map_area() { return rect_at({}, project.screen_width, map_area_height(project)); }
inline RECT view_cells() { return rect_at({}, visible_columns(project), visible_rows(project)); }

// It may lie outside the map.
inline POINT map_cell_under(POINT pixel) { return pixel_to_grid(pixel) + view_origin(project); }

// The same, if it lies in the map and in a whole row of the view. The partial column counts.
std::optional<POINT> editable_cell_under(POINT pixel);

// Visits every whole cell of the view that names an animation.
void for_each_anim_in_view(const std::function<void(int anim, POINT pixel)> &visit);

// `area` is in view cells. Those outside the map are colour 0.
void draw_view_cells(RECT area);

void draw_map_view();

// The whole screen: the view and the panel.
void draw_map_editor();

// Draws only when the pointer has reached another cell. It moves the X cursor too.
void update_cell_readout();

// Null when the picture is too large.
BITMAP_PTR render_map_bitmap();
