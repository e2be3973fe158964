// Which part of the map the view shows and which item a picker starts with,
// and the limits of both.
#pragma once

#include "project/project.h"

// The screen above the panel.
inline int map_area_height(const PROJECT &project) { return project.screen_height - project.panel_height; }

// Whole cells only.
inline int visible_columns(const PROJECT &project) { return project.screen_width / project.block_width; }
inline int visible_rows(const PROJECT &project) { return map_area_height(project) / project.block_height; }

inline POINT view_origin(const PROJECT &project) { return {project.map_scroll_x, project.map_scroll_y}; }

// `direction` is one step along one axis. `step_view` tells whether the view moved.
bool step_view(PROJECT &project, POINT direction);
void page_view(PROJECT &project, POINT direction);

void bring_view_into_map(PROJECT &project);

// A scroll beyond the item count goes back to the last item.
int picker_scroll_within(int scroll, int count);
