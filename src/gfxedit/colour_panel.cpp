/*
 * Shows the current colour and turns presses into a new one, with a palette grid at INDEXED_DEPTH
 * and component bars at the other depths. Drawing and hit testing take their geometry from the
 * same functions, so a change there moves both together. A hit test gives back the colour it was
 * passed when the point misses, which the press handler reads as no change.
 */
#include "gfxedit/colour_panel.h"

#include "project/text.h"
#include "ui/button_bar.h"
#include "ui/input.h"

namespace {

constexpr int GRID_SIDE = 16;
constexpr int GRID_TOP = 10;

// The smaller of what the width and the height allow. With a screen 640 wide and height to spare,
// a cell is (320 - 4) / 16 = 19 pixels.
int grid_cell_size() { return std::min(project.screen_width / 2 - 4, bar_top() - project.block_height) / GRID_SIDE; }

// The 1 leaves room for the closing line of the last column. With cells of 19 on a width of 640
// the grid starts at 640 - 304 - 1 = 335, and the last outline covers 620 to 639.
int grid_left() { return project.screen_width - GRID_SIDE * grid_cell_size() - 1; }

void draw_palette_grid(PIXEL colour) {
    const int size = grid_cell_size();
    fill_rect({grid_left(), 0, project.screen_width - 1, GRID_TOP + GRID_SIDE * size + 2}, dark());
    draw_text("Colour Palette", {grid_left() + 2 * size, 0}, LIGHT_ON_DARK);
    for_each_point(rect_at({}, GRID_SIDE, GRID_SIDE), [&](POINT cell) {
        const PIXEL entry = cell.y * GRID_SIDE + cell.x;
        // One pixel larger than the cell pitch, so neighbours share a border line. Only the inside
        // is filled, so later cells do not paint over the frame of the current colour.
        const RECT outline = rect_at({grid_left() + cell.x * size, GRID_TOP + cell.y * size}, size + 1, size + 1);
        fill_rect(inside_of(outline), screen_colour(entry));
        if (entry == colour) frame_rect(outline, light());
    });
}

// The screen's last column counts on into the next row.
PIXEL colour_on_grid(POINT at, PIXEL colour) {
    const int size = grid_cell_size();
    if (at.x <= grid_left() || at.y <= GRID_TOP || at.y >= GRID_TOP + GRID_SIDE * size) return colour;
    // With the grid at 335 and cells of 19, the point {375, 30} gives column 40 / 19 = 2 and row
    // 19 / 19 = 1, which is entry 18. The limit matters in the bottom row, where the carry from
    // the last column would pass the last entry.
    return std::min((at.x - grid_left()) / size + (at.y - GRID_TOP - 1) / size * GRID_SIDE, COLOUR_COUNT - 1);
}

constexpr int BAR_TOP = 4;
constexpr int TOP_LEVEL = 255;
constexpr int LEVELS = 256;

// A low screen has room for every other level only.
int levels_per_row() { return project.screen_height - project.block_height - 32 < LEVELS ? 2 : 1; }

// The bars stand to the right of the centre with gaps of half a width. On a screen 640 wide they
// are 64 wide and start 32, 128 and 224 from the centre.
RECT colour_bar(int component) {
    const int width = project.screen_width / 10;
    const std::array offsets{width / 2, 2 * width, 3 * width + width / 2};
    return rect_at({screen_centre().x + offsets[component], BAR_TOP}, width + 1, LEVELS / levels_per_row());
}

// Levels fall from 255 at the top. At two levels a row, row 5 gives 253 and the last row, 131,
// gives 1.
std::uint8_t level_at(int y) { return TOP_LEVEL - (y - BAR_TOP) * levels_per_row(); }

void draw_colour_bars(PIXEL colour) {
    for (int component = 0; component < std::ssize(COMPONENTS); ++component) {
        const RECT bar = colour_bar(component);
        for (int y = bar.top; y <= bar.bottom; ++y) {
            COLOUR shade;
            shade.*COMPONENTS[component] = level_at(y);
            hline(screen, bar.left, y, bar.right, makecol(shade.red, shade.green, shade.blue));
        }
        const int level = full_range_colour(colour).*COMPONENTS[component];
        hline(screen, bar.left, bar.top - 1 + (TOP_LEVEL - level) / levels_per_row(), bar.right, light());
        draw_text(decimal_digits(level, 3), {bar.left, (LEVELS + CHARACTER_SIZE) / levels_per_row()}, LIGHT_ON_DARK);
    }
}

PIXEL colour_on_bars(POINT at, PIXEL colour) {
    for (int component = 0; component < std::ssize(COMPONENTS); ++component) {
        const RECT bar = colour_bar(component);
        if (!contains({bar.left + 1, bar.top, bar.right - 1, bar.bottom}, at)) continue;
        // Starts from the current colour, so that a bar changes its own component and keeps the
        // other two.
        COLOUR mixed = full_range_colour(colour);
        mixed.*COMPONENTS[component] = level_at(at.y);
        return colour_to_pixel(mixed, project.colour_depth);
    }
    return colour;
}

void draw_swatch(PIXEL colour) {
    // Stops short of the bottom right corner, where the graphic editor shows the graphic at its
    // real size.
    const int right =
        std::min(project.screen_width - project.block_width - 2, screen_centre().x + project.block_height);
    fill_rect({screen_centre().x + 4, bar_top() - project.block_height, right, bar_top()}, screen_colour(colour));
}

} // namespace

void draw_colour_panel(PIXEL colour) {
    const HIDDEN_POINTER hidden;
    if (project.colour_depth == INDEXED_DEPTH) draw_palette_grid(colour);
    else draw_colour_bars(colour);
    draw_swatch(colour);
}

void colour_panel_press(PIXEL &colour) {
    // Redraws only on a change, and stores the choice so that the next point of a drag is compared
    // and mixed with the latest colour.
    const auto take = [&colour](PIXEL chosen) {
        if (chosen != colour) draw_colour_panel(chosen);
        colour = chosen;
    };
    if (project.colour_depth != INDEXED_DEPTH) on_drag([&](POINT at) { take(colour_on_bars(at, colour)); });
    else on_click([&](POINT at) { take(colour_on_grid(at, colour)); });
}
