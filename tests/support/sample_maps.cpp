/*
 * Builds maps through the project's own operations and throws as soon as one is refused, so a test
 * never goes on with a half-made map. Colours, graphics and blocks share one numbering, which lets
 * a test tell from a pixel which block is shown.
 */
#include "support/sample_maps.h"

#include "project/gfx_operations.h"
#include "project/graphics.h"

#include <stdexcept>

namespace {

constexpr int SAMPLE_COLOURS = 216;

void insist(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the sample map can't be built");
}

} // namespace

COLOUR sample_colour(int number) {
    // The number is read as three digits in base 6, red first: 3 gives {152, 0, 0}, 6 gives {0,
    // 200, 0}, and 216 is black again.
    constexpr std::array<std::uint8_t, 6> LEVELS{0, 200, 96, 152, 48, 224};
    return {LEVELS[number % 6], LEVELS[number / 6 % 6], LEVELS[number / 36 % 6]};
}

PIXEL sample_pixel(const PROJECT &map, int number) {
    if (map.colour_depth == INDEXED_DEPTH) return number % SAMPLE_COLOURS;
    return colour_to_pixel(sample_colour(number), map.colour_depth);
}

PROJECT sample_map(int depth, int block_count, MAP_SIZES sizes) {
    PROJECT map;
    map.colour_depth = depth;
    insist(create_map(map, sizes) == ERROR_NONE);
    for (int entry = 0; entry < SAMPLE_COLOURS; ++entry) map.colour_map[entry] = sample_colour(entry);
    // Block 0 comes with the new map, so adding starts at 1 and block and graphic numbers stay
    // equal.
    for (int block = 1; block < block_count; ++block) {
        insist(new_gfx(map, 0) == REFUSAL::NONE);
        clear_gfx(map, block, sample_pixel(map, block));
        map.block_structures.push_back({.bg_gfx = gfx_to_offset(map, block)});
    }
    return map;
}

void add_anim(PROJECT &map, std::uint8_t type, int delay, int reference, const std::vector<int> &frames) {
    const auto ticks = static_cast<std::int8_t>(delay);
    // The reference block goes first in the data and the frames follow it. The counter starts at
    // the full delay.
    ANIM_CLIPBOARD content{{.type = type, .delay = ticks, .counter = ticks}, {block_to_cell(reference)}};
    for (const int frame : frames) content.data.push_back(block_to_cell(frame));
    insist(insert_anim(map.anim_data, anim_count(map), content) == REFUSAL::NONE);
}

std::vector<int> frames_of(const PROJECT &map, int anim) {
    std::vector<int> frames(frame_count(map.anim_data, anim));
    // The stored values are offsets, so dividing by the structure size gives block numbers back.
    for (int frame = 0; int &block : frames) block = anim_frame(map.anim_data, anim, frame++) / BLOCK_STRUCTURE_SIZE;
    return frames;
}

std::vector<CELL> cells_in(const PROJECT &map, RECT area) {
    std::vector<CELL> cells;
    for_each_point(area, [&](POINT at) { cells.push_back(cell_at(map, at)); });
    return cells;
}
