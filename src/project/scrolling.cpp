/*
 * Moves the view over the map by steps or pages and keeps it within limits that depend on the
 * screen, panel and block sizes. Steps and pages both end in `scroll_view`. The block sides must
 * not be 0, since the visible cells come from dividing by them.
 */
#include "project/scrolling.h"

namespace {

// With 100 columns of which 20 are visible, the last origin is 80. A map smaller than the view
// gives 0, which also keeps the bounds of `std::clamp` in order.
POINT last_origin(const PROJECT &project) {
    return {std::max(project.map_width - visible_columns(project), 0),
            std::max(project.map_height - visible_rows(project), 0)};
}

// A change to a larger screen can leave the view beyond `last`, so only the limit ahead counts.
int scrolled(int scroll, int distance, int last) {
    return distance > 0 ? std::min(scroll + distance, last) : std::max(scroll + distance, 0);
}

void scroll_view(PROJECT &project, POINT distance) {
    const POINT last = last_origin(project);
    project.map_scroll_x = scrolled(project.map_scroll_x, distance.x, last.x);
    project.map_scroll_y = scrolled(project.map_scroll_y, distance.y, last.y);
}

} // namespace

// Refuses a step past the edge, whereas `page_view` goes as far as it can.
bool step_view(PROJECT &project, POINT direction) {
    const POINT next = view_origin(project) + direction;
    const POINT last = last_origin(project);
    if (next.x < 0 || next.y < 0) return false;
    if ((direction.x > 0 && next.x > last.x) || (direction.y > 0 && next.y > last.y)) return false;
    scroll_view(project, direction);
    return true;
}

void page_view(PROJECT &project, POINT direction) {
    scroll_view(project, {direction.x * visible_columns(project), direction.y * visible_rows(project)});
}

void bring_view_into_map(PROJECT &project) {
    const POINT last = last_origin(project);
    project.map_scroll_x = std::clamp(project.map_scroll_x, 0, last.x);
    project.map_scroll_y = std::clamp(project.map_scroll_y, 0, last.y);
}

// With 10 items, 11 becomes 9 while 10 stays. Without items the result is 0, not -1.
int picker_scroll_within(int scroll, int count) { return std::max(scroll > count ? count - 1 : scroll, 0); }
