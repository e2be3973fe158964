/*
 * Cuts a picture into block-sized tiles, drops the empty ones and copies the rest into consecutive
 * graphics of the project. The tiles are counted and checked against the limits while the project
 * is still untouched. Then room is made, the colour map is taken over at 8 bits, and the tiles are
 * stored.
 */
#include "project/tiles.h"

#include "project/graphics.h"
#include "project/ui_colours.h"

namespace {

constexpr PIXEL OUTSIDE_PICTURE = ~PIXEL{0};

PIXEL picture_pixel(const PICTURE &picture, POINT at) {
    // Tiles at the right and bottom edges may stick out. With blocks 16 wide, a picture 40 wide
    // gives columns at 0, 16 and 32, and the last one reads x 40 to 47 from outside.
    if (at.x >= picture.width || at.y >= picture.height) return OUTSIDE_PICTURE;
    return picture.pixels[at.y * picture.width + at.x];
}

bool is_empty(const PICTURE &picture, RECT tile) {
    PIXEL bits = 0;
    for_each_point(tile, [&](POINT at) { bits |= picture_pixel(picture, at); });
    return bits == 0;
}

std::vector<RECT> cut_into_tiles(const PROJECT &project, const PICTURE &picture) {
    std::vector<RECT> tiles;
    for (int y = 0; y < picture.height; y += project.block_height)
        for (int x = 0; x < picture.width; x += project.block_width)
            tiles.push_back(rect_at({x, y}, project.block_width, project.block_height));
    return tiles;
}

void store_tile(PROJECT &project, int gfx, const PICTURE &picture, RECT tile) {
    for_each_point(tile, [&](POINT at) {
        set_gfx_pixel(project, gfx, {at.x - tile.left, at.y - tile.top}, picture_pixel(picture, at));
    });
}

void adopt_colour_map(PROJECT &project, const COLOUR_MAP &colour_map) {
    // The new map goes in first, because set_ui_colours judges the contrast by the project's map.
    project.colour_map = colour_map;
    const PIXEL brightest = brightest_entry(colour_map);
    const PIXEL light = brightness(colour_map[brightest]) > 0 ? brightest : project.ui_light_colour;
    set_ui_colours(project, {light, project.ui_dark_colour});
}

} // namespace

IMPORT_RESULT import_tiles(PROJECT &project, const PICTURE &picture, IMPORT_MODE mode) {
    std::vector<RECT> tiles = cut_into_tiles(project, picture);
    const auto skipped = static_cast<int>(std::erase_if(tiles, [&](RECT tile) { return is_empty(picture, tile); }));
    const auto imported = static_cast<int>(tiles.size());
    // With 10 graphics and 5 tiles, REPLACE fills 1 to 5 and the resize below leaves 6, while the
    // other modes fill 10 to 14 and leave 15. Graphic 0 is never written.
    const int first_gfx = mode == IMPORT_MODE::REPLACE ? 1 : block_gfx_count(project);
    const int block_total = block_structure_count(project) + (mode == IMPORT_MODE::NEW_STRUCTURES ? imported : 0);
    if (const REFUSAL refusal = check_gfx_count(project, first_gfx + imported); refusal != REFUSAL::NONE)
        return {refusal};
    if (block_total > MAX_BLOCK_STRUCTURES) return {REFUSAL::TOO_MANY_BLOCKS};

    // The allocations come first: nothing can fail after them.
    project.block_structures.reserve(block_total);
    project.block_gfx.resize(gfx_to_offset(project, first_gfx + imported));

    if (project.colour_depth == INDEXED_DEPTH) adopt_colour_map(project, picture.colour_map);
    for (int gfx = first_gfx; const RECT tile : tiles) {
        store_tile(project, gfx, picture, tile);
        if (mode == IMPORT_MODE::NEW_STRUCTURES)
            project.block_structures.push_back({.bg_gfx = gfx_to_offset(project, gfx)});
        ++gfx;
    }
    return {REFUSAL::NONE, imported, skipped};
}
