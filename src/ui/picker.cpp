/*
 * Shows blocks, animations or graphics as a scrolling grid and finds the item under a click.
 * Drawing and hit testing both derive their page from page_of, so they agree on which item a cell
 * holds. The scroll position lives in the project, one for each kind of item. Paging changes only
 * that position, and the caller must redraw to show it.
 */
#include "ui/picker.h"

#include "project/cells.h"
#include "project/scrolling.h"
#include "ui/block_drawing.h"
#include "ui/input.h"

namespace {

constexpr int PAGE_OVERLAP = 3;

struct PAGE {
    // A reference into the project, so writing to it scrolls the picker for good.
    int &scroll;
    int item_count;
    int cell_count;
};

PAGE page_of(PICKER picker) {
    // Only whole rows count: 366 pixels hold 11 rows of blocks 32 high.
    const int cells = visible_columns(project) * ((map_area_height(project) - picker.top) / project.block_height);
    if (picker.items == ITEMS::BLOCKS) return {project.block_picker_scroll, block_structure_count(project), cells};
    if (picker.items == ITEMS::ANIMS) return {project.anim_picker_scroll, anim_count(project), cells};
    return {project.gfx_picker_scroll, block_gfx_count(project), cells};
}

// On a scrolled page the "<" cell hides this item.
int item_in_first_cell(const PAGE &page) { return std::max(page.scroll - 1, 0); }

// The one after the last item. It may lie beyond the page.
int end_cell_of(const PAGE &page) { return page.item_count - item_in_first_cell(page); }

void draw_item(ITEMS items, int item, POINT at) {
    if (items == ITEMS::GRAPHICS) draw_block_gfx(item, screen, at);
    else draw_block_structure(items == ITEMS::ANIMS ? anim_picture(project, item) : item, at);
    draw_grid_bevel(at);
}

} // namespace

void draw_picker(PICKER picker) {
    const PAGE page = page_of(picker);
    // The list may have shrunk since the last visit, so the scroll is corrected before any cell is
    // worked out from it.
    page.scroll = picker_scroll_within(page.scroll, page.item_count);
    if (page.cell_count == 0) return;

    const auto corner = [&](int cell) { return grid_cell_corner(picker.top, cell); };
    const int first = item_in_first_cell(page);
    const int end_cell = end_cell_of(page);
    for (int cell = 0; cell < std::min(end_cell, page.cell_count); ++cell)
        draw_item(picker.items, first + cell, corner(cell));

    if (page.scroll > 0) draw_letter_cell("<", corner(0));
    if (page.item_count - page.scroll > page.cell_count) draw_letter_cell(">", corner(page.cell_count - 1));
    // With 5 items on a page of 20 cells, the items fill cells 0 to 4 and the "E" stands in cell
    // 5.
    if (end_cell < page.cell_count) draw_letter_cell("E", corner(end_cell));
}

bool on_drawn_cell(PICKER picker, POINT at) {
    const PAGE page = page_of(picker);
    const int cell = grid_hit_test(picker.top, at);
    // The rectangle test is needed because a point right of the last column gets the number of the
    // next row's first cell. The end cell counts as drawn.
    return cell < page.cell_count && cell <= end_cell_of(page) &&
           contains(block_rect(grid_cell_corner(picker.top, cell)), at);
}

PICKER_HIT picker_hit_test(PICKER picker, POINT click) {
    const PAGE page = page_of(picker);
    if (page.cell_count == 0) return {};
    const int cell = grid_hit_test(picker.top, click);
    // On 20 cells the step is 17. The first page shows items 0 to 18 before its ">", and the next
    // shows 17 first after its "<", so two items appear on both. Tiny pages still move by 1.
    const int step = std::max(page.cell_count - PAGE_OVERLAP, 1);
    if (cell == 0 && page.scroll > 0) {
        page.scroll = std::max(page.scroll - step, 0);
        return {.paged = true};
    }
    if (cell == page.cell_count - 1 && page.item_count - page.scroll > step) {
        page.scroll += step;
        return {.paged = true};
    }
    const int item = item_in_first_cell(page) + cell;
    // The "E" cell and the empty ones after it give NO_ITEM.
    return {.item = item < page.item_count ? item : NO_ITEM};
}

POINT grid_cell_corner(int top, int index) {
    const int columns = visible_columns(project);
    // Cells are numbered row by row: with 20 columns, 43 is column 3 of row 2. grid_hit_test does
    // the reverse.
    return grid_to_pixel({index % columns, index / columns}) + POINT{0, top};
}

int grid_hit_test(int top, POINT click) {
    const POINT cell = pixel_to_grid({click.x, click.y - top});
    return cell.y * visible_columns(project) + cell.x;
}

void draw_letter_cell(const char *letter, POINT at) {
    fill_rect(block_rect(at), light());
    draw_centred_letter(letter, at);
}

void draw_grid_bevel(POINT at) {
    if (editor.grid_flag) draw_bevel(block_rect(at));
}

void draw_chooser(PICKER picker, const char *caption) {
    const HIDDEN_POINTER hidden;
    clear_bitmap(screen);
    const POINT centre{screen_centre().x, panel_middle()};
    draw_text(caption, centre + POINT{-text_length(font, caption) / 2, -CHARACTER_SIZE / 2}, LIGHT_ON_DARK);
    draw_picker(picker);
}

int wait_for_pick(PICKER picker, const std::function<void()> &redraw) {
    do {
        idle();
        // In a do loop, `continue` goes on to the condition, so the right button is still checked.
        if (!left_button_down()) continue;
        const POINT click = mouse_position();
        // Division rounds towards zero, so a click just above the grid would count as row 0
        // without this test. The hit is taken where the button went down, not where it is
        // released.
        const int item = click.y < picker.top ? NO_ITEM : picker_hit_test(picker, click).item;
        // Otherwise one press would turn page after page, or reach the screen that opens next.
        wait_while(left_button_down);
        if (item != NO_ITEM) {
            if (picker.items != ITEMS::GRAPHICS) project.current_brush = NO_BRUSH;
            return item;
        }
        redraw();
    } while (!right_button_down());
    return NO_ITEM;
}
