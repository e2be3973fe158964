/*
 * Resets the project, sets up new maps and picks the screen size. `create_map` starts from
 * `free_map`, which swaps in a fresh project and carries over the few values that outlive a map.
 * It does not call `new_map_faults`, so the sizes have to be checked beforehand.
 */
#include "project/project.h"

#include "project/ui_colours.h"

#include <new>

namespace {

constexpr POINT MAX_SCREEN{7680, 4320};
constexpr POINT SMALL_MAP_SCREEN{320, 240};
constexpr int LARGE_PANEL_FROM_WIDTH = 640;
constexpr int MAX_NEW_MAP_SIDE = 8000;

} // namespace

int panel_height_for(int screen_width) { return screen_width >= LARGE_PANEL_FROM_WIDTH ? LARGE_PANEL : SMALL_PANEL; }

void set_screen_size(PROJECT &project, int width, int height) {
    project.screen_width = width;
    project.screen_height = height;
    project.panel_height = panel_height_for(width);
}

// `set_screen_size` derives a panel height from the width, so a valid `panel_height` is applied
// after it. The last test looks only at a side that has the usual length: 16 columns of 32 pixels
// make 512, less than 640, and the screen becomes 320 by 240 with the small panel, whatever panel
// was passed.
void fit_screen(PROJECT &project, POINT size, int panel_height) {
    if (!contains({MIN_SCREEN_WIDTH, MIN_SCREEN_HEIGHT, MAX_SCREEN.x, MAX_SCREEN.y}, size)) size = USUAL_SCREEN;
    set_screen_size(project, size.x, size.y);
    if (panel_height == SMALL_PANEL || panel_height == LARGE_PANEL) project.panel_height = panel_height;
    if ((size.x == USUAL_SCREEN.x && project.map_width * project.block_width < size.x) ||
        (size.y == USUAL_SCREEN.y && project.map_height * project.block_height < size.y))
        set_screen_size(project, SMALL_MAP_SCREEN.x, SMALL_MAP_SCREEN.y);
}

void free_map(PROJECT &project) {
    PROJECT empty;
    // Fields not carried over here fall back to their defaults. That includes `current_layer`, so
    // `create_map` builds layer 0.
    for (const auto kept : {&PROJECT::colour_depth, &PROJECT::screen_width, &PROJECT::screen_height,
                            &PROJECT::panel_height, &PROJECT::map_scroll_x, &PROJECT::map_scroll_y,
                            &PROJECT::block_picker_scroll, &PROJECT::gfx_picker_scroll, &PROJECT::current_block})
        empty.*kept = project.*kept;
    empty.block_clipboard = project.block_clipboard;
    reset_ui_colours(empty);
    project = std::move(empty);
}

// Goes through all checks instead of stopping at the first, so one call can give several messages.
// The limits themselves pass: a width of 8000 is accepted, 8001 is not.
std::vector<std::string_view> new_map_faults(MAP_SIZES sizes) {
    std::vector<std::string_view> faults;
    const auto check = [&faults](bool sound, std::string_view message) {
        if (!sound) faults.push_back(message);
    };
    check(sizes.map_width >= MIN_MAP_WIDTH, refusal_message(REFUSAL::MAP_TOO_NARROW));
    check(sizes.map_height >= MIN_MAP_HEIGHT, refusal_message(REFUSAL::MAP_TOO_LOW));
    check(sizes.block_width >= BLOCK_SIDES.first, "Block width too small (min 8)");
    check(sizes.block_height >= BLOCK_SIDES.first, "Block height too small (min 8)");
    check(sizes.map_width <= MAX_NEW_MAP_SIDE, "Map width too big (max 8000)");
    check(sizes.map_height <= MAX_NEW_MAP_SIDE, "Map height too big (max 8000)");
    check(sizes.block_width <= BLOCK_SIDES.last, "Block width too big (max 128)");
    check(sizes.block_height <= BLOCK_SIDES.last, "Block height too big (max 128)");
    return faults;
}

ERROR_CODE create_map(PROJECT &project, MAP_SIZES sizes) {
    free_map(project);
    project.map_width = sizes.map_width;
    project.map_height = sizes.map_height;
    project.block_width = sizes.block_width;
    project.block_height = sizes.block_height;
    // `free_map` keeps these values for the old view, but a new map starts at its origin.
    project.map_scroll_x = project.map_scroll_y = 0;
    project.block_picker_scroll = project.gfx_picker_scroll = 0;
    project.current_block = 0;
    try {
        // One zeroed graphic and one block structure, so that the zeros filling the layer refer to
        // something. `gfx_size` needs the block sides set above and the depth that `free_map`
        // kept: 8 by 8 at 16 bits takes 128 bytes.
        project.block_gfx.resize(gfx_size(project));
        project.block_structures.resize(1);
        // Comes last because `has_map` looks at this layer: if memory runs out, it stays empty and
        // there is no map.
        map_array(project).resize(layer_size(project));
    } catch (const std::bad_alloc &) {
        return ERROR_NO_MEMORY;
    }
    return ERROR_NONE;
}
