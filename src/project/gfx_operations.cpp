/*
 * Clears, flips, turns and shifts one graphic in the store. Except for clearing, each operation is
 * only a rule that tells from which old position a new pixel comes, and `rearrange` applies that
 * rule to the whole block.
 */
#include "project/gfx_operations.h"

#include "project/graphics.h"

namespace {

// Each pixel takes the value that stood at `source_of` its position.
template <typename SOURCE> void rearrange(PROJECT &project, int gfx, SOURCE source_of) {
    // The new picture is collected apart, since writing in place would overwrite pixels that are
    // still to be read.
    PIXELS pixels;
    for_each_point(rect_at({}, project.block_width, project.block_height),
                   [&](POINT at) { pixels.push_back(gfx_pixel(project, gfx, source_of(at))); });
    set_gfx_pixels(project, gfx, pixels);
}

// Adding the side before the remainder keeps the number from going negative. For a step of 1 and a
// width of 8, column 0 takes from (0 - 1 + 8) % 8 = 7.
void shift_gfx(PROJECT &project, int gfx, POINT step) {
    rearrange(project, gfx, [step, width = project.block_width, height = project.block_height](POINT at) {
        return POINT{(at.x - step.x + width) % width, (at.y - step.y + height) % height};
    });
}

} // namespace

void clear_gfx(PROJECT &project, int gfx, PIXEL colour) {
    set_gfx_pixels(project, gfx, PIXELS(pixels_per_gfx(project), colour));
}

void flip_gfx_horizontal(PROJECT &project, int gfx) {
    rearrange(project, gfx, [&](POINT at) { return POINT{project.block_width - 1 - at.x, at.y}; });
}

void flip_gfx_vertical(PROJECT &project, int gfx) {
    rearrange(project, gfx, [&](POINT at) { return POINT{at.x, project.block_height - 1 - at.y}; });
}

REFUSAL rotate_gfx(PROJECT &project, int gfx) {
    if (project.block_width != project.block_height) return REFUSAL::NOT_SQUARE;
    // The top left corner takes the old top right one, which makes the turn anticlockwise.
    rearrange(project, gfx, [&](POINT at) { return POINT{project.block_width - 1 - at.y, at.x}; });
    return REFUSAL::NONE;
}

void shift_gfx_left(PROJECT &project, int gfx) { shift_gfx(project, gfx, {-1, 0}); }
void shift_gfx_right(PROJECT &project, int gfx) { shift_gfx(project, gfx, {1, 0}); }
void shift_gfx_up(PROJECT &project, int gfx) { shift_gfx(project, gfx, {0, -1}); }
void shift_gfx_down(PROJECT &project, int gfx) { shift_gfx(project, gfx, {0, 1}); }
