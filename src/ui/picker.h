// The paged grid in which block structures, animations and graphics are picked. A scrolled page starts
// with a "<" cell; it ends in ">" while more items remain, and an "E" cell follows the last item.
#pragma once

#include "project/geometry.h"

#include <functional>

constexpr int NO_ITEM = -1;

enum class ITEMS { BLOCKS, ANIMS, GRAPHICS };

// A picker spans the screen from `top` down to the map editor's panel.
struct PICKER {
    ITEMS items;
    int top = 0;
};

struct PICKER_HIT {
    int item = NO_ITEM;
    bool paged = false;
};

// Neither clears the screen nor hides the pointer.
void draw_picker(PICKER picker);

// Whether `draw_picker` puts an item or a letter there.
bool on_drawn_cell(PICKER picker, POINT at);

// Turns the page if the click asks for it, and leaves the drawing to the caller.
PICKER_HIT picker_hit_test(PICKER picker, POINT click);

// Cell `index` of a grid that starts at row `top`, and the index of the cell under a click. A click beside
// or below the whole cells counts on into the next ones.
POINT grid_cell_corner(int top, int index);
int grid_hit_test(int top, POINT click);

// The parts of a page, for the frame editor's grid.
void draw_letter_cell(const char *letter, POINT at);
void draw_grid_bevel(POINT at);

// The picker alone on a cleared screen, with a caption where the panel would be.
void draw_chooser(PICKER picker, const char *caption = "");

// Waits for a left click on an item, and calls `redraw` after any other. The right button ends the wait
// with NO_ITEM and is still down then. Picking a block or an animation deselects the brush.
int wait_for_pick(PICKER picker, const std::function<void()> &redraw);
